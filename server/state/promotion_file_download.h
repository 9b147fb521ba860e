#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/result.h"
#include "platform/engine/world.h"
#include "platform/net/url.h"

namespace Quillamor::Mgrs {

// One promotion file fetched from the REST host: its bytes, or why there are none. Shared
// between the routine that waits and the reply callback, so either may end first.
struct PromotionFileDownload {
    bool done = false;
    quill::data::Result<std::string> bytes = quill::data::Result<std::string>::Fail("not fetched yet");

    // Sends the GET of the file at `path` on the REST host (joined by the URL rules; an address
    // that leaves the host is refused unsent) through the world's HTTP client.
    static std::shared_ptr<PromotionFileDownload> Start(quill::engine::World& world, std::string_view path);
};

}  // namespace Quillamor::Mgrs
