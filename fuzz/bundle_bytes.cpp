// The content-bundle reader (platform/bundles) on raw bytes: a file as it might arrive cached or
// downloaded. Most inputs stop at the header or a checksum; bundle_assembled gets past them.
#include "fuzz/bundle_checks.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::fuzz::ReadAndLoad(std::vector<uint8_t>(data, data + size));
    return 0;
}
