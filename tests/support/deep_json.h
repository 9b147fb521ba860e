#pragma once

#include <string>
#include <string_view>

// JSON texts that nest deeper than any reader may follow: the shapes a hostile or damaged file
// or reply takes to exhaust the stack of code that recurses over a parsed tree.
namespace quill::testing {

// `depth` arrays, one inside the other, around `inner`: "[[[inner]]]".
inline std::string NestedArrays(size_t depth, std::string_view inner = {}) {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// `depth` objects, one inside the other, around `inner`: {"a":{"a":inner}}.
inline std::string NestedObjects(size_t depth, std::string_view inner = "null") {
    std::string text;
    text.reserve(depth * 6 + inner.size());
    for (size_t i = 0; i < depth; ++i) text += R"({"a":)";
    return text.append(inner).append(depth, '}');
}

}  // namespace quill::testing
