// The preferences file (platform/storage/preferences.*): the input is the file as found at
// start-up. The store must keep the file or set it aside whole, and what it saves must load and
// save again to the same text.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/storage/preferences.h"

namespace quill::fuzz {
namespace {

std::string Saved(const storage::Preferences& preferences) {
    Require(preferences.Save().ok(), "the preferences can be saved");
    return ReadFile(preferences.File());
}

void Check(const ScratchFolder& scratch, std::string_view input) {
    scratch.Clear();
    const std::filesystem::path file = scratch.Path() / "preferences.json";
    WriteFile(file, input);
    storage::Preferences loaded(file);
    if (std::filesystem::exists(file)) {
        Require(ReadFile(file) == input, "loading the preferences leaves the file as it was");
    } else {
        Require(HoldsFileWith(scratch.Path(), input), "a preferences file set aside keeps its bytes");
    }
    const std::string first = Saved(loaded);
    storage::Preferences reloaded(file);
    Require(Saved(reloaded) == first, "saved preferences load and save to the same text");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    static const ScratchFolder scratch;
    Check(scratch, Text(data, size));
    return 0;
}
