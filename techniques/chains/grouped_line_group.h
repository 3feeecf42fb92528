#pragma once
// Line groups: a row or column in which digit X has exactly three places, two in one box
// (the group G) and the lone cell L in another. Either G's box holds X on the line or L
// is X; the programs built on it follow L's side.

#include <string>

#include "core/technique.h"
#include "core/unit_totals.h"
#include "techniques/chains/wing_common.h"

namespace linegroup {

struct Group {
    int kind = 0;   // line kind of the pass: 2 row, 3 column
    int cross = 0;  // the other line kind
    int x = 0;
    int line = 0;
    Cell* g1 = nullptr;
    Cell* g2 = nullptr;
    Cell* l = nullptr;
    std::string start;  // chain string: the group's cells and L

    bool inGroup(const Cell& c) const { return &c == g1 || &c == g2; }
    int box() const { return g1->c1; }
};

// Runs fn on every line group: the row pass, then the column pass, the table ordered by
// the line; digits whose line total at the start of the pass says three places. The
// group's three cells carry b7, which fn does not write. Leaves the table in cell order.
template <class Fn>
void eachGroup(RunContext& ctx, Fn fn) {
    CellTable& t = ctx.表13;
    chains::TryMark groupMark(t, chains::B(7));
    ctx.vc40 = 1;
    for (int kind : {2, 3}) {
        ctx.ty1 = unitTotals(t, kind);
        for (int line = 1; line <= 9; ++line)
            for (int x = 1; x <= 9; ++x) {
                if (ctx.ty1[line - 1].a[x] != 6) continue;
                groupMark.clear();
                Cell* p[3];
                int n = 0;
                for (int id : unitCells(kind, line)) {
                    Cell& c = t.byId(id);
                    if (c.has(x) && n < 3) p[n++] = &c;
                }
                if (n < 3) continue;
                for (Cell* c : p) groupMark.set(*c);
                Group g;
                g.kind = kind;
                g.cross = 5 - kind;
                g.x = x;
                g.line = line;
                if (p[0]->c1 == p[1]->c1 && p[2]->c1 != p[0]->c1) {
                    g.g1 = p[0], g.g2 = p[1], g.l = p[2];
                    g.start = wing::ids({p[0], p[1], p[2]});
                } else if (p[0]->c1 != p[1]->c1 && p[1]->c1 == p[2]->c1) {
                    g.g1 = p[1], g.g2 = p[2], g.l = p[0];
                    g.start = wing::ids({p[2], p[1], p[0]});
                } else {
                    continue;
                }
                fn(g);
            }
    }
    ctx.ty1.clear();
    t.openAfresh();
}

// X leaves cell c in slot vc40 with the chain string as cause.
inline bool removeX(RunContext& ctx, Cell& c, const Group& g, const std::string& chain) {
    return wing::removeInSlot(c, g.x, ctx.vc40, chain);
}

// Closes a deduction that removed something: X as linked digit on `linked`, next slot.
inline void close(RunContext& ctx, const Group& g, std::initializer_list<Cell*> linked) {
    for (Cell* c : linked) c->e[ctx.vc40] = std::string(1, static_cast<char>('0' + g.x));
    wing::advanceSlot9(ctx.vc40);
}

}  // namespace linegroup
