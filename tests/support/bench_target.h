#pragma once

#include <string>

namespace quill::test {

struct BenchTarget {
    std::string baseUrl;  // https://127.0.0.1:<port>
    std::string caFile;
};

// The server a benchmark measures against: the one named by QUILL_BENCH_BASE_URL and
// QUILL_BENCH_CA_FILE (a compare script runs it for both clients), else one of its own.
BenchTarget BenchServer();

}  // namespace quill::test
