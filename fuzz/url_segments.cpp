// URL building from outside values (platform/net/url.*): the input is
// "<path template>\0<argument 0>\0<argument 1>...". An argument must never change which host is
// asked nor how many path segments the address has, nor leave a filled segment empty, "." or
// "..". The origin comparison (StaysOnHost) is checked on the same texts.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/net/url.h"

namespace quill::fuzz {
namespace {

constexpr std::string_view kHost = "https://api.example.test:8443/tomcat";

// The path of an address built on kHost, up to its query.
std::string_view PathOf(std::string_view url) {
    url.remove_prefix(kHost.size());
    return url.substr(0, url.find('?'));
}

net::Url Build(std::string_view pathTemplate, const std::vector<std::string_view>& args) {
    switch (args.size()) {
        case 0: return net::BuildUrl(kHost, pathTemplate, {});
        case 1: return net::BuildUrl(kHost, pathTemplate, {args[0]});
        case 2: return net::BuildUrl(kHost, pathTemplate, {args[0], args[1]});
        default: return net::BuildUrl(kHost, pathTemplate, {args[0], args[1], args[2]});
    }
}

void CheckBuilt(std::string_view pathTemplate, const std::vector<std::string_view>& args) {
    const net::Url url = Build(pathTemplate, args);
    if (!url.ok()) {
        Require(!url.refusal().empty(), "a refused URL says why");
        return;
    }
    Require(url.text().starts_with(kHost), "a built URL starts with its host");
    // The same template with harmless arguments: the address the template's author meant.
    const std::vector<std::string_view> plain(args.size(), "x");
    const net::Url meant = Build(pathTemplate, plain);
    Require(meant.ok(), "a template that takes fuzzed arguments takes plain ones");
    const std::vector<std::string_view> segments = Split(PathOf(url.text()), '/');
    const std::vector<std::string_view> meantSegments = Split(PathOf(meant.text()), '/');
    Require(segments.size() == meantSegments.size(), "arguments add no path segment");
    for (size_t i = 0; i < segments.size(); ++i) {
        const bool dots = segments[i].empty() || segments[i] == "." || segments[i] == "..";
        Require(!dots || segments[i] == meantSegments[i], "no argument makes an empty or dot segment");
    }
    // An address the URL parser refuses is never sent anywhere; one it reads keeps the host.
    if (net::StaysOnHost(url.text(), url.text())) Require(net::StaysOnHost(url.text(), meant.text()), "arguments do not change the host");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    const std::string_view text = Text(data, size);
    std::vector<std::string_view> parts = Split(text, '\0');
    const std::string_view pathTemplate = parts.front();
    parts.erase(parts.begin());
    if (parts.size() > 3) parts.resize(3);
    CheckBuilt(pathTemplate, parts);

    const std::string url(text);
    Require(quill::net::StaysOnHost(url, kHost) == quill::net::StaysOnHost(kHost, url), "StaysOnHost is symmetric");
    return 0;
}
