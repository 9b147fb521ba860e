#pragma once

#include <optional>
#include <string>

namespace quill::engine {

// A random UUID (version 4: "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx", lower-case hex) from the
// operating system's random source, never from the game's seedable `Random`: a seeded run repeats
// its numbers, and a value that must differ across runs and devices (a request's idempotency
// key) may not. Empty, with a console error, when the system gives no random bytes.
std::optional<std::string> RandomUuid();

}  // namespace quill::engine
