#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the notice bar and its boxes buildable from the game's templates.
void RegisterNoticeBarComponents(quill::engine::World& world);

// The notice boxes' templates from the content folder (`widgets/UIOverlayBar_NoticeBar_*`), which
// the overlay bar's template names; after the player icon's, which the theme-jackpot box names.
// False, with an error on the console, when a file cannot be read.
bool LoadNoticeBoxTemplates(quill::engine::World& world);

}  // namespace Quillamor::UIs
