#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/bundled_record.h"
#include "core/bundles/pay_line_container_config.h"
#include "platform/engine/template.h"
#include "platform/ui/sprite.h"

// The configuration the game-config bundle carries: login and lobby artwork, the advertisement
// sprites, each casino's icon, the pay-line table and the template each pay line is drawn with. In
// the bundle it is the JSON record named like the bundle, whose members name assets of the same
// bundle (the table is a JSON record of its own).
class GameConfig : public quill::engine::Asset {
public:
    using Sprite = std::shared_ptr<quill::ui::Sprite>;
    struct CasinoIconData {
        std::string casino_id;
        Sprite casinoSprites;
    };

    explicit GameConfig(std::string name) : Asset(std::move(name)) {}

    std::string _objectName = "GameConfig";
    Sprite _loginWallpaper;
    Sprite _lobbyWallpaper;
    std::vector<Sprite> _adSprites;
    std::vector<CasinoIconData> _casinoIconSprites;
    std::shared_ptr<PayLineContainerConfig> _paylineContainerConfig;  // null: the room uses the standard lines
    std::shared_ptr<quill::engine::Template> _payLinePrefab;

    // The icon of the first entry for that casino, or null.
    Sprite getIconByID(std::string_view casinoID) const;

    // Reads the record; null with a console error when a member has the wrong kind or names a
    // sprite the bundle does not hold. A member that is missing or null stays empty.
    static std::shared_ptr<GameConfig> FromRecord(const Quillamor::Mgrs::BundledRecord& record);
};
