// Loop closing for a bivalue-cell chain that ends on its start digit: a cell holding the
// start digit that sees the last chain cell and is the start cell's only partner on that
// digit in one of its units leaves the start cell with the start digit alone.

#include <cstdlib>

#include "core/unit_totals.h"
#include "techniques/chains/chain_end_checks.h"

void 程序08(CellTable& table, ChainVars& v) {
    v.cv50 = 0;
    const int s = v.startDigit();
    Cell& start = table.byId(v.cv04);
    for (Cell& c : table.rec) c.g[5] = 0;
    auto levelMarked = [](const Cell& c) {
        for (int k = 3; k <= 7; ++k)
            if (c.b[k]) return true;
        return c.g[1] || c.g[2] || c.g[3];
    };
    while (Cell* x = table.first([&](const Cell& c) {
               return c.has(s) && (c.c1 == v.cv91 || c.c2 == v.cv92 || c.c3 == v.cv93) && !levelMarked(c) && !c.g[5];
           })) {
        x->g[5] = 1;
        const std::string chain = v.af20 + idText(x->a0);
        bool removed = false;
        for (int kind = 1; kind <= 3; ++kind) {
            if (&start == x || !start.has(s) || start.unit(kind) != x->unit(kind) ||
                placesOf(table, kind, x->unit(kind), s) != 2)
                continue;
            for (int d = 1; d <= 9; ++d) {
                if (d == s || !start.has(d)) continue;
                eliminate(start, d);
                appendDigit(start.f[v.vc40], d);
                start.d[d] = chain;
                removed = true;
            }
        }
        if (!removed) continue;
        v.cv50 = 1;
        for (int p = 1; p <= chainLength(chain); ++p) {
            Cell& c = table.byId(chainId(chain, p));
            const std::string label = trimmed(c.c6);
            if (label.empty()) continue;
            c.e[v.vc40] = std::atoi(label.c_str()) > 10 ? label.substr(0, 2) : label.substr(0, 1);
        }
        if (v.vc40 < 15) ++v.vc40;
    }
}

static const bool registered08 = registerProgram("程序08", [](RunContext& ctx) {
    程序08(ctx.表13, ctx.table<ChainVars>());
});
