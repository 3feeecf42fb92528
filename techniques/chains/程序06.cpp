#include "techniques/chains/chain_end_checks.h"
#include "techniques/chains/chain_marks.h"

using namespace chain_detail;

void 程序06(CellTable& table, ChainVars& v) {
    v.cv50 = 0;
    markChainCells(table, v, v.vc06);
    const int start = v.startDigit();
    const int end = v.vc05;
    if (end == start) return;
    // The first bivalue cell off the chain that shares the end's box, row or column: the
    // end cell itself or one of its peers.
    auto fits = [&](const Cell& c) { return c.b[0] == 7 && c.has(end) && c.has(start) && c.b[8] == 0; };
    Cell* cell = nullptr;
    const int endId = 10 * v.vc02 + v.vc03;
    if (v.vc02 >= 1 && v.vc02 <= 9 && v.vc03 >= 1 && v.vc03 <= 9 && boxOf(v.vc02, v.vc03) == v.vc01) {
        const chains::CellBits* bivalue = chains::bivalueBits(table);
        if (bivalue) {
            // Only bivalue peers holding both digits can fit.
            const chains::CellBits maybe = chains::kPeerBits[recordOf(endId)] & *bivalue &
                                           *chains::holdingBits(table, end) & *chains::holdingBits(table, start);
            cell = chains::firstOf(table, chains::RecordSet(maybe), fits);
        } else {
            cell = chains::firstOf(table, chains::peerRecords(endId), fits);
        }
        Cell& e = table.byId(endId);
        if (table.visible(e) && fits(e) && (!cell || table.positionOf(e) < table.positionOf(*cell))) cell = &e;
    } else {
        cell = table.first([&](const Cell& c) {
            return fits(c) && (c.c1 == v.vc01 || c.c2 == v.vc02 || c.c3 == v.vc03);
        });
    }
    if (!cell) return;

    v.vc07 = v.vc06 + idText(cell->a0);
    markChainCell(*cell, v, table);
    v.vc01 = cell->c1;
    v.vc02 = cell->c2;
    v.vc03 = cell->c3;
    v.vc04 = cell->a0;
    cell->c6.clear();
    appendDigit(cell->c6, start);
    appendDigit(cell->c6, end);
    v.vc75 = end;
    v.vc05 = start;
    v.vc06 = v.vc07;
    if (v.endSeesStart())
        程序04(table, v);
    else
        程序02(table, v);
    // A deduction here never stops the caller, whatever it leaves behind.
}

static const bool registered06 = registerProgram("程序06", [](RunContext& ctx) {
    程序06(ctx.表13, ctx.table<ChainVars>());
});
