#pragma once

#include <string>

#include "platform/sdk/on_screen_keyboard.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

// The on-screen keyboard played locally. The player is played by tests, one action at a time
// (each takes effect in the next frame), or by a scripted entry for the next Open: Succeed types
// the given text and presses done, Cancel cancels, Fail stands for the system taking the keyboard
// away (LostFocus). Without a scripted entry the keyboard waits for the player's actions.
class LocalOnScreenKeyboard final : public OnScreenKeyboard, public StandIn {
public:
    explicit LocalOnScreenKeyboard(DeliveryQueue& deliveries);

    void Open(std::string text, KeyboardOptions options) override;
    bool active() const override { return _active; }
    KeyboardStatus status() const override { return _status; }
    const std::string& text() const override { return _text; }
    void SetText(std::string text) override;

    // --- the player
    void PlayerTypes(std::string characters);
    void PlayerReplacesText(std::string text);
    void PlayerPressesDone();
    void PlayerCancels();

    void ScriptEntry(Answer<std::string> answer) { _entries.Push(std::move(answer)); }

private:
    // Runs `action` in the next frame if the keyboard is still open then.
    void WhileOpen(std::function<void()> action, int frames = 1);
    void Close(KeyboardStatus status);

    bool _active = false;
    KeyboardStatus _status = KeyboardStatus::Done;
    std::string _text;
    AnswerScript<std::string> _entries;
};

}  // namespace quill::sdk
