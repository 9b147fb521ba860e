#include "lobby/screen/ui_lobby_slot_machine_generator.h"

#include <algorithm>
#include <string>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/game_log.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "server/state/game_mgr.h"
#include "server/state/stores.h"
#include "server/state/parsed_or_zero.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Events::EventUILobbySlotMachineBtn;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::ParsedOrZero;

const std::vector<UILobbySlotMachineGenerator::Casino>* StoredCasinos() {
    auto* casinos = Quillamor::API::Stores::AllCasinoNRoom();
    return casinos != nullptr && casinos->_casinoNRoomInfo != nullptr ? &casinos->_casinoNRoomInfo->casinos : nullptr;
}

std::shared_ptr<quill::ui::Sprite> CasinoIcon(const std::string& casinoId) {
    Quillamor::Mgrs::AssetBundleMgr* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    std::shared_ptr<GameConfig> config = bundles != nullptr ? bundles->GetGameConfigAB() : nullptr;
    return config != nullptr ? config->getIconByID(casinoId) : nullptr;
}

}  // namespace

void UILobbySlotMachineGenerator::Fields(quill::engine::FieldVisitor& v) {
    v("separtor", separtor);
    v("type", type);
    v("_slotMachinePrefab", _slotMachinePrefab);
    v("_slotMacInstancePool", _slotMacInstancePool);
}

std::vector<const UILobbySlotMachineGenerator::Casino*> UILobbySlotMachineGenerator::RowCasinos(const std::vector<Casino>& casinos,
                                                                                                CasinoSlotMachineType type) {
    std::vector<const Casino*> row;
    const std::string_view typeName = CasinoSlotMachineTypeName(type);
    for (const Casino& casino : casinos) {
        if (casino.casinoType != typeName) continue;
        const int32_t level = ParsedOrZero<int32_t>(casino.minLevelNumber);
        const auto later = std::find_if(row.begin(), row.end(),
                                        [level](const Casino* kept) { return ParsedOrZero<int32_t>(kept->minLevelNumber) > level; });
        row.insert(later, &casino);
    }
    return row;
}

void UILobbySlotMachineGenerator::Init() {
    ClearPool();
    const std::vector<Casino>* casinos = StoredCasinos();
    const size_t all = casinos != nullptr ? casinos->size() : 0;
    GameLog(DebugMsgCategory::GameInfo, "get all casinos (" + std::to_string(all) + ")");
    const std::vector<const Casino*> row = casinos != nullptr ? RowCasinos(*casinos, type) : std::vector<const Casino*>{};
    GameLog(DebugMsgCategory::GameInfo, "casinos list (" + std::to_string(row.size()) + ")");
    for (size_t i = 0; i < row.size(); ++i) AddTile(static_cast<int>(i), *row[i]);
    if (quill::engine::GameObject* line = separtor.Get()) line->SetActive(!_slotMacInstancePool.empty());
}

void UILobbySlotMachineGenerator::ClearPool() {
    for (auto& tile : _slotMacInstancePool) {
        if (EventUILobbySlotMachineBtn* live = tile.Get()) {
            live->CleanUp();
            world().Destroy(live->gameObject());
        }
    }
    _slotMacInstancePool.clear();
}

void UILobbySlotMachineGenerator::AddTile(int index, const Casino& casino) {
    if (_slotMachinePrefab == nullptr) {
        quill::engine::Console::Error("UILobbySlotMachineGenerator: no tile template; casino " + casino.casinoId + " is not shown");
        return;
    }
    quill::engine::GameObject* object = world().Instantiate(*_slotMachinePrefab, gameObject());
    auto* tile = object->GetComponent<EventUILobbySlotMachineBtn>();
    if (tile == nullptr) {
        quill::engine::Console::Error("UILobbySlotMachineGenerator: the tile template has no EventUILobbySlotMachineBtn");
        world().Destroy(object);
        return;
    }
    tile->Init(index, casino);
    if (quill::ui::Text* debug = tile->_debugTxt.Get()) debug->text = std::to_string(index);
    tile->SetButtonImg(CasinoIcon(casino.casinoId));
    _slotMacInstancePool.push_back(tile);
    object->transform().localScale = {1, 1, 1};
    object->SetActive(true);
}

}  // namespace Quillamor::UIs
