#pragma once
// Geometry of the rectangles that the pattern techniques build from a bivalue cell A: R in
// A's row, C in A's column, D diagonal to A.

#include <utility>

#include "core/cell_table.h"

// The cell at row r, column c.
inline Cell& cellAt(CellTable& t, int r, int c) { return t.byId(10 * r + c); }

// The cell where the line of `kind` (2 row, 3 column) through onLine meets the cross line
// through onCross.
inline Cell& crossing(CellTable& t, int kind, const Cell& onLine, const Cell& onCross) {
    return kind == 2 ? cellAt(t, onLine.c2, onCross.c3) : cellAt(t, onCross.c2, onLine.c3);
}

// Exactly one of R and C lies in A's box: the four corners lie in exactly two boxes.
inline bool twoBoxes(const Cell& a, const Cell& r, const Cell& c) { return (r.c1 == a.c1) != (c.c1 == a.c1); }

// The two-box test of the floor walks, from the floor cells f1, f2 on one line and a third
// corner: floors in one box want the third corner outside it, floors in two boxes want it in
// f2's box.
inline bool floorsInTwoBoxes(const Cell& f1, const Cell& f2, const Cell& third) {
    return f1.c1 == f2.c1 ? third.c1 != f1.c1 : third.c1 == f2.c1;
}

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
