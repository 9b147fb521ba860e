#include "core/debug/debug_mgr.h"

#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

void Show(const quill::engine::ObjectRef& object, bool shown) {
    if (quill::engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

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
}

void DebugMgr::Awake() {
    Singleton::Awake();
    resetMode();
}

bool DebugMgr::AllowToShow(DebugMsgCategory debugCat) const {
    if (!_isDebug) return false;
    const bool* on = _debugMsgCategories.SwitchOf(debugCat);
    return on != nullptr && *on;
}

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
    if (isScreenDebug) LogOnScreen(*line);
}

void DebugMgr::LogWarning(DebugMsgCategory debugCat, std::string_view msg) {
    Write(quill::engine::ConsoleLevel::Warning, _debugMsgLevels._isWarning, debugCat, msg);
}

void DebugMgr::LogError(DebugMsgCategory debugCat, std::string_view msg) {
    Write(quill::engine::ConsoleLevel::Error, _debugMsgLevels._isError, debugCat, msg);
}

void DebugMgr::LogOnScreen(std::string_view msg) {
    msgList.emplace_back(msg);
    if (msgList.size() > kMaxStoredMessages) msgList.pop_front();
    if (!_isDebug) return;
    Show(screenMsgContainer, true);
}

void DebugMgr::turnOnAllChecking() { _debugMsgCategories.SetAll(true); }
void DebugMgr::turnOffAllChecking() { _debugMsgCategories.SetAll(false); }

void DebugMgr::btnClicked() {
    isScreenDebug = !isScreenDebug;
    Show(screenMsgContainer, isScreenDebug);
}

void DebugMgr::resetMode() {
    Show(screenMsgContainer, isScreenDebug && _isDebug);
    Show(cover, !_isDebug);
    Show(popupDebugLayer, _isDebug);
}

}  // namespace Quillamor::Mgrs
