// The content-bundle reader past its header and checksums. The first byte chooses how the rest
// becomes a bundle:
// - even: "<manifest text>\0<payload>", framed with a valid header and manifest checksum
//   (AssembleBundle), so the manifest's own checks are what the input meets;
// - odd: a list of assets, each [type: 1 byte][name length: 1][name][properties length: 2 LE]
//   [properties JSON][bytes length: 2 LE][bytes], packed by the bundle writer, so every checksum
//   and offset holds and the decoders meet the bytes. What the writer takes, the reader must open.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/bundle_checks.h"
#include "fuzz/fuzz_support.h"
#include "platform/bundles/asset_decoders.h"
#include "platform/bundles/bundle_writer.h"
#include "platform/bundles/bytes_asset.h"

namespace quill::fuzz {
namespace {

namespace types = bundles::asset_types;
// The standard tags, and one no decoder reads.
constexpr std::array<std::string_view, 7> kTypes = {types::kTemplate, types::kJson, types::kText, types::kBytes,
                                                     types::kSprite, types::kClip, "x-unknown"};

// Takes fields off the front of the input; an input cut short ends the list.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _text.empty(); }
    std::optional<uint8_t> Byte() {
        if (_text.empty()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(_text.front());
        _text.remove_prefix(1);
        return byte;
    }
    // A field after its length, which takes `lengthBytes` bytes, little-endian.
    std::optional<std::string_view> Take(size_t lengthBytes) {
        if (_text.size() < lengthBytes) return std::nullopt;
        size_t length = 0;
        for (size_t i = 0; i < lengthBytes; ++i) length |= static_cast<size_t>(static_cast<uint8_t>(_text[i])) << (8 * i);
        _text.remove_prefix(lengthBytes);
        if (_text.size() < length) return std::nullopt;
        std::string_view field = _text.substr(0, length);
        _text.remove_prefix(length);
        return field;
    }

private:
    std::string_view _text;
};

void FramedManifest(std::string_view rest) {
    const size_t end = rest.find('\0');
    const std::string_view manifest = rest.substr(0, end);
    const std::string_view payload = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ReadAndLoad(bundles::AssembleBundle(manifest, Bytes(payload)));
}

void WrittenAssets(std::string_view rest) {
    Reader reader(rest);
    bundles::BundleWriter writer;
    std::vector<std::pair<std::string, std::string_view>> added;  // name, bytes
    while (!reader.AtEnd()) {
        auto type = reader.Byte();
        auto name = reader.Take(1);
        auto properties = reader.Take(2);
        auto bytes = reader.Take(2);
        if (!type || !name || !properties || !bytes) break;
        nlohmann::json parsed = nlohmann::json::parse(*properties, nullptr, false);
        if (!parsed.is_object()) parsed = nlohmann::json::object();
        const std::string_view tag = kTypes[*type % kTypes.size()];
        if (!writer.Add(std::string(*name), std::string(tag), std::move(parsed), Bytes(*bytes))) {
            if (tag == types::kBytes) added.emplace_back(*name, *bytes);
        }
    }
    auto bundle = ReadAndLoad(writer.Finish());
    Require(bundle != nullptr, "the reader opens what the writer wrote");
    for (const auto& [name, bytes] : added) {
        auto loaded = bundle->Load<bundles::BytesAsset>(name, types::kBytes);
        Require(loaded != nullptr && std::string_view(reinterpret_cast<const char*>(loaded->bytes().data()), loaded->bytes().size()) == bytes,
                "a bytes asset reads back as written");
    }
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    if (size == 0) return 0;
    const std::string_view rest = Text(data + 1, size - 1);
    if (data[0] % 2 == 0) FramedManifest(rest);
    else WrittenAssets(rest);
    return 0;
}
