#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quill::net {

// Every byte outside the unreserved set A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view text);

// host + "/" + path with exactly one "/" between them, whatever either side carries.
std::string JoinUrl(std::string_view host, std::string_view path);

// A URL ready to send, or the reason it must not be sent. A plain text converts to a sound URL:
// use that only for addresses that contain no outside values.
class Url {
public:
    Url(std::string text) : _text(std::move(text)) {}
    Url(const char* text) : _text(text) {}
    static Url Refused(std::string reason);

    bool ok() const { return _refusal.empty(); }
    const std::string& text() const { return _text; }
    const std::string& refusal() const { return _refusal; }

private:
    Url() = default;
    std::string _text;
    std::string _refusal;
};

// Joins host and path template, filling "{0}", "{1}", ... with the arguments in one pass, each
// percent-encoded (a value holding "{1}" is never expanded again). A placeholder before the "?"
// lies in a path segment; a segment that comes out empty, "." or ".." would change which
// resource is asked for, so the URL is refused, as it is for a placeholder without argument.
Url BuildUrl(std::string_view host, std::string_view pathTemplate, std::initializer_list<std::string_view> args);

// Whether url has the scheme, host and port of base (default ports filled in, case ignored).
// A URL that does not parse never stays on the host.
bool StaysOnHost(std::string_view url, std::string_view base);

}  // namespace quill::net
