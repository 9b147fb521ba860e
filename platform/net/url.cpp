/*
 * Builds request URLs from templates and tells whether two URLs share an origin. BuildUrl walks
 * the template once, puts percent-encoded arguments in place of numbered placeholders and checks
 * each path segment an argument went into, then JoinUrl adds the host. A failed check returns a
 * Url carrying a refusal instead of an address. StaysOnHost works apart from this and leaves the
 * parsing to libcurl.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include <curl/curl.h>

namespace quill::net {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Dots pass through PercentEncode unchanged, so an argument of ".." would otherwise climb out of
// its place in the path once the URL is normalised.
bool IsDotOrEmpty(std::string_view segment) { return segment.empty() || segment == "." || segment == ".."; }

// Reads "{digits}" at text[i]; the index and the length of the placeholder.
std::optional<std::pair<size_t, size_t>> Placeholder(std::string_view text, size_t i) {
    size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Rejects braces without digits, without a closing brace or with more than three digits, which
    // also keeps the index from overflowing. "{12}" at position 0 ends at 3 and gives index 12,
    // length 4.
    if (end == i + 1 || end >= text.size() || text[end] != '}' || end - i > 4) return std::nullopt;
    size_t index = 0;
    for (size_t k = i + 1; k < end; ++k) index = index * 10 + static_cast<size_t>(text[k] - '0');
    return std::pair{index, end - i + 1};
}

struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<Origin> ParseOrigin(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;
    Origin origin;
    // Asking for the default port makes a URL without a port equal to one that spells out the
    // scheme's usual port.
    for (auto [part, out, flags] : {std::tuple{CURLUPART_SCHEME, &origin.scheme, 0u},
                                    std::tuple{CURLUPART_HOST, &origin.host, 0u},
                                    std::tuple{CURLUPART_PORT, &origin.port, unsigned(CURLU_DEFAULT_PORT)}}) {
        char* value = nullptr;
        if (curl_url_get(handle.get(), part, &value, flags) != CURLUE_OK) return std::nullopt;
        *out = Lower(value);
        // curl_url_get allocates the string and leaves its release to the caller.
        curl_free(value);
    }
    return origin;
}

}  // namespace

// Works byte by byte, so "a b/c" becomes "a%20b%2Fc"; an encoded slash cannot start a new path
// segment.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Leaves exactly one slash at the joint, however many either side brought; an empty path still
// ends in one.
std::string JoinUrl(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string out(host);
    out += '/';
    out += path;
    return out;
}

Url Url::Refused(std::string reason) {
    Url url;
    url._refusal = std::move(reason);
    return url;
}

Url BuildUrl(std::string_view host, std::string_view pathTemplate, std::initializer_list<std::string_view> args) {
    std::string path;
    bool inQuery = false;
    size_t segmentStart = 0;
    bool segmentFilled = false;
    auto refuse = [&](std::string_view why) {
        return Url::Refused("URL \"" + std::string(pathTemplate) + "\" not sent: " + std::string(why));
    };
    // Looks at the finished segment, not at single arguments, so "{0}." filled with "." is caught
    // as "..". Segments written wholly by the template are not checked.
    auto segmentRefused = [&] {
        return segmentFilled && IsDotOrEmpty(std::string_view(path).substr(segmentStart));
    };
    for (size_t i = 0; i < pathTemplate.size();) {
        char c = pathTemplate[i];
        // A brace that does not open a valid placeholder falls through and is copied as plain
        // text.
        if (c == '{') {
            if (auto placeholder = Placeholder(pathTemplate, i)) {
                auto [index, length] = *placeholder;
                if (index >= args.size()) return refuse("no argument for {" + std::to_string(index) + "}");
                path += PercentEncode(*(args.begin() + index));
                // Arguments in the query do not mark a segment, so an empty or dotted value is
                // allowed there.
                segmentFilled = segmentFilled || !inQuery;
                i += length;
                continue;
            }
        }
        if (!inQuery && (c == '/' || c == '?')) {
            if (segmentRefused()) return refuse("an argument makes an empty, \".\" or \"..\" path segment");
            // The separator is appended only below, hence the extra one: with "u" built so far,
            // the next segment starts at 2. After the first question mark, slashes no longer end
            // segments.
            segmentStart = path.size() + 1;
            segmentFilled = false;
            inQuery = c == '?';
        }
        path += c;
        ++i;
    }
    // The last segment has no separator after it to trigger the check in the loop.
    if (!inQuery && segmentRefused()) return refuse("an argument makes an empty, \".\" or \"..\" path segment");
    return Url(JoinUrl(host, path));
}

bool StaysOnHost(std::string_view url, std::string_view base) {
    auto a = ParseOrigin(url);
    auto b = ParseOrigin(base);
    // A URL that cannot be parsed matches nothing, not even another unparsable one.
    return a && b && *a == *b;
}

}  // namespace quill::net
