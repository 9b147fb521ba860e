#pragma once

#include <cstdint>
#include <string>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "core/ties/view_contracts.h"
#include "platform/engine/handles.h"

// The records the screens are entered with.
namespace Quillamor::Data::UIs {

class DataUIFading : public GenericDataNode<DataUIFading> {
public:
    enum class UIFadingType : int32_t { FadeIn = 0, FadeOut = 1, FadeOutNIn = 2 };

    CB _fadeOutDelegate;  // called when the fade-out ends
    CB _fadeInDelegate;   // called when the fade-in ends
    UIFadingType _fadingType = UIFadingType::FadeIn;
    float _fadeOutSpeed = 1.0f;
    float _fadeInSpeed = 1.0f;
    float _delayFadeOut = 0;  // seconds the screen stays dark between the fade-out and the fade-in

    // The callback that ends this request: the fade-out's for a plain fade-out, else the fade-in's.
    CB& EndDelegate() { return _fadingType == UIFadingType::FadeOut ? _fadeOutDelegate : _fadeInDelegate; }
    // Ends the request without fading, so whoever waits for it goes on.
    void EndAtOnce() {
        if (CB& end = EndDelegate()) end();
    }
};

class DataUILoading : public GenericDataNode<DataUILoading> {
public:
    std::string _gameName = "Quillamor";
};

class DataUIMain : public GenericDataNode<DataUIMain> {
public:
    std::string _gameName = "Quillamor";
    Quillamor::UIs::LoginScreenView::UIMode mode = Quillamor::UIs::LoginScreenView::UIMode::Login;
};

class DataUILobby : public GenericDataNode<DataUILobby> {};

// The record of an in-room panel T: the two points the panel attaches to.
template <class T>
class DataUIInGamePanel : public GenericDataNode<T> {
public:
    quill::engine::ObjectRef _inGameJackPotAttachmentPt1;
    quill::engine::ObjectRef _inGameJackPotAttachmentPt2;
};

class DataUIInGameJackpotNRanking : public DataUIInGamePanel<DataUIInGameJackpotNRanking> {};
class DataUIInGameRoomThemeJackpot : public DataUIInGamePanel<DataUIInGameRoomThemeJackpot> {};

}  // namespace Quillamor::Data::UIs
