#pragma once

namespace quill::engine {
class GameObject;
}

namespace Quillamor::Mgrs {
class UIMgr;
}

// The popup handler on the UI manager's object, with its two holders (canvases of their own, with
// their own raycasters, outside the screen layers whose input the popups switch off), every popup
// template from the content folder, and the factory that opens the popups of every subsystem.
void BuildPopupHandler(Quillamor::Mgrs::UIMgr& uiMgr, quill::engine::GameObject* inGameHolder,
                       quill::engine::GameObject* systemHolder);
