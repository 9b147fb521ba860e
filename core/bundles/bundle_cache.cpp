/*
 * Turns bundle names sent by the server into cache paths and download addresses. Everything rests
 * on the plain-name test, applied to a whole name for the cache and to each segment for an
 * address, so separators never get through inside a name.
 */
#include "core/bundles/bundle_cache.h"

#include <algorithm>
#include <string>

#include "platform/storage/data_folders.h"

namespace Quillamor::Mgrs {
namespace {

constexpr size_t kLongestName = 255;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

bool IsPlainBundleName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

std::optional<std::filesystem::path> BundleCachePath(std::string_view name) {
    if (!IsPlainBundleName(name)) return std::nullopt;
    return quill::storage::DataFolders::Persistent() / std::string(name);
}

bool IsBundleCachePath(const std::filesystem::path& path) {
    // The parent is compared as written, without resolving it, so a path that reaches the folder
    // by a detour through ".." does not match.
    return path.parent_path() == quill::storage::DataFolders::Persistent() && IsPlainBundleName(path.filename().string());
}

quill::net::Url BundleUrl(std::string_view jsonHost, std::string_view serverRelativePath) {
    std::string_view rest = serverRelativePath;
    // Drops one leading slash only; a second one leaves an empty first segment, which is refused.
    if (rest.starts_with('/')) rest.remove_prefix(1);
    for (size_t start = 0;;) {
        const size_t slash = rest.find('/', start);
        // For "bundles/gameconfig" the first pass checks "bundles" (slash at 7), the second starts
        // at 8 and checks "gameconfig" to the end. A trailing slash leaves an empty last segment
        // and is refused.
        if (!IsPlainBundleName(rest.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return quill::net::Url::Refused("bundle path '" + std::string(serverRelativePath) + "' is not a plain relative file path");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string url = quill::net::JoinUrl(jsonHost, rest);
    if (!quill::net::StaysOnHost(url, jsonHost)) return quill::net::Url::Refused("bundle address leaves the JSON host");
    return quill::net::Url(std::move(url));
}

}  // namespace Quillamor::Mgrs
