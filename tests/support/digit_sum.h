#pragma once

#include <string>

namespace quill::test {

// Sum of two whole amounts as digit texts (balances pass 64 bits).
inline std::string PlusDigits(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    for (size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        const int digit = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    return sum;
}

}  // namespace quill::test
