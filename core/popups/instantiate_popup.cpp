/*
 * Builds a popup's object from its template under a holder and hands it back only if the expected
 * popup component is on it.
 */
#include "core/popups/instantiate_popup.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace Quillamor::Mgrs {

using quill::engine::Console;
using quill::engine::GameObject;

GameObject* InstantiatePopupObject(const std::shared_ptr<quill::engine::Template>& prefab, GameObject* holder,
                                   std::string_view typeName, bool (*hasPopup)(const GameObject&)) {
    const std::string what = "popup " + std::string(typeName);
    if (!prefab) {
        Console::Error("UIMgr_UIPopupHandler: no template for the " + what);
        return nullptr;
    }
    if (holder == nullptr) {
        Console::Error("UIMgr_UIPopupHandler: no holder for the " + what);
        return nullptr;
    }
    GameObject* object = holder->world().Instantiate(*prefab, holder);
    if (object == nullptr) return nullptr;  // the builder has said why
    // The check comes in as a function pointer, so this code is compiled once while the header's
    // small template supplies the type.
    if (hasPopup(*object)) return object;
    Console::Error("UIMgr_UIPopupHandler: template '" + prefab->name() + "' has no " + what);
    // Without this the useless object would stay under the holder, since the caller only gets
    // null.
    holder->world().Destroy(object);
    return nullptr;
}

}  // namespace Quillamor::Mgrs
