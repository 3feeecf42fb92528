#pragma once
// Geometry of the rectangles that the pattern techniques build from a bivalue cell A: R in
// A's row, C in A's column, D diagonal to A.

#include <utility>

#include "core/cell_table.h"

// The cell at row r, column c.
inline Cell& cellAt(CellTable& t, int r, int c) { return t.byId(10 * r + c); }

// Exactly one of R and C lies in A's box: the four corners lie in exactly two boxes.
inline bool twoBoxes(const Cell& a, const Cell& r, const Cell& c) { return (r.c1 == a.c1) != (c.c1 == a.c1); }

// The two candidates of a bivalue cell, lower first.
inline std::pair<int, int> pairOf(const Cell& c) {
    int x = 0, y = 0;
    for (int d = 1; d <= 9; ++d)
        if (c.has(d)) (x ? y : x) = d;
    return {x, y};
}

// The candidate of a trivalue cell other than x and y (0 when none).
inline int thirdDigit(const Cell& c, int x, int y) {
    for (int d = 1; d <= 9; ++d)
        if (d != x && d != y && c.has(d)) return d;
    return 0;
}

inline bool holdsBoth(const Cell& c, int x, int y) { return c.has(x) && c.has(y); }
