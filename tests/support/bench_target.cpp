#include "tests/support/bench_target.h"

#include <cstdlib>

#include "tests/support/stand_in_server.h"

namespace quill::test {

BenchTarget BenchServer() {
    const char* url = std::getenv("QUILL_BENCH_BASE_URL");
    const char* ca = std::getenv("QUILL_BENCH_CA_FILE");
    if (url != nullptr && ca != nullptr) return {url, ca};
    StandInServer& own = SharedStandInServer();
    return {own.BaseUrl(), StandInServer::CaFile()};
}

}  // namespace quill::test
