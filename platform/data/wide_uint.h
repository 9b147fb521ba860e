#pragma once

#include <array>
#include <cstdint>

namespace quill::data::detail {

__extension__ typedef unsigned __int128 UInt128;

inline constexpr UInt128 kMax96 = (UInt128(1) << 96) - 1;

// 10^0 .. 10^19, the powers of ten that fit 64 bits.
inline constexpr std::array<uint64_t, 20> kPow10 = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

// A 256-bit unsigned integer (little-endian 64-bit limbs). It holds the exact product of two 96-bit
// mantissas, or a mantissa scaled by 10^56, so decimal arithmetic is exact before it rounds.
struct UInt256 {
    std::array<uint64_t, 4> limb{};

    static UInt256 From(UInt128 v) { return {{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64), 0, 0}}; }

    static UInt256 Product(UInt128 a, UInt128 b) {
        UInt256 r;
        const uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
        const uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
        for (int i = 0; i < 2; ++i) {
            uint64_t carry = 0;
            for (int j = 0; j < 2; ++j) {
                UInt128 t = UInt128(x[i]) * y[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<uint64_t>(t);
                carry = static_cast<uint64_t>(t >> 64);
            }
            r.limb[i + 2] = carry;
        }
        return r;
    }

    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    bool IsOdd() const { return (limb[0] & 1) != 0; }
    bool FitsIn96Bits() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    UInt128 Low128() const { return (UInt128(limb[1]) << 64) | limb[0]; }

    // *this = *this * factor + addend; the caller keeps the result within 256 bits.
    void MultiplyAdd(uint64_t factor, uint64_t addend) {
        uint64_t carry = addend;
        for (auto& l : limb) {
            UInt128 t = UInt128(l) * factor + carry;
            l = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
    }

    // Multiplies by 10^power (power <= 56 keeps a 96-bit value within 256 bits).
    void ScaleUp(int power) {
        for (; power > 0; power -= 19) MultiplyAdd(kPow10[power > 19 ? 19 : power], 0);
    }

    // Divides in place and returns the remainder.
    uint64_t DivideBy(uint64_t divisor) {
        UInt128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            UInt128 cur = (rem << 64) | limb[i];
            limb[i] = static_cast<uint64_t>(cur / divisor);
            rem = cur % divisor;
        }
        return static_cast<uint64_t>(rem);
    }

    void Add(const UInt256& o) {
        uint64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            UInt128 t = UInt128(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
    }

    // Requires *this >= o.
    void Subtract(const UInt256& o) {
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            uint64_t d = limb[i] - o.limb[i] - borrow;
            borrow = (limb[i] < o.limb[i] || (limb[i] == o.limb[i] && borrow)) ? 1 : 0;
            limb[i] = d;
        }
    }

    int Compare(const UInt256& o) const {
        for (int i = 3; i >= 0; --i) {
            if (limb[i] != o.limb[i]) return limb[i] < o.limb[i] ? -1 : 1;
        }
        return 0;
    }
};

}  // namespace quill::data::detail
