#pragma once
// Box/line geometry and the tests shared by the almost locked pair/triple and box/line
// subset programs: line/box crossings, mini-lines, spare-candidate classes, the line-side
// test and its hidden-place and title variants, the pivot passes and the partner of a
// pivot in its box.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "techniques/als/als_deduction.h"

namespace als_patterns {

// The three line numbers of kind 2 (rows) or 3 (columns) through a box, ascending.
std::array<int, 3> linesThroughBox(int lineKind, int box);
// The three boxes a row (kind 2) or column (kind 3) crosses, ascending.
std::array<int, 3> boxesAlongLine(int lineKind, int line);

// Calls fn(lineKind, line, box) for every crossing of a line and a box: rows, then
// columns, lines ascending, the boxes along each line ascending.
template <class Fn>
void eachCrossing(Fn&& fn) {
    for (int lineKind : {2, 3})
        for (int line = 1; line <= 9; ++line)
            for (int box : boxesAlongLine(lineKind, line)) fn(lineKind, line, box);
}

// The three cells where a line crosses a box, in cell order.
std::array<Cell*, 3> miniLine(CellTable& t, int lineKind, int line, int box);

// Spare-candidate class of a cell against a digit list: 1, 2 or 3 for no, one or two
// candidates outside the list; 0 when it holds no listed digit or has more outside.
int spareClass(const Cell& c, Mask list);

// The line side found along a target line.
struct LineSide {
    int caseIndex = 0;              // 0 A, 1 B, 2 C
    int size = 0;                   // cells the case chose (before a joining cell)
    bool shortA = false;            // case A with one class-1 cell fewer than the usual
    std::vector<Cell*> cells;       // line-side cells in cell order, a joining cell included
    std::vector<int> newDigits;     // cases B and C, ascending
    std::vector<int> list;          // the line list with the new digits appended
};

// The line-side test along line `line` of `lineKind`, outside `excluded`, for the line
// list `list`. Cases A, B, C are tried in order; the first that fits is kept and must pass
// `sizeOk(caseIndex, size)`, or there is no line side. `shortA` also lets case A fit with
// one class-1 cell fewer.
std::optional<LineSide> lineSideTest(CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded,
                                     const std::vector<int>& list, bool shortA,
                                     const std::function<bool(int caseIndex, int size)>& sizeOk);

// Cases B and C: the line-side cells' linked digits become the new digits.
void linkNewDigits(const Deduction& ded, const LineSide& side);

// The one cell of a line, outside `excluded`, that is the only place there of both d1 and
// d2; nullptr when none.
Cell* hiddenPlace(CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded, int d1, int d2);

// Titles of an almost locked triple: the hidden type; or by the line side's size, basic
// for one cell, extended for two, none for more.
void titleHiddenTriple(const Deduction& ded);
void titleLineSideTriple(const Deduction& ded, const LineSide& side);

// The line-side removal: every cell of the line outside `excluded` and the line side loses
// each digit of the line list it holds, in the list's order.
void removeAlongLine(Deduction& ded, CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded,
                     const LineSide& side);

// Calls fn(pivot, pass) for the pivots of a start: pass 1 the bivalue cells, pass 2 the
// trivalue cells, each pass taking them again and again as the first untried one (the
// tried marks are cleared for each pass).
template <class Fn>
void eachPivot(CellTable& t, CellSet& tried, Fn&& fn) {
    for (int pass = 1; pass <= 2; ++pass) {
        tried.clear();
        const int b0 = pass == 1 ? 7 : 6;
        eachUnmarked(t, tried, [&](const Cell& c) { return c.c0 == 0 && c.b[0] == b0; },
                     [&](Cell& pivot) { fn(pivot, pass); });
    }
}

// The partner of a pivot in its box: the first unmarked bivalue cell holding exactly one
// pivot digit, else (bivalue pivot) the first unmarked trivalue cell holding both, or
// (trivalue pivot) the first unmarked trivalue cell holding exactly two.
Cell* partnerOf(CellTable& t, const Cell& pivot, const CellSet& tried);

// Line numbers, ascending.
struct TargetLines {
    std::array<int, 3> at{};
    int n = 0;
    const int* begin() const { return at.data(); }
    const int* end() const { return at.data() + n; }
};

// Target lines of a start in the pivot's box: the two other lines of the direction when
// the partner is absent or on the pivot's line, else the one line holding neither.
TargetLines targetLines(const Cell& pivot, const Cell* partner, int lineKind);

}  // namespace als_patterns
