// Line group with a second line group: Q holds X in L's cross line and the other X places
// of Q's line (H) lie in one box K; a cross line c* through an H cell holds X three times,
// J1 in K and J2 in G's box. Both sides put K's X on the H cells or J1.

#include <vector>

#include "techniques/chains/grouped_line_group.h"

// Q, the H cells and the J cells lie in one line each, whose cells come in row order in
// the table's line order too; the marks b6 (Q), b5 (H) and b4 (J) are each written
// through their try mark only.
void 程序022(RunContext& ctx) {
    CellTable& t = ctx.表13;
    chains::TryMark qMark(t, chains::B(6)), hMark(t, chains::B(5)), jMark(t, chains::B(4));
    linegroup::eachGroup(ctx, [&](const linegroup::Group& g) {
        const int x = g.x;
        const Cell& l = *g.l;
        qMark.clear();
        wing::eachUnmarkedIn(
            t, chains::unitRecords(g.cross, l.unit(g.cross)), qMark, [&](const Cell& c) { return c.has(x) && c.b[7] == 0; },
            [&](Cell& q) {
                std::string chain = g.start + idText(q.a0);
                const int places = chains::placesIn(t, g.kind, q.unit(g.kind), x);
                if (places != 3 && places != 4) return true;
                hMark.clear();
                std::vector<Cell*> h;
                for (unsigned char r : chains::unitRecords(g.kind, q.unit(g.kind))) {
                    Cell& c = t.rec[r];
                    if (&c != &q && c.has(x)) {
                        hMark.set(c);
                        h.push_back(&c);
                        chain += idText(c.a0);
                    }
                }
                const int k = h[0]->c1;
                if (h[1]->c1 != k || k == q.c1 || (places == 4 && h[2]->c1 != k)) return true;

                auto holdsG = [&](const Cell& c) {
                    return c.unit(g.cross) == g.g1->unit(g.cross) || c.unit(g.cross) == g.g2->unit(g.cross);
                };
                const Cell* through = nullptr;
                if (!holdsG(*h[1]))
                    through = h[1];
                else if (!holdsG(*h[0]))
                    through = h[0];
                else if (places == 4 && !holdsG(*h[2]))
                    through = h[2];
                if (!through) return true;
                const int cstar = through->unit(g.cross);
                if (chains::placesIn(t, g.cross, cstar, x) != 3) return true;

                jMark.clear();
                Cell* j[2] = {nullptr, nullptr};
                int nj = 0;
                for (unsigned char r : chains::unitRecords(g.cross, cstar)) {
                    Cell& c = t.rec[r];
                    if (nj < 2 && c.has(x) && c.b[5] == 0) {
                        jMark.set(c);
                        j[nj++] = &c;
                        chain += idText(c.a0);
                    }
                }
                if (nj < 2 || j[0]->c1 != k || j[1]->c1 != g.box()) return true;

                bool removed = false;
                for (Cell& c : t.rec)
                    if (c.c1 == k && c.empty() && c.has(x) && c.b[5] == 0 && c.b[4] == 0)
                        removed |= linegroup::removeX(ctx, c, g, chain);
                if (removed) {
                    for (Cell* c : h) c->e[ctx.vc40] = std::string(1, static_cast<char>('0' + x));
                    linegroup::close(ctx, g, {j[0], g.g1, g.g2});
                }
                return true;
            });
    });
}

REGISTER_PROGRAM(程序022, Args::None);
