// The same-digit check for a chain whose end is a group: the end digit has three places in
// the end cell's row (or column), and the two besides the end cell lie in one box. The
// start digit leaves the other cells of that box in the start cell's row (or column).

#include <vector>

#include "techniques/chains/chain_end_checks.h"

using namespace chain_detail;

void 程序09(CellTable& table, ChainVars& v) {
    const int d = v.vc05;
    if (d != v.startDigit()) return;
    markChainCells(table, v.vc06);
    Cell& end = table.byId(v.vc04);
    if (!end.has(d)) return;

    Cell* group[2] = {nullptr, nullptr};
    for (int kind : {2, 3}) {
        std::vector<Cell*> places;
        bool offChain = true;
        for (int id : unitCells(kind, end.unit(kind))) {
            Cell& c = table.byId(id);
            if (!c.has(d)) continue;
            places.push_back(&c);
            if (&c != &end && c.b[8]) offChain = false;
        }
        if (places.size() != 3 || !offChain) continue;
        std::vector<Cell*> others;
        for (Cell* c : places)
            if (c != &end) others.push_back(c);
        if (table.positionOf(*others[1]) < table.positionOf(*others[0])) std::swap(others[0], others[1]);
        if (others[0]->c1 == others[1]->c1) group[0] = others[0], group[1] = others[1];
        break;
    }
    if (!group[0]) return;

    v.vc01 = group[0]->c1;
    const bool extended = !v.vc07.empty();
    const std::string pattern = linkPattern(v, v.af39, true);
    const std::string zh = extended ? "(双强链 2)" : "(双强链 1)";
    auto targets = [&](int kind, int line) {
        std::vector<Cell*> out;
        for (int id : unitCells(1, v.vc01)) {
            Cell& c = table.byId(id);
            if (c.unit(kind) == line && &c != group[0] && &c != group[1] && c.c0 == 0 && c.b[8] == 0 && c.has(d))
                out.push_back(&c);
        }
        return out;
    };
    std::vector<Cell*> cells = targets(2, v.cv12);
    if (cells.empty()) cells = targets(3, v.cv13);
    for (Cell* c : cells) recordRemoval(*c, d, v, zh, "(AIC Type 1)", pattern);
    closeDeduction(table, v);
}

static const bool registered09 = registerProgram("程序09", [](RunContext& ctx) {
    程序09(ctx.表13, ctx.table<ChainVars>());
});
