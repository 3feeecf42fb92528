#pragma once
// The deadly-pattern resolvers shared by the uniqueness finders.
//
// A finder describes one deadly pattern in a DeadlyPattern, puts the pattern mark b5 on the
// roofs (and on any other cell the resolvers must neither take as a partner nor change),
// keeps 表13 open in cell order, and runs 程序007 and then 程序008 once each:
//   程序007, naked side: type 2 (one common extra digit leaves the cells that see both
//            roofs) and type 3 with a naked pair, triple or quad on the common line;
//   程序008, hidden side: type 1 (the one roof loses the pattern digits), type 3 with a
//            hidden pair, triple or quad on the common line, and type 4.
// Each deduction goes to result slot ctx.vc40, which then advances. Slots stop at 9: a
// later deduction appends to slot 9 and vc40 stays 9. A resolver that removes nothing
// records nothing and leaves vc40 alone. Both leave 表13 in cell order.
//
// The premise behind every deduction: the roofs cannot all take pattern digits (the cells
// would then admit a second solution), so at least one roof takes an extra candidate.

#include <array>
#include <string>
#include <vector>

#include "core/technique.h"

// The hand-over of one pattern. Digits are plain digits 1..9, line kinds 2 (row) or 3
// (column). A finder fills a fresh one per pattern.
struct DeadlyPattern {
    int vc50 = 0;  // caller id 18, 23, 24, 26, 29, 30, 31, 91 or 96: caption row and switches
    // Roof configuration: 1 one roof, 2 two roofs on a common line, 3 two roofs sharing no
    // row or column (unique loops only); anything else resolves nothing.
    int cm1 = 0;
    // cv0[k] = cv0k. cv01, cv02: the pattern digits. Caller 91: cv03, cv04 are the second
    // roof's. Callers 30, 31: the candidates of the last roof's base cell, ascending.
    std::array<int, 10> cv0{};
    // Roof 1: box, row, column, id, b0. Under configuration 2, cv52 is the number of the
    // common line instead (a column number when the line is a column).
    int cv51 = 0, cv52 = 0, cv53 = 0, cv54 = 0, cv55 = 0;
    // Roof 2 likewise. With one roof, the roof sits here when the roof-1 slot holds a
    // bivalue cell (cv55 = 7).
    int cv61 = 0, cv62 = 0, cv63 = 0, cv64 = 0, cv65 = 0;
    int cc0 = 0;                        // configuration 2: kind of the common line
    int cb13 = 0, cb14 = 0;             // number of extra candidates of roof 1 / roof 2
    std::array<int, 10> cb2{}, cb3{};   // cb2[k] = cb2k: roof 1's extras ascending; cb3: roof 2's
    std::string af15;                   // pattern cell ids, two characters each, in finder order
    int cb17 = 0;                       // caller 31: how many digits type 1 removes
    std::array<int, 10> af{};           // caller 31: af[1..cb17], the digits type 1 removes
    // Type-4 guard of four-cell patterns: the finder's pass (1 rows, 2 columns), the first
    // floor cell's box and line number, the second floor cell's box.
    int cc1 = 0, cv11 = 0, cv12 = 0, cv21 = 0;
    int cv50 = 0;  // out: 0 when a resolver starts on a type, 1 after a removal

    int size() const { return static_cast<int>(af15.size() / 2); }  // pattern cells
    bool fourCells() const { return af15.size() == 8; }
};

void 程序007(RunContext& ctx, DeadlyPattern& p);
void 程序008(RunContext& ctx, DeadlyPattern& p);

// Fills the variables of roof k (1 or 2) from cell c: box, row, column, id, b0, and its
// candidates for which isExtra(d) holds, ascending, as its extra candidates.
template <class IsExtra>
void setRoof(DeadlyPattern& p, int k, const Cell& c, IsExtra&& isExtra) {
    std::array<int, 10>& extras = k == 1 ? p.cb2 : p.cb3;
    int& count = k == 1 ? p.cb13 : p.cb14;
    (k == 1 ? p.cv51 : p.cv61) = c.c1;
    (k == 1 ? p.cv52 : p.cv62) = c.c2;
    (k == 1 ? p.cv53 : p.cv63) = c.c3;
    (k == 1 ? p.cv54 : p.cv64) = c.a0;
    (k == 1 ? p.cv55 : p.cv65) = c.b[0];
    extras.fill(0);
    count = 0;
    for (int d = 1; d <= 9; ++d)
        if (c.has(d) && isExtra(d)) extras[++count] = d;
}

// Configuration 2 or 3 from the two roofs as set: a common row, else a common column,
// else configuration 3.
void setTwoRoofConfiguration(DeadlyPattern& p);

// The type-4 guard of a four-cell pattern: the pass (1 rows, 2 columns) and the floor cells
// f1 and f2 on that pass's line.
inline void setFloorCells(DeadlyPattern& p, int pass, const Cell& f1, const Cell& f2) {
    p.cc1 = pass;
    p.cv11 = f1.c1;
    p.cv12 = f1.unit(pass == 1 ? 2 : 3);
    p.cv21 = f2.c1;
}

// True for a cell id 11..99 with row and column 1..9.
inline bool validCellId(int id) { return id / 10 >= 1 && id / 10 <= 9 && id % 10 >= 1 && id % 10 <= 9; }

// Appends a two-character cell id to a pattern list.
inline void appendId(std::string& list, int id) { list += idText(id); }
