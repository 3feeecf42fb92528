#pragma once
// Recording in the one-digit result slots, for the pattern techniques and the deadly-pattern
// resolvers: the current slot is vc40 but never past 9, and a deduction that lands in a used
// slot 9 is appended to it, so no removal loses its record.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/technique.h"

inline int patternSlot(const RunContext& ctx) { return ctx.vc40 < 9 ? ctx.vc40 : 9; }
inline void advancePatternSlot(RunContext& ctx) {
    if (ctx.vc40 < 9) ++ctx.vc40;
}

// Removes d from an empty cell that holds it: b1 := 1, d appended to f<n>, d<d> := cause.
inline bool removeInSlot(Cell& c, int d, int n, const std::string& cause) {
    if (c.c0 != 0 || !eliminate(c, d)) return false;
    appendDigit(c.f[n], d);
    c.d[d] = cause;
    return true;
}

// e<n> := digits; on a reused slot 9 the digits not yet shown are appended.
inline void showLinked(Cell& c, int n, const std::vector<int>& digits) {
    for (int d : digits)
        if (c.e[n].find(static_cast<char>('0' + d)) == std::string::npos) appendDigit(c.e[n], d);
}

// The first cell, in the table's order, whose f<n> holds something.
inline Cell* firstWithSlot(CellTable& t, int n) {
    return t.first([n](const Cell& c) { return !c.f[n].empty(); });
}

// Two-character ids of cells, concatenated.
inline std::string idList(std::initializer_list<const Cell*> cells) {
    std::string s;
    for (const Cell* c : cells) s += idText(c->a0);
    return s;
}
