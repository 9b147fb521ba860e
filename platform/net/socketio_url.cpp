#include "platform/net/socketio_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace quill::net {
namespace {

SocketIoUrl Refused(std::string reason) {
    SocketIoUrl result;
    result.error = std::move(reason);
    return result;
}

// The cast to unsigned char matters: tolower is undefined for the negative values a plain char can
// hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

bool IsIpv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }

// Printable ASCII without blanks: anything else would change the upgrade request itself.
bool IsTargetChar(char c) { return c > ' ' && c < 0x7f; }

// The whole text must be consumed, so "80a" fails although its digits parse. "0" and "65536" fail
// the range, and a number too large for unsigned fails through the error code.
bool ValidPort(std::string_view port) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    return ec == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

// The value of `key` in an "a=1&b=2" query, or nullopt.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view key) {
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        size_t eq = pair.find('=');
        // The first match wins, and a key without "=" yields an empty value, which differs from
        // nullopt for an absent key. In "a=1&EIO=4" the first pair is skipped and the second gives
        // "4".
        if (pair.substr(0, eq) == key) return eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

// What the client speaks, named in the query so the server picks it.
struct RequiredParam {
    std::string_view key;
    std::string_view value;
};
constexpr RequiredParam kRequiredParams[] = {{"EIO", "4"}, {"transport", "websocket"}};

// Adds the Engine.IO parameters unless present; refuses a version or transport we do not speak.
std::optional<std::string> CompleteQuery(std::string query, std::string& error) {
    for (const RequiredParam& param : kRequiredParams) {
        auto given = QueryValue(query, param.key);
        // A bare "EIO" is refused as well, because its empty value is not "4".
        if (given && *given != param.value) {
            error = "only " + std::string(param.key) + "=" + std::string(param.value) + " is spoken, the address asks for " +
                    std::string(param.key) + "=" + std::string(*given);
            return std::nullopt;
        }
        // From "a=1" the loop makes "a=1&EIO=4&transport=websocket". Appending happens only when
        // the key was not found, so no view into the query is left dangling by the growth.
        if (!given) query += (query.empty() ? "" : "&") + std::string(param.key) + "=" + std::string(param.value);
    }
    return query;
}

}  // namespace

// For a secure address with host "Play", no port and the query "a=1", the endpoint gets host
// "play", port "443" and target "/socket.io/?a=1&EIO=4&transport=websocket".
SocketIoUrl ParseSocketIoUrl(std::string_view url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return Refused("no scheme in the socket.io address");
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme != "ws" && scheme != "wss") return Refused("the socket.io address must be ws:// or wss://");
    std::string_view rest = url.substr(schemeEnd + 3);
    // The fragment is cut before the other splits, so a slash or question mark inside it cannot be
    // taken for the start of the path or query.
    rest = rest.substr(0, rest.find('#'));

    // npos is the largest size_t, so the minimum is the first separator present, or npos when
    // there is neither.
    size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view pathAndQuery = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return Refused("user info in the socket.io address");

    SocketIoUrl result;
    result.endpoint.secure = scheme == "wss";
    std::string_view host;
    std::string_view port;
    // The brackets keep the colons of an IPv6 address apart from the one before the port:
    // "[::1]:81" gives host "::1" and port "81".
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return Refused("unclosed IPv6 address in the socket.io address");
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after[0] != ':') return Refused("junk after the IPv6 address");
        if (!after.empty()) port = after.substr(1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsIpv6Char)) return Refused("bad IPv6 address");
    } else {
        // Splitting at the first colon leaves any further ones in the port, where ValidPort
        // rejects them.
        size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return Refused("bad host name");
    }
    // Covers both a missing port and a colon with nothing after it.
    if (port.empty()) port = result.endpoint.secure ? "443" : "80";
    if (!ValidPort(port)) return Refused("bad port in the socket.io address");
    if (!std::all_of(pathAndQuery.begin(), pathAndQuery.end(), IsTargetChar)) {
        return Refused("blank or control character in the socket.io address");
    }

    size_t queryStart = pathAndQuery.find('?');
    std::string path(pathAndQuery.substr(0, queryStart));
    // A lone slash counts as no path; any other path is kept exactly as written.
    if (path.empty() || path == "/") path = "/socket.io/";
    std::string query(queryStart == std::string_view::npos ? "" : pathAndQuery.substr(queryStart + 1));
    auto completed = CompleteQuery(std::move(query), result.error);
    if (!completed) return Refused(result.error);

    result.ok = true;
    // Only the host is lowercased, since path and query may be case-sensitive.
    result.endpoint.host = Lower(host);
    result.endpoint.port = std::string(port);
    result.endpoint.target = path + "?" + *completed;
    return result;
}

bool IsLoopbackHost(std::string_view host) {
    if (Lower(host) == "localhost" || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}

}  // namespace quill::net
