// The end checks folded into one program with its own caption stems (vc77, vc78) and two
// switches (af25, af26). Its branches are tried in turn while nothing has been removed.

#include "techniques/chains/chain_end_checks.h"

using namespace chain_detail;

void 程序006(CellTable& table, ChainVars& v) {
    v.cv50 = 0;
    // Recording goes through a copy that carries this program's stems.
    ChainVars w = v;
    w.af33 = v.vc77;
    w.af34 = v.vc78;
    w.af39 = v.af38;
    markChainCells(table, v.vc06);
    const int s = v.startDigit();
    const int e = v.vc05;
    const Cell& end = table.byId(v.vc04);
    const bool endSeesStart = end.c1 == v.cv11 || end.c2 == v.cv12 || end.c3 == v.cv13;
    const std::string pattern = linkPattern(w, w.af39, false);

    // 1. The chain came back to its start cell: the start keeps only the start digit.
    if (e == s && v.vc04 == v.cv04 && v.af26 > 32) {
        Cell& start = table.byId(v.cv04);
        for (int d = 1; d <= 9; ++d)
            if (d != s && start.has(d)) recordRemoval(start, d, w, "(不连续环2)", "(DN Loop 2)", pattern);
    }

    // 2. Continuous loop: each link's digit leaves the unit of the link, up to the first
    // link that removes something.
    if (w.cv50 == 0 && v.af25 == 0 && e == s && endSeesStart) {
        const bool mWing = v.vc77 == "隔一数对匹配法";
        const bool hybrid = v.vc77 == "杂合匹配法";
        const int n = chainLength(v.vc06);
        for (int k = 1; k <= n && w.cv50 == 0; ++k) {
            if ((mWing && (k == 2 || k == 3)) || (hybrid && k == 2)) continue;
            const int from = k == 1 ? n : k - 1, to = k == 1 ? 1 : k;
            const int digit = (mWing && k >= 4) || (hybrid && k >= 3) ? v.af[k - 2] : v.af[k];
            const Cell& a = table.byId(chainId(v.vc06, from));
            const Cell& b = table.byId(chainId(v.vc06, to));
            const int kind = a.c2 == b.c2 ? 2 : a.c3 == b.c3 ? 3 : a.c1 == b.c1 ? 1 : 0;
            if (kind == 0 || digit == 0) continue;
            for (int id : unitCells(kind, a.unit(kind))) {
                Cell& c = table.byId(id);
                if (c.b[8] == 0 && c.has(digit)) recordRemoval(c, digit, w, "(连续环)", "(Nice Loop )", pattern);
            }
        }
        if (mWing && v.cv14) {
            Cell& second = table.byId(v.cv14);
            for (int d = 1; d <= 9; ++d)
                if (d != v.af[1] && d != v.af[2] && second.has(d))
                    recordRemoval(second, d, w, "(连续环)", "(Nice Loop )", pattern);
        }
    }

    // 3. Same digit at both ends: the band, stack or corner cells that see both ends,
    // chain cells and cells with one candidate left excepted.
    if (w.cv50 == 0 && e == s) {
        auto examine = [&](int id) {
            Cell& c = table.byId(id);
            if (c.c0 == 0 && c.b[8] == 0 && c.b[0] < 8 && c.has(s))
                recordRemoval(c, s, w, "(双强链 1)", "(AIC Type 1)", pattern);
        };
        auto boxInLine = [&](int box, int kind, int line) {
            for (int id : unitCells(1, box))
                if (table.byId(id).unit(kind) == line) examine(id);
        };
        if ((v.cv11 - 1) / 3 == (end.c1 - 1) / 3) {
            boxInLine(v.cv11, 2, end.c2);
            boxInLine(end.c1, 2, v.cv12);
        } else if ((v.cv11 - 1) % 3 == (end.c1 - 1) % 3) {
            boxInLine(v.cv11, 3, end.c3);
            boxInLine(end.c1, 3, v.cv13);
        } else {
            examine(10 * v.cv12 + end.c3);
            examine(10 * end.c2 + v.cv13);
        }
    }

    // 4. Different digits at ends that see each other: each end loses the other's digit.
    if (w.cv50 == 0 && e != s && v.af26 > 32 && endSeesStart) {
        Cell& start = table.byId(v.cv04);
        Cell& last = table.byId(v.vc04);
        if (start.c0 == 0 && start.has(e)) recordRemoval(start, e, w, "(不连续环1)", "(DN Loop 1)", pattern);
        if (last.c0 == 0 && last.has(s)) recordRemoval(last, s, w, "(不连续环1)", "(DN Loop 1)", pattern);
    }

    // 5. A further cell holding both end digits is looked for only when they are equal,
    // yet it must hold two different digits: the search never finds one.

    closeDeduction(table, w);
    v.cv50 = w.cv50;
    v.vc40 = w.vc40;
    v.af39 = w.af39;
}

static const bool registered006 = registerProgram("程序006", [](RunContext& ctx) {
    程序006(ctx.表13, ctx.table<ChainVars>());
});
