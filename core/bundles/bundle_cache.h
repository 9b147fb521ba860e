#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/net/url.h"

namespace Quillamor::Mgrs {

// Where downloaded content bundles are kept: the persistent data folder, one file per bundle,
// named as the server names the bundle. The names come from the server, so a name is taken only
// as one plain file name: 1 to 255 of the letters, digits, ".", "_" and "-", and not "." or "..".
// Anything else would let a reply reach files outside the cache.
bool IsPlainBundleName(std::string_view name);

// The cache file of a plain bundle name; empty for any other name.
std::optional<std::filesystem::path> BundleCachePath(std::string_view name);

// Whether `path` is a file directly in the cache with a plain name.
bool IsBundleCachePath(const std::filesystem::path& path);

// The address of a bundle on the JSON host: the host, then the server's relative path ("the
// list's folder and the bundle's name", say "bundles/gameconfig"). Each segment of the relative
// path must be a plain name and the result must stay on the host; otherwise the URL is refused.
quill::net::Url BundleUrl(std::string_view jsonHost, std::string_view serverRelativePath);

}  // namespace Quillamor::Mgrs
