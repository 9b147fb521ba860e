#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/asset.h"
#include "platform/engine/template.h"
#include "platform/ui/sprite.h"
#include "slot_room/theme/sprite_frame.h"

namespace Quillamor::Mgrs {
class BundledRecord;
}

// A casino theme: the reels' symbol artwork, the room skin, the theme's scene content with its
// music and ambience, the bonus-game template and the spin-progress wheel's pictures. It travels
// in the casino's content bundle as the JSON record named like the bundle, whose members name the
// bundle's sprites, clips and templates; the game never changes it once read.
class SceneSlotConfig : public quill::engine::Asset {
public:
    using Sprite = std::shared_ptr<quill::ui::Sprite>;
    using Prefab = std::shared_ptr<quill::engine::Template>;
    using Clip = std::shared_ptr<quill::audio::AudioClip>;

    explicit SceneSlotConfig(std::string name) : Asset(std::move(name)) {}

    std::string _objectName = "SceneSlotConfig";
    std::vector<Sprite> _slotSprites;
    std::vector<SpriteFrame> _wildSprites;
    std::vector<SpriteFrame> _scatterSprites;
    std::vector<SpriteFrame> _bonusSprites;
    Sprite _leftBgSprite;
    Sprite _rightBgSprite;
    Sprite _midBgSprite;
    Sprite _foregroundSprite;
    Prefab _uiProgressBarHandlerPrefab;
    Prefab _uiBonusGamePrefab;
    Prefab _scene;
    Clip _bgmClip;
    Clip _ambientClip;
    Sprite bound_1;
    Sprite bound_2;
    std::vector<Sprite> rotateContentList;

    // The sprite a reel shows for a symbol name of a spin result (SymbolIcon's rule): "wN", "sN"
    // and "bN" the idle sprite of entry N-1 of the wild, scatter and bonus lists, a plain N entry
    // N-1 of `_slotSprites`. Null, with a warning, when the theme has no such entry.
    Sprite IconSprite(std::string_view iconName) const;

    // The bundle's assets as the room uses them (UI sprites, audio clips, templates), for building
    // the theme's templates; the record itself is not among them.
    const quill::engine::AssetLibrary& assets() const { return _assets; }

    // Reads the theme from a loaded casino bundle; null with a console error when a member has the
    // wrong kind or names an asset the bundle does not hold. A member that is missing or null stays
    // empty.
    static std::shared_ptr<SceneSlotConfig> FromRecord(const Quillamor::Mgrs::BundledRecord& record);

private:
    quill::engine::AssetLibrary _assets;
};
