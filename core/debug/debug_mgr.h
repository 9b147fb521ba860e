#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/debug/debug_msg_category.h"
#include "core/framework/singleton.h"
#include "platform/engine/console.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quillamor::Mgrs {

// The one log of the game. A line is written when the master switch, its category's switch and
// its level's switch are all on, as "<category> : <message>"; info lines are also copied to the
// on-screen panel while the on-screen switch is on. The switches are fields set on the scene
// object.
class DebugMgr : public Quillamor::Frameworks::Singleton<DebugMgr> {
    QUILL_COMPONENT(DebugMgr)
public:
    struct DebugMsgCategoryConfig {
        bool _isUI = true;
        bool _isGameInfo = true;
        bool _isServerAPI = true;
        bool _isIAP = true;
        bool _isGameSystem = true;
        bool _isAssetBundle = true;
        bool _isFacebook = true;
        bool _isSound = true;
        bool _isSocketIO = true;

        // The switch of a category; null for a value outside the enum.
        const bool* SwitchOf(DebugMsgCategory category) const;
        void SetAll(bool on);
        void Fields(quill::engine::FieldVisitor& v);
    };
    struct DebugMsgLevelConfig {
        bool _isInfo = true;
        bool _isError = true;
        bool _isWarning = true;
        void Fields(quill::engine::FieldVisitor& v);
    };

    // The on-screen panel keeps at most this many messages and line objects; older ones go.
    static constexpr size_t kMaxStoredMessages = 2000;
    static constexpr size_t kMaxLineObjects = 200;

    bool isScreenDebug = true;
    quill::engine::ObjectRef cover;            // shown while the master switch is off
    quill::engine::ObjectRef popupDebugLayer;  // shown while the master switch is on
    quill::engine::Ref<quill::ui::Text> screenMsg;       // template of one on-screen line
    quill::engine::Ref<quill::ui::Button> screenDebugBtn;  // toggles the on-screen panel
    std::deque<std::string> msgList;                       // on-screen messages, newest last
    quill::engine::ObjectRef screenMsgContainer;
    quill::engine::ObjectRef grid;                         // parent of the on-screen lines
    std::deque<quill::engine::Ref<quill::ui::Text>> msgObjList;

    void Log(DebugMsgCategory debugCat, std::string_view msg);
    void LogWarning(DebugMsgCategory debugCat, std::string_view msg);
    void LogError(DebugMsgCategory debugCat, std::string_view msg);
    void LogOnScreen(std::string_view msg);
    bool AllowToShow(DebugMsgCategory debugCat) const;
    void turnOnAllChecking();
    void turnOffAllChecking();
    // Toggles the on-screen panel.
    void btnClicked();
    // Shows the panel objects that go with the master and on-screen switches.
    void resetMode();
    bool IsDebug() const { return _isDebug; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    // The line for a message when its level switch and category allow it.
    std::optional<std::string> LineFor(bool levelOn, DebugMsgCategory debugCat, std::string_view msg) const;
    void Write(quill::engine::ConsoleLevel level, bool levelOn, DebugMsgCategory debugCat, std::string_view msg);
    void AddScreenLine(std::string_view msg);

    bool _isDebug = true;
    DebugMsgCategoryConfig _debugMsgCategories;
    DebugMsgLevelConfig _debugMsgLevels;
};

}  // namespace Quillamor::Mgrs
