/*
 * Filters log lines through three sets of switches and writes those that pass to the console. Log,
 * LogWarning and LogError all get their text from LineFor, which gives nothing when a switch is
 * off; only Log goes on to the on-screen panel. The panel keeps two separate queues, one of
 * message texts and one of line objects copied from a template, each dropping its oldest entry
 * past its own limit. Awake sets up the toggle button and the first visibility of the panel
 * objects.
 */
#include "core/debug/debug_mgr.h"

#include "platform/data/date_time.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Mgrs {
namespace {

// An unset reference, or one whose object is gone, is skipped.
void Show(const quill::engine::ObjectRef& object, bool shown) {
    if (quill::engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Returns a pointer so that a value outside the enum (null) differs from a switch that is off;
// AllowToShow refuses both.
const bool* DebugMgr::DebugMsgCategoryConfig::SwitchOf(DebugMsgCategory category) const {
    switch (category) {
        case DebugMsgCategory::UI: return &_isUI;
        case DebugMsgCategory::GameInfo: return &_isGameInfo;
        case DebugMsgCategory::ServerAPI: return &_isServerAPI;
        case DebugMsgCategory::IAP: return &_isIAP;
        case DebugMsgCategory::GameSystem: return &_isGameSystem;
        case DebugMsgCategory::AssetBundle: return &_isAssetBundle;
        case DebugMsgCategory::Facebook: return &_isFacebook;
        case DebugMsgCategory::Sound: return &_isSound;
        case DebugMsgCategory::SocketIO: return &_isSocketIO;
    }
    return nullptr;
}

void DebugMgr::DebugMsgCategoryConfig::SetAll(bool on) {
    _isUI = _isGameInfo = _isServerAPI = _isIAP = _isGameSystem = _isAssetBundle = _isFacebook = _isSound = _isSocketIO = on;
}

void DebugMgr::DebugMsgCategoryConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_isUI", _isUI);
    v("_isGameInfo", _isGameInfo);
    v("_isServerAPI", _isServerAPI);
    v("_isIAP", _isIAP);
    v("_isGameSystem", _isGameSystem);
    v("_isAssetBundle", _isAssetBundle);
    v("_isFacebook", _isFacebook);
    v("_isSound", _isSound);
    v("_isSocketIO", _isSocketIO);
}

void DebugMgr::DebugMsgLevelConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_isInfo", _isInfo);
    v("_isError", _isError);
    v("_isWarning", _isWarning);
}

void DebugMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_isDebug", _isDebug);
    v("_debugMsgCategories", _debugMsgCategories);
    v("_debugMsgLevels", _debugMsgLevels);
    v("isScreenDebug", isScreenDebug);
    v("cover", cover);
    v("popupDebugLayer", popupDebugLayer);
    v("screenMsgContainer", screenMsgContainer);
    v("screenMsg", screenMsg);
    v("screenDebugBtn", screenDebugBtn);
    v("grid", grid);
}

void DebugMgr::Awake() {
    Singleton::Awake();
    // An instance the base did not register must not listen to the button or change the panel
    // objects.
    if (!IsRegistered()) return;
    if (quill::ui::Button* button = screenDebugBtn.Get())
        button->onClick += quill::engine::Callback<>::Method(this, &DebugMgr::btnClicked);
    resetMode();
}

bool DebugMgr::AllowToShow(DebugMsgCategory debugCat) const {
    if (!_isDebug) return false;
    const bool* on = _debugMsgCategories.SwitchOf(debugCat);
    return on != nullptr && *on;
}

// With all switches on, category UI and message "Clicked Spin button" give "UI : Clicked Spin
// button".
std::optional<std::string> DebugMgr::LineFor(bool levelOn, DebugMsgCategory debugCat, std::string_view msg) const {
    if (!levelOn || !AllowToShow(debugCat)) return std::nullopt;
    std::string line(DebugMsgCategoryName(debugCat));
    line += " : ";
    line += msg;
    return line;
}

void DebugMgr::Write(quill::engine::ConsoleLevel level, bool levelOn, DebugMsgCategory debugCat, std::string_view msg) {
    if (auto line = LineFor(levelOn, debugCat, msg)) quill::engine::Console::Write(level, *line);
}

void DebugMgr::Log(DebugMsgCategory debugCat, std::string_view msg) {
    auto line = LineFor(_debugMsgLevels._isInfo, debugCat, msg);
    if (!line) return;
    quill::engine::Console::Info(*line);
    // Reached only after the line passed the switches, so the panel shows the same prefixed text
    // as the console.
    if (isScreenDebug) LogOnScreen(*line);
}

void DebugMgr::LogWarning(DebugMsgCategory debugCat, std::string_view msg) {
    Write(quill::engine::ConsoleLevel::Warning, _debugMsgLevels._isWarning, debugCat, msg);
}

void DebugMgr::LogError(DebugMsgCategory debugCat, std::string_view msg) {
    Write(quill::engine::ConsoleLevel::Error, _debugMsgLevels._isError, debugCat, msg);
}

// Called directly, this skips the category and level switches and adds no prefix. The message is
// stored even while the master switch is off, but then nothing is shown.
void DebugMgr::LogOnScreen(std::string_view msg) {
    msgList.emplace_back(msg);
    if (msgList.size() > kMaxStoredMessages) msgList.pop_front();
    if (!_isDebug) return;
    Show(screenMsgContainer, true);
    AddScreenLine(msg);
}

// Needs both the template and the parent; without either, the message stays in msgList but gets no
// line object.
void DebugMgr::AddScreenLine(std::string_view msg) {
    quill::ui::Text* line = screenMsg.Get();
    quill::engine::GameObject* parent = grid.Get();
    if (line == nullptr || parent == nullptr) return;
    quill::engine::GameObject* copy = world().Instantiate(*line->gameObject(), parent);
    // The copy starts from the template's own transform and active state, so scale, position and
    // visibility are set explicitly.
    copy->transform().localScale = {1, 1, 1};
    copy->transform().localPosition = {};
    copy->SetActive(true);
    auto* text = copy->GetComponent<quill::ui::Text>();
    // Messages carry raw server replies and player names: never read as markup.
    text->richText = false;
    text->text = "[" + quill::data::FormatDate(quill::data::CurrentDate(), "yyyy/MM/dd HH:mm:ss", quill::data::DateZone::Local) +
                 "] " + std::string(msg);
    msgObjList.emplace_back(text);
    // The 201st line destroys the first one's object. If that object is already gone, only its
    // handle is dropped, so the queue stays within the limit either way.
    if (msgObjList.size() > kMaxLineObjects) {
        if (quill::ui::Text* oldest = msgObjList.front().Get()) world().Destroy(oldest->gameObject());
        msgObjList.pop_front();
    }
}

// Changes the category switches only; the master and level switches still apply.
void DebugMgr::turnOnAllChecking() { _debugMsgCategories.SetAll(true); }
void DebugMgr::turnOffAllChecking() { _debugMsgCategories.SetAll(false); }

// Console output is unaffected. Lines logged while the panel is off are not copied to it later.
void DebugMgr::btnClicked() {
    isScreenDebug = !isScreenDebug;
    Show(screenMsgContainer, isScreenDebug);
}

// With the master switch off only the cover shows, whatever the on-screen switch says. Call it
// again after changing the master switch, since the button, cover and popup layer are updated only
// here.
void DebugMgr::resetMode() {
    if (quill::ui::Button* button = screenDebugBtn.Get()) button->gameObject()->SetActive(_isDebug);
    Show(screenMsgContainer, isScreenDebug && _isDebug);
    Show(cover, !_isDebug);
    Show(popupDebugLayer, _isDebug);
}

}  // namespace Quillamor::Mgrs
