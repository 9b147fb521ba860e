#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a symbol name of a spin result stands for, by the reels' rule, tested in this order on the
// lower-cased name: one holding "s" is a scatter, else one holding "w" a wild, else one holding
// "b" a bonus symbol, each numbered by the digits left once that letter is removed ("w2" is wild
// number 2); any other name is a plain symbol numbered by the name itself. A number that does not
// parse is 0, which names no artwork.
struct SymbolIcon {
    enum class Kind : int32_t { Scatter, Wild, Bonus, Normal };

    Kind kind = Kind::Normal;
    int32_t number = 0;
    std::string slotID;  // the digits of a special symbol; a plain symbol's name as received

    static SymbolIcon Read(std::string_view iconName);
};
