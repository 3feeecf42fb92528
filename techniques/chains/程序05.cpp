/*
 * Reduces the cell where the chain ends to the start digit alone. It works on vc04, so the chain
 * must already have returned to its start cell.
 */
#include "techniques/chains/chain_end_checks.h"

using namespace chain_detail;

void 程序05(CellTable& table, ChainVars& v) {
    v.af39 = v.af38 + 1;
    LazyPattern pattern(v, v.af39, false);
    Cell& start = table.byId(v.vc04);
    for (int d = 1; d <= 9; ++d)
        if (d != v.startDigit() && start.has(d))
            recordRemoval(start, d, v, "(双强连续环)", "(DN Loop 2)", pattern());
    closeDeduction(table, v);
}

static const bool registered05 = registerProgram("程序05", [](RunContext& ctx) {
    程序05(ctx.表13, ctx.table<ChainVars>());
});
