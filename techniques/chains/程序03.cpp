/*
 * Takes from each end of a chain the digit of the other end. The ends must see each other and
 * carry different digits; neither is tested here.
 */
#include "techniques/chains/chain_end_checks.h"

using namespace chain_detail;

void 程序03(CellTable& table, ChainVars& v) {
    v.cv50 = 0;
    v.af39 = v.af38;
    LazyPattern pattern(v, v.af39, false);
    auto exchange = [&](int id, int d) {
        Cell& c = table.byId(id);
        if (c.c0 == 0 && c.has(d) && c.b[0] < 8) recordRemoval(c, d, v, "(不连续环1)", "(DN Loop 1)", pattern());
    };
    // If the start held the end digit it would lack its own, forcing the end digit into both
    // cells.
    exchange(v.cv04, v.vc05);
    exchange(v.vc04, v.startDigit());
    closeDeduction(table, v);
}

static const bool registered03 = registerProgram("程序03", [](RunContext& ctx) {
    程序03(ctx.表13, ctx.table<ChainVars>());
});
