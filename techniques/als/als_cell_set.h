#pragma once
// A set of cells by record index 0..80: the relation table's members and nodes, the chain
// readers' taken cells and the pattern programs' per-run marks.

#include <array>
#include <cstdint>

#include "core/cell.h"

class CellSet {
public:
    constexpr CellSet() = default;
    constexpr void set(int k) { w_[k >> 6] |= std::uint64_t{1} << (k & 63); }
    constexpr void reset(int k) { w_[k >> 6] &= ~(std::uint64_t{1} << (k & 63)); }
    constexpr bool test(int k) const { return (w_[k >> 6] >> (k & 63)) & 1; }
    // The same by cell.
    constexpr void set(const Cell& c) { set(recordOf(c.a0)); }
    constexpr bool test(const Cell& c) const { return test(recordOf(c.a0)); }
    constexpr bool any() const { return (w_[0] | w_[1]) != 0; }
    constexpr bool none() const { return !any(); }
    int count() const { return __builtin_popcountll(w_[0]) + __builtin_popcountll(w_[1]); }
    constexpr void clear() { w_ = {}; }
    constexpr CellSet operator&(const CellSet& o) const { return {w_[0] & o.w_[0], w_[1] & o.w_[1]}; }
    constexpr CellSet operator|(const CellSet& o) const { return {w_[0] | o.w_[0], w_[1] | o.w_[1]}; }
    constexpr CellSet operator~() const { return {~w_[0], ~w_[1] & ((std::uint64_t{1} << 17) - 1)}; }
    constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
    constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
    constexpr bool operator==(const CellSet&) const = default;
    // Calls fn(k) for every member in cell order.
    template <class Fn>
    void forEach(Fn&& fn) const {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = w_[w]; bits; bits &= bits - 1) fn(64 * w + __builtin_ctzll(bits));
    }
    // The same until fn returns true; returns whether it did.
    template <class Fn>
    bool anyOf(Fn&& fn) const {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = w_[w]; bits; bits &= bits - 1)
                if (fn(64 * w + __builtin_ctzll(bits))) return true;
        return false;
    }

private:
    constexpr CellSet(std::uint64_t lo, std::uint64_t hi) : w_{lo, hi} {}
    std::array<std::uint64_t, 2> w_{};
};
