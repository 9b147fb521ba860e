#include "platform/render/text_markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/render/frame.h"

namespace quill::render {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},   {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xFFA500}, {"red", 0xFF0000}, {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<uint32_t> Hex(std::string_view digits) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

float Byte(uint32_t v, int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; }

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        auto hex = Hex(digits);
        if (!hex) return std::nullopt;
        uint32_t rgba = digits.size() == 6 ? (*hex << 8 | 0xFF) : *hex;
        return Color{Byte(rgba, 24), Byte(rgba, 16), Byte(rgba, 8), Byte(rgba, 0)};
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return Color{Byte(named.rgb, 16), Byte(named.rgb, 8), Byte(named.rgb, 0), 1};
    return std::nullopt;
}

std::optional<int32_t> ParseSize(std::string_view value) {
    int32_t size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0 || size > 1000) return std::nullopt;
    return size;
}

// The open tags, innermost last; a run takes the innermost of each kind.
class Styles {
public:
    Styles(Color color, int32_t size) : _labelColor(color), _labelSize(size) {}

    // Applies one tag's body (between < and >); false when it is not markup this reads.
    bool Apply(std::string_view tag) {
        bool closing = !tag.empty() && tag[0] == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        size_t equals = body.find('=');
        std::string_view name = body.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        if (closing) return equals == std::string_view::npos && Close(name);
        if (name == "b" && equals == std::string_view::npos) return Open('b', {});
        if (name == "i" && equals == std::string_view::npos) return Open('i', {});
        if (name == "color") {
            auto color = ParseColor(value);
            return color && Open('c', {.color = *color});
        }
        if (name == "size") {
            auto size = ParseSize(value);
            return size && Open('s', {.size = *size});
        }
        return false;
    }

    TextRun Run(std::string text) const {
        TextRun run{std::move(text), _labelColor, _labelSize};
        for (const OpenTag& open : _open) {
            if (open.kind == 'b') run.bold = true;
            if (open.kind == 'i') run.italic = true;
            if (open.kind == 'c') run.color = Multiply(open.style.color, _labelColor);
            if (open.kind == 's') run.size = open.style.size;
        }
        return run;
    }

private:
    struct Style {
        Color color;
        int32_t size = 0;
    };
    struct OpenTag {
        char kind;
        Style style;
    };
    bool Open(char kind, Style style) {
        _open.push_back({kind, style});
        return true;
    }
    bool Close(std::string_view name) {
        char kind = name == "b" ? 'b' : name == "i" ? 'i' : name == "color" ? 'c' : name == "size" ? 's' : 0;
        if (kind == 0) return false;
        auto it = std::find_if(_open.rbegin(), _open.rend(), [kind](const OpenTag& o) { return o.kind == kind; });
        if (it == _open.rend()) return false;
        _open.erase(std::next(it).base());
        return true;
    }

    Color _labelColor;
    int32_t _labelSize;
    std::vector<OpenTag> _open;
};

class RunBuilder {
public:
    RunBuilder(Color color, int32_t size) : _styles(color, size) {}

    void Text(std::string_view text) {
        for (char c : text) {
            if (c == '\n') {
                Flush();
                TextRun brk = _styles.Run({});
                brk.lineBreak = true;
                _runs.push_back(brk);
            } else {
                _pending += c;
            }
        }
    }
    bool Tag(std::string_view tag) {
        Styles before = _styles;
        if (!_styles.Apply(tag)) return false;
        std::swap(before, _styles);
        Flush();
        std::swap(before, _styles);
        return true;
    }
    std::vector<TextRun> Finish() {
        Flush();
        return std::move(_runs);
    }

private:
    void Flush() {
        if (!_pending.empty()) _runs.push_back(_styles.Run(std::move(_pending)));
        _pending.clear();
    }

    Styles _styles;
    std::string _pending;
    std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> ParseTextRuns(std::string_view text, bool rich, Color labelColor, int32_t labelSize) {
    RunBuilder builder(labelColor, labelSize);
    if (!rich) {
        builder.Text(text);
        return builder.Finish();
    }
    constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('<', at);
        builder.Text(text.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
        if (open == std::string_view::npos) break;
        if (text.substr(open, kNoParse.size()) == kNoParse) {
            size_t end = text.find(kNoParseEnd, open + kNoParse.size());
            size_t from = open + kNoParse.size();
            builder.Text(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
            at = end == std::string_view::npos ? text.size() : end + kNoParseEnd.size();
            continue;
        }
        size_t close = text.find('>', open);
        if (close != std::string_view::npos && builder.Tag(text.substr(open + 1, close - open - 1))) {
            at = close + 1;
        } else {
            builder.Text(text.substr(open, 1));
            at = open + 1;
        }
    }
    return builder.Finish();
}

}  // namespace quill::render
