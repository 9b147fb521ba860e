#include "slot_room/theme/symbol_icon.h"

#include <algorithm>

#include "platform/data/try_parse.h"

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

struct Letter {
    char letter;
    SymbolIcon::Kind kind;
};
constexpr Letter kSpecialLetters[] = {
    {'s', SymbolIcon::Kind::Scatter}, {'w', SymbolIcon::Kind::Wild}, {'b', SymbolIcon::Kind::Bonus}};

}  // namespace

SymbolIcon SymbolIcon::Read(std::string_view iconName) {
    std::string name = LowerCase(iconName);
    SymbolIcon icon;
    for (const Letter& special : kSpecialLetters) {
        if (name.find(special.letter) == std::string::npos) continue;
        std::erase(name, special.letter);
        icon.kind = special.kind;
        icon.slotID = name;
        quill::data::TryParse(name, icon.number);
        return icon;
    }
    icon.slotID = std::string(iconName);
    quill::data::TryParse(name, icon.number);
    return icon;
}
