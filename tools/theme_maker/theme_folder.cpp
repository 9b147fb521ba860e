#include "tools/theme_maker/theme_folder.h"

#include <system_error>

#include "platform/data/json.h"
#include "platform/storage/files.h"
#include "tools/theme_maker/theme_artwork.h"
#include "tools/theme_maker/tones.h"

namespace quill::tools {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kMusicLoudness = 0.35f;
constexpr float kAmbienceLoudness = 0.2f;

Json Names(const std::vector<std::string>& names) { return Json(names); }

Json Frames(const std::vector<ThemeSpriteNames::Special>& specials) {
    Json list = Json::array();
    for (const auto& special : specials) list.push_back({{"_idleSprite", special.idle}, {"_animatedSprites", special.frames}});
    return list;
}

Json OrNull(const std::string& name) { return name.empty() ? Json() : Json(name); }

std::string SceneName(const ThemeDescription& theme) { return theme.name + "_scene"; }
std::string MusicName(const ThemeDescription& theme) { return theme.name + "_bgm"; }
std::string AmbienceName(const ThemeDescription& theme) { return theme.name + "_ambience"; }
std::string BonusGameName(const ThemeDescription& theme) { return theme.name + "_bonus_game"; }
std::string ProgressBarName(const ThemeDescription& theme) { return theme.name + "_progress_bar"; }

Json Record(const ThemeDescription& theme, const ThemeSpriteNames& names, bool hasBonusGame, bool hasProgressBar) {
    return {{"_objectName", "SceneSlotConfig"},
            {"_slotSprites", Names(names.normal)},
            {"_wildSprites", Frames(names.wild)},
            {"_scatterSprites", Frames(names.scatter)},
            {"_bonusSprites", Frames(names.bonus)},
            {"_leftBgSprite", names.left},
            {"_rightBgSprite", names.right},
            {"_midBgSprite", names.mid},
            {"_foregroundSprite", OrNull(names.foreground)},
            {"_uiProgressBarHandlerPrefab", hasProgressBar ? Json(ProgressBarName(theme)) : Json()},
            {"_uiBonusGamePrefab", hasBonusGame ? Json(BonusGameName(theme)) : Json()},
            {"_scene", SceneName(theme)},
            {"_bgmClip", MusicName(theme)},
            {"_ambientClip", AmbienceName(theme)},
            {"bound_1", names.bound1},
            {"bound_2", names.bound2},
            {"rotateContentList", Names(names.wheelCentres)}};
}

Json ImageNode(const std::string& name, Json imageFields, Json position, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"transform", {{"position", std::move(position)}}},
            {"components", Json::array({{{"type", "RectTransform"}, {"fields", Json::object()}},
                                        {{"type", "Image"}, {"fields", std::move(imageFields)}}})}};
}

// The theme's scene content. The skin lists start without sprites (grey editor artwork) and the
// foreground hidden, so a theme without a foreground sprite keeps it hidden.
Json Scene(const ThemeDescription& theme, const ThemeSpriteNames& names) {
    const Json grey = {{"color", {0.5, 0.5, 0.5, 1}}};
    Json background = {{"name", "Background"},
                       {"children", Json::array({ImageNode("Left", grey, {-520, 0, 0}), ImageNode("Middle", grey, {0, 0, 0}),
                                                 ImageNode("Right", grey, {520, 0, 0})})}};
    Json swap = {{"name", "Swap"},
                 {"components", Json::array({{{"type", "SlotSceneMgr_FreeSpinEffect_ImageSwape"},
                                              {"fields", {{"imageList", Json::array({{{"normal", "FreeSpinEffects/Swap/Normal@Image"},
                                                                                      {"freeSpin", "FreeSpinEffects/Swap/FreeSpin@Image"}}})}}}}})},
                 {"children", Json::array({ImageNode("Normal", {{"sprite", names.mid}}, {0, 0, 0}),
                                           ImageNode("FreeSpin", {{"sprite", names.freeSpin}, {"color", {1, 1, 1, 0}}}, {0, 0, 0})})}};
    Json glow = {{"name", "Glow"},
                 {"components", Json::array({{{"type", "SlotSceneMgr_FreeSpinEffect_ImageSwitchOn"},
                                              {"fields", {{"_freeSpinEffectObjs", Json::array({"FreeSpinEffects/Glow/Sparkles"})}}}}})},
                 {"children", Json::array({ImageNode("Sparkles", {{"sprite", names.freeSpin}}, {0, 0, 0}, false)})}};
    Json effects = {{"name", "FreeSpinEffects"}, {"children", Json::array({swap, glow})}};
    Json managers = Json::array(
        {{{"type", "SlotSceneMgr"},
          {"fields", {{"_slotSceneConfig", theme.name},
                      {"_freeSpinEffectHandler", "@SlotSceneMgr_FreeSpinEffectHandler"},
                      {"_changeSkinHandler", "@SlotSceneMgr_ChangeSkinHandler"}}}},
         {{"type", "SlotSceneMgr_ChangeSkinHandler"},
          {"fields", {{"_leftBgImgs", {"Background/Left@Image"}},
                      {"_rightBgImgs", {"Background/Right@Image"}},
                      {"_midBgImgs", {"Background/Middle@Image"}},
                      {"_foregroundImgs", {"Foreground@Image"}}}}},
         {{"type", "SlotSceneMgr_FreeSpinEffectHandler"},
          {"fields", {{"_freeSpinEffects", {"FreeSpinEffects/Swap@SlotSceneMgr_FreeSpinEffect_ImageSwape",
                                            "FreeSpinEffects/Glow@SlotSceneMgr_FreeSpinEffect_ImageSwitchOn"}}}}}});
    return {{"name", theme.title + "Scene"},
            {"components", std::move(managers)},
            {"children", Json::array({background, ImageNode("Foreground", grey, {0, -300, 0}, false), effects})}};
}

std::optional<std::string> WriteText(const std::filesystem::path& file, const Json& json) {
    const data::Status written = storage::WriteFileAtomic(file, json.dump(1) + "\n");
    if (!written.ok()) return written.error();
    return std::nullopt;
}

constexpr const char* kBonusGameSource = "bonus_game.template.json";
constexpr const char* kProgressBarSource = "progress_bar.template.json";

// The bonus game and the spin-progress bar are laid out by hand with the game's other templates;
// the theme carries them as they stand.
std::optional<std::string> CopyTemplate(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto text = storage::ReadTextFile(from);
    if (!text.ok()) return text.error();
    const data::Status written = storage::WriteFileAtomic(to, text.value());
    if (!written.ok()) return written.error();
    return std::nullopt;
}

// Copies a given template into the folder and lists it under `name`.
std::optional<std::string> CarryTemplate(const std::optional<std::filesystem::path>& from, const std::filesystem::path& folder,
                                         const char* source, const std::string& name, Json& assets) {
    if (!from) return std::nullopt;
    if (auto failed = CopyTemplate(*from, folder / source)) return failed;
    assets.push_back({{"name", name}, {"type", "template"}, {"source", source}});
    return std::nullopt;
}

Json Clip(const std::string& name, const std::string& source) {
    return {{"name", name}, {"type", "clip"}, {"source", source}, {"sampleRate", kToneSampleRate}, {"channels", 1}};
}

}  // namespace

std::optional<std::string> WriteThemeFolder(const ThemeDescription& theme, const std::filesystem::path& folder,
                                            const std::optional<std::filesystem::path>& bonusGameTemplate,
                                            const std::optional<std::filesystem::path>& progressBarTemplate) {
    std::error_code error;
    std::filesystem::create_directories(folder / "sprites", error);
    if (!error) std::filesystem::create_directories(folder / "audio", error);
    if (error) return folder.string() + ": " + error.message();

    ThemeSpriteNames names;
    Json assets = Json::array({{{"name", theme.name}, {"type", "json"}, {"source", theme.name + ".json"}},
                               {{"name", SceneName(theme)}, {"type", "template"}, {"source", "scene.template.json"}}});
    for (const NamedPicture& drawn : DrawTheme(theme, names)) {
        const std::string source = "sprites/" + drawn.name + ".png";
        if (auto failed = drawn.picture.WritePng(folder / source)) return failed;
        assets.push_back({{"name", drawn.name}, {"type", "sprite"}, {"source", source}});
    }
    const auto music = Melody(theme.notes, theme.noteSeconds, theme.repeats, kMusicLoudness);
    if (auto failed = WritePcm(music, folder / "audio/bgm.pcm")) return failed;
    if (auto failed = WritePcm(Hum(theme.ambienceHertz, theme.ambienceSeconds, kAmbienceLoudness), folder / "audio/ambience.pcm"))
        return failed;
    assets.push_back(Clip(MusicName(theme), "audio/bgm.pcm"));
    assets.push_back(Clip(AmbienceName(theme), "audio/ambience.pcm"));

    if (auto failed = CarryTemplate(bonusGameTemplate, folder, kBonusGameSource, BonusGameName(theme), assets)) return failed;
    if (auto failed = CarryTemplate(progressBarTemplate, folder, kProgressBarSource, ProgressBarName(theme), assets)) return failed;
    const Json record = Record(theme, names, bonusGameTemplate.has_value(), progressBarTemplate.has_value());
    if (auto failed = WriteText(folder / (theme.name + ".json"), record)) return failed;
    if (auto failed = WriteText(folder / "scene.template.json", Scene(theme, names))) return failed;
    return WriteText(folder / "bundle.json", {{"assets", std::move(assets)}});
}

}  // namespace quill::tools
