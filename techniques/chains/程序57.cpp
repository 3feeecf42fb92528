// Grouped chain of seven nodes from a conjugate pair of X in a line: start, partner,
// bivalue node 3 {X,Y} seeing the partner, node 4 seeing node 3, node 5 by a pair or
// corner link on Y, node 6 seeing node 5 and node 7 by a pair link on Y. Ends on Y that
// see the start go to the discontinuous-loop check.

#include "techniques/chains/grouped_chains.h"

namespace {

using grouped::digitText;
using grouped::markedB;

struct Search {
    CellTable& t;
    ChainVars& v;
    int x = 0;
    Cell* partner = nullptr;
    bool stopped = false;
    // The node marks b6..b3 and g2; each is written through its try mark only.
    chains::TryMark node3Mark{t, chains::B(6)}, node4Mark{t, chains::B(5)}, node5Mark{t, chains::B(4)},
        node6Mark{t, chains::B(3)}, node7Mark{t, chains::G(2)};

    bool end(const Cell& cell, int digit, const std::string& chain) {
        stopped = grouped::judge(t, v, cell, digit, chain, kCrossCheck);
        return stopped;
    }

    void orientation(Cell& s, Cell& p) {
        partner = &p;
        const std::string chain = grouped::startPair(v, s, p, x);
        node3Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, p.a0, x), node3Mark, [&](const Cell& c) { return c.b[0] == 7 && c.has(x) && !c.b[7]; },
            [&](Cell& n3) {
                const int y = wing::otherDigit(n3, x);
                n3.c6 = digitText(x) + digitText(y);
                fromNode3(n3, y, chain + idText(n3.a0));
                return !stopped;
            });
    }

    void fromNode3(Cell& n3, int y, const std::string& chain) {
        node4Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::peersHolding(t, n3.a0, y), node4Mark, [&](const Cell& c) { return c.has(y) && !markedB(c, 6, 7); },
            [&](Cell& n4) {
                n4.c6 = digitText(y);
                fromNode4(n3, n4, y, chain + idText(n4.a0));
                return !stopped;
            });
    }

    void fromNode4(const Cell& n3, Cell& n4, int y, const std::string& chain) {
        auto excluded = [](const Cell& c) { return markedB(c, 5, 7); };
        // Pair links through the column, the row, the box; then the corners.
        const int kinds[3] = {3, 2, 1};
        for (int link = 0; link < 5 && !stopped; ++link) {
            node5Mark.clear();
            Cell* n5 = nullptr;
            Cell* companion = nullptr;
            if (link < 3) {
                n5 = grouped::pairLink(t, n4, kinds[link], y, excluded);
            } else {
                if (partner->c1 == n4.c1 || n3.c1 != n4.c1) continue;
                std::tie(n5, companion) = grouped::cornerLink(t, n4, link == 3 ? 2 : 3, y, excluded);
            }
            if (!n5) continue;
            node5Mark.set(*n5);
            n5->c6 = digitText(y);
            std::string chain5 = chain + idText(n5->a0);
            if (companion) {
                node5Mark.set(*companion);
                companion->c6 = digitText(y);
                chain5 += idText(companion->a0);
            }
            if (end(*n5, y, chain5)) return;
            fromNode5(*n5, y, chain5);
        }
    }

    void fromNode5(Cell& n5, int y, const std::string& chain) {
        node6Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::peersHolding(t, n5.a0, y), node6Mark, [&](const Cell& c) { return c.has(y) && !markedB(c, 4, 7); },
            [&](Cell& n6) {
                n6.c6 = digitText(y);
                const std::string chain6 = chain + idText(n6.a0);
                for (int kind : {3, 2, 1}) {
                    node7Mark.clear();
                    Cell* n7 = grouped::pairLink(t, n6, kind, y, [](const Cell& c) { return markedB(c, 3, 7); });
                    if (!n7) continue;
                    node7Mark.set(*n7);
                    n7->c6 = digitText(y);
                    if (end(*n7, y, chain6 + idText(n7->a0))) return false;
                }
                return true;
            });
    }
};

}  // namespace

void 程序57(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(57, "1-2-1-1", "打包分组(双强)", "Grouped Nice Loop/AIC 4", 0, 0, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    // One search for the run, so that its node marks are cleared on the cells they set.
    Search s{t, v};
    const bool stopped = grouped::eachLinePairStart(ctx, [&](int x, Cell& a, Cell& b) {
        s.x = x;
        s.partner = nullptr;
        s.stopped = false;
        s.orientation(a, b);
        if (!s.stopped) s.orientation(b, a);
        return s.stopped;
    });
    if (stopped) return;
    ctx.ty1.clear();
    for (Cell& c : t.rec) {
        for (int k = 4; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序57, Args::None);
