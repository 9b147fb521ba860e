// quill_pack <source folder> <bundle file>: packs the folder's bundle.json into one bundle file.
#include <cstdio>

#include "tools/bundle_packer/folder_packer.h"

// Exits with 2 for a wrong argument count, 1 when packing or writing fails and 0 on success; the
// reason goes to stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quill_pack <source folder> <bundle file>\n");
        return 2;
    }
    quill::tools::PackResult packed = quill::tools::PackFolder(argv[1]);
    if (packed.bytes.empty()) {
        std::fprintf(stderr, "quill_pack: %s\n", packed.error.c_str());
        return 1;
    }
    // Reached only with a fully packed bundle, so a folder that can't be packed leaves an existing
    // bundle file alone.
    if (auto failed = quill::tools::WriteBundleFile(packed.bytes, argv[2])) {
        std::fprintf(stderr, "quill_pack: %s\n", failed->c_str());
        return 1;
    }
    std::printf("quill_pack: %s (%zu bytes)\n", argv[2], packed.bytes.size());
    return 0;
}
