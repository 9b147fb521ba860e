#include "tools/bundle_packer/folder_packer.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/bundles/asset_decoders.h"
#include "platform/bundles/bundle_format.h"
#include "platform/bundles/bundle_writer.h"
#include "platform/bundles/file_bytes.h"
#include "platform/bundles/sprite_data.h"
#include "platform/data/json.h"

namespace quill::tools {
namespace {

namespace fs = std::filesystem;
namespace types = bundles::asset_types;
using nlohmann::json;

// An asset's bytes and properties as the bundle will hold them, or why there are none.
struct Prepared {
    std::vector<uint8_t> bytes;
    json properties = json::object();
    // Empty means success; bytes can't tell, as a clip without samples has none.
    std::string error;
};

Prepared Fail(std::string reason) { return {{}, json::object(), std::move(reason)}; }

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& path, std::string* error) {
    return bundles::ReadFileBytes(path, bundles::kMaxBundleBytes, error);
}

// The entry's source file, which must lie inside the folder.
std::optional<fs::path> SourcePath(const fs::path& folder, const json& entry, std::string* error) {
    auto source = entry.find("source");
    if (source == entry.end() || !source->is_string() || source->get<std::string>().empty()) {
        *error = "it needs a \"source\" file";
        return std::nullopt;
    }
    // Normalizing first folds inner steps: "a/../b.json" becomes "b.json" and passes, while
    // "a/../../b.json" becomes "../b.json" and is refused. The text is known not to be empty here,
    // so begin() can be dereferenced.
    fs::path relative = fs::path(source->get<std::string>()).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..") {
        *error = "its source '" + source->get<std::string>() + "' is not a path inside the folder";
        return std::nullopt;
    }
    return folder / relative;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// JSON sources are written compactly with sorted members, so formatting never changes a bundle.
Prepared PrepareJson(std::vector<uint8_t> source) {
    auto value = data::ParseJson(std::string_view(reinterpret_cast<const char*>(source.data()), source.size()),
                                 data::JsonFractions::AsDouble);
    if (!value) return Fail("its source is not JSON: " + value.error());
    return {Bytes(data::WriteJson(*value)), json::object(), {}};
}

Prepared PrepareSprite(const json& entry, const fs::path& path, std::vector<uint8_t> source) {
    if (path.extension() == ".png") {
        // The size comes from the file; a width or height in the entry is not used.
        auto size = bundles::PngSize(source);
        if (!size) return Fail("its source is not a PNG file");
        return {std::move(source), {{"format", "png"}, {"width", size->first}, {"height", size->second}}, {}};
    }
    // A missing width or height goes on as null, left to the decoder that AddEntry runs.
    return {std::move(source), {{"format", "rgba8"}, {"width", entry.value("width", json())}, {"height", entry.value("height", json())}}, {}};
}

// Without samples the clip carries only the entry's length, null when missing. With samples the
// length is worked out and the entry's own "length" is ignored.
Prepared PrepareClip(const json& entry, std::optional<std::vector<uint8_t>> samples) {
    if (!samples) return {{}, {{"length", entry.value("length", json())}}, {}};
    json rate = entry.value("sampleRate", json());
    json channels = entry.value("channels", json());
    // A parsed number counts as unsigned only when written as a non-negative integer, so -1 and
    // 8000.0 are refused; a zero would be divided by below.
    if (!rate.is_number_unsigned() || !channels.is_number_unsigned() || rate == 0 || channels == 0)
        return Fail("a clip with samples needs a \"sampleRate\" and \"channels\"");
    // Each frame takes two bytes per channel: 16000 bytes with 1 channel are 8000 frames, which at
    // a rate of 8000 gives a length of 1.0.
    double frames = double(samples->size()) / (2.0 * channels.get<double>());
    json properties = {{"length", frames / rate.get<double>()}, {"sampleRate", rate}, {"channels", channels}};
    return {std::move(*samples), std::move(properties), {}};
}

Prepared Prepare(const fs::path& folder, const json& entry, const std::string& type) {
    std::string error;
    bool hasSource = entry.contains("source");
    // Only a clip with no "source" member goes this way; one whose source can't be read fails
    // below rather than turning into a clip without samples.
    if (type == types::kClip && !hasSource) return PrepareClip(entry, std::nullopt);
    std::optional<fs::path> path = SourcePath(folder, entry, &error);
    std::optional<std::vector<uint8_t>> source = path ? ReadFile(*path, &error) : std::nullopt;
    if (!source) return Fail(error);
    if (type == types::kJson || type == types::kTemplate) return PrepareJson(std::move(*source));
    if (type == types::kSprite) return PrepareSprite(entry, *path, std::move(*source));
    if (type == types::kClip) return PrepareClip(entry, std::move(source));
    return {std::move(*source), json::object(), {}};
}

// Why the entry is not one the packer knows, or nullopt.
std::optional<std::string> CheckEntry(const json& entry, const bundles::AssetDecoders& decoders) {
    static const std::set<std::string> kKeys = {"name", "type", "source", "width", "height", "length", "sampleRate", "channels"};
    // AddEntry and Prepare read name and type as strings without checking again, so they depend on
    // this test.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") ||
        !entry["type"].is_string())
        return "it needs a text \"name\" and \"type\"";
    // A misspelt member such as "samplerate" is reported instead of being ignored. Members are not
    // matched to the type, so a width on a text asset gets past this check.
    for (const auto& [key, value] : entry.items())
        if (!kKeys.contains(key)) return "it has the unknown member \"" + key + "\"";
    if (decoders.Find(entry["type"].get<std::string>()) == nullptr)
        return "its type '" + entry["type"].get<std::string>() + "' is unknown";
    return std::nullopt;
}

// Adds one listed asset after decoding it as a reader would; why it can't be added, or nullopt.
std::optional<std::string> AddEntry(const fs::path& folder, const json& entry, const bundles::AssetDecoders& decoders,
                                    bundles::BundleWriter& writer) {
    if (auto bad = CheckEntry(entry, decoders)) return bad;
    std::string name = entry["name"].get<std::string>();
    std::string type = entry["type"].get<std::string>();
    Prepared prepared = Prepare(folder, entry, type);
    if (!prepared.error.empty()) return prepared.error;
    bundles::AssetEntry probe{name, type, 0, prepared.bytes.size(), 0, prepared.properties};
    // CheckEntry made sure that Find gives a decoder. The properties are moved into the writer
    // only after this trial, which needs them too.
    bundles::Decoded decoded = (*decoders.Find(type))(probe, prepared.bytes);
    if (decoded.asset == nullptr) return decoded.error;
    return writer.Add(std::move(name), std::move(type), std::move(prepared.properties), prepared.bytes);
}

}  // namespace

PackResult PackFolder(const fs::path& folder) {
    std::string error;
    std::optional<std::vector<uint8_t>> listing = ReadFile(folder / "bundle.json", &error);
    if (!listing) return {{}, error};
    auto parsed = data::ParseJson(std::string_view(reinterpret_cast<const char*>(listing->data()), listing->size()),
                                  data::JsonFractions::AsDouble);
    const json& manifest = *parsed;
    if (!manifest.is_object() || !manifest.contains("assets") || !manifest["assets"].is_array())
        return {{}, (folder / "bundle.json").string() + " is not a JSON object with an \"assets\" array" +
                        (parsed ? "" : " (" + parsed.error() + ")")};

    bundles::AssetDecoders decoders = bundles::AssetDecoders::Standard();
    bundles::BundleWriter writer;
    const json& assets = manifest["assets"];
    for (size_t i = 0; i < assets.size(); ++i) {
        if (auto bad = AddEntry(folder, assets[i], decoders, writer)) {
            std::string name = assets[i].is_object() ? assets[i].value("name", json()).dump() : "";
            return {{}, (folder / "bundle.json").string() + ": asset " + std::to_string(i) + " " + name + ": " + *bad};
        }
    }
    return {writer.Finish(), {}};
}

std::optional<std::string> WriteBundleFile(const std::vector<uint8_t>& bytes, const fs::path& path) {
    std::error_code ec;
    // A failure here is not reported by itself; opening the file below then fails and is.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open, write or flush leaves the stream in a failed state, so this one test
        // covers them all. The enclosing block closes the file before the rename.
        if (!out.flush()) {
            fs::remove(part, ec);
            return "can't write " + part.string();
        }
    }
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        return "can't move " + part.string() + " to " + path.string();
    }
    return std::nullopt;
}

}  // namespace quill::tools
