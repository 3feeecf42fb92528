/*
 * Removes the start digit from cells that see both ends of a chain ending on that same digit,
 * since one end must hold it. Chain cells are marked first because the check skips marked cells,
 * and the deduction is closed after the last removal. 程序06 also calls this for a chain it has
 * lengthened by one cell, after clearing cv50.
 */
#include "techniques/chains/chain_end_checks.h"

using namespace chain_detail;

void 程序02(CellTable& table, ChainVars& v) {
    markChainCells(table, v, v.vc06);
    const bool extended = !v.vc07.empty();
    v.af39 = v.af38 - (extended ? 1 : 0);
    LazyPattern pattern(v, v.af39, true);
    const char* zh = extended ? "(双强链 2)" : "(双强链 1)";
    const int d = v.startDigit();

    auto examine = [&](int id) {
        Cell& c = table.byId(id);
        if (c.c0 == 0 && c.b[8] == 0 && c.has(d)) recordRemoval(c, d, v, zh, "(AIC Type 1)", pattern());
    };
    // Cells of box `box` in line `line` of kind 2 (row) or 3 (column).
    auto boxInLine = [&](int box, int kind, int line) {
        for (int id : unitCells(1, box)) {
            const Cell& c = table.byId(id);
            if (c.unit(kind) == line) examine(id);
        }
    };
    const auto band = [](int box) { return (box - 1) / 3; };
    const auto stack = [](int box) { return (box - 1) % 3; };

    // Ends sharing both a line and a box fall through to the box case.
    if (v.cv12 == v.vc02 && v.cv11 != v.vc01) {
        for (int id : unitCells(2, v.vc02)) examine(id);
    } else if (v.cv13 == v.vc03 && v.cv11 != v.vc01) {
        for (int id : unitCells(3, v.vc03)) examine(id);
    } else if (v.cv11 == v.vc01) {
        for (int id : unitCells(1, v.vc01)) examine(id);
    } else if (band(v.cv11) == band(v.vc01)) {
        // With the start in row 1 of box 1 and the end in row 2 of box 2, this checks row 2 of box
        // 1, then row 1 of box 2.
        boxInLine(v.cv11, 2, v.vc02);
        boxInLine(v.vc01, 2, v.cv12);
    } else if (stack(v.cv11) == stack(v.vc01)) {
        boxInLine(v.cv11, 3, v.vc03);
        boxInLine(v.vc01, 3, v.cv13);
    } else {
        // Ends at ids 11 and 55 meet only at 15 and 51.
        examine(10 * v.cv12 + v.vc03);
        examine(10 * v.vc02 + v.cv13);
    }
    closeDeduction(table, v);
}

static const bool registered02 = registerProgram("程序02", [](RunContext& ctx) {
    程序02(ctx.表13, ctx.table<ChainVars>());
});
