#include "fuzz/bundle_checks.h"

#include "fuzz/fuzz_support.h"

namespace quill::fuzz {

std::unique_ptr<bundles::Bundle> ReadAndLoad(std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    auto bundle = bundles::Bundle::Read("fuzzed", std::move(bytes));
    if (bundle == nullptr) return nullptr;
    for (const bundles::AssetEntry& entry : bundle->assets()) {
        Require(entry.offset <= size && entry.size <= size - entry.offset, "an opened bundle's assets lie inside the file");
        Require(bundle->Find(entry.name) == &entry, "an opened bundle finds each of its assets by name");
    }
    engine::AssetLibrary library;
    bundle->LoadAllInto(library);
    return bundle;
}

}  // namespace quill::fuzz
