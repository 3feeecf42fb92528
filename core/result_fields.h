#pragma once
// Reading the result fields a technique leaves: slots f<n>/e<n>, digit strings, cause lists.

#include <string>
#include <string_view>
#include <vector>

#include "core/cell_table.h"

// A result field holds something (blank-only text counts as empty).
inline bool holds(std::string_view s) { return !blank(s); }

// The digits 1..9 of a digit string, in the order written.
inline std::vector<int> digitsIn(std::string_view s) {
    std::vector<int> out;
    for (char ch : s)
        if (ch >= '1' && ch <= '9') out.push_back(ch - '0');
    return out;
}

// Some cell holds removal slot n (f<n>) or linked slot n (e<n>).
inline bool anyRemovalSlot(const CellTable& t, int n) {
    for (const Cell& c : t.rec)
        if (holds(c.f[n])) return true;
    return false;
}
inline bool anyLinkedSlot(const CellTable& t, int n) {
    for (const Cell& c : t.rec)
        if (holds(c.e[n])) return true;
    return false;
}
