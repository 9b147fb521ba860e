#pragma once

#include <memory>
#include <vector>

#include "lobby/screen/casino_slot_machine_type.h"
#include "lobby/screen/event_ui_lobby_slot_machine_btn.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"

namespace Quillamor::UIs {

// One lobby row: the tiles of the casinos whose type is the row's, ascending by minimum level
// (equal levels in the server's order), with a separator after a row that has any.
class UILobbySlotMachineGenerator : public quill::engine::Component {
    QUILL_COMPONENT(UILobbySlotMachineGenerator)
public:
    using Casino = Quillamor::API::AllCasinoNRoomReply::Casinos;

    quill::engine::ObjectRef separtor;
    CasinoSlotMachineType type = CasinoSlotMachineType::SIMPLE;
    std::shared_ptr<quill::engine::Template> _slotMachinePrefab;

    // Rebuilds the row from the casino store.
    void Init();
    const std::vector<quill::engine::Ref<Quillamor::Events::EventUILobbySlotMachineBtn>>& Tiles() const { return _slotMacInstancePool; }

    // The row's casinos of `casinos`, in the row's order.
    static std::vector<const Casino*> RowCasinos(const std::vector<Casino>& casinos, CasinoSlotMachineType type);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ClearPool();
    void AddTile(int index, const Casino& casino);

    std::vector<quill::engine::Ref<Quillamor::Events::EventUILobbySlotMachineBtn>> _slotMacInstancePool;
};

}  // namespace Quillamor::UIs
