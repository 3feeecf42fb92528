// Grouped chain of eight nodes from a bivalue start cell {X,Y}: bivalue nodes 2 and 3,
// node 4 seeing node 3, node 5 by a corner link along node 4's column, node 6 by a pair
// link on V, bivalue nodes 7 and 8. Ends on X say the start or the end is X.

#include "core/cell_extract.h"
#include "techniques/chains/grouped_chains.h"

namespace {

using grouped::digitText;
using grouped::markedB;

// The node marks b6..b2, g1 and g2 of one run; each is written through its try mark only.
struct NodeMarks {
    explicit NodeMarks(CellTable& t)
        : n2(t, chains::B(6)), n3(t, chains::B(5)), n4(t, chains::B(4)), n5(t, chains::B(3)), n6(t, chains::B(2)),
          n7(t, chains::G(1)), n8(t, chains::G(2)) {}
    // The marks follow the chain downwards, from b6 for node 2 to b2 for node 6, with g1 and g2
    // for the last two nodes. The filters depend on this order: a range from a node's mark up to
    // b7 covers that node and the ones before it, so a changed mark needs changed ranges.
    chains::TryMark n2, n3, n4, n5, n6, n7, n8;
};

// Searches from one start cell, one method per node, each passing its exit digit and a longer copy
// of the chain to the next. If the start is not x, the digits are forced along the chain, so an
// end that must then be x proves that one of the two is x. Ends are tested at nodes 7 and 8 only.
// The marks are borrowed from the run and outlive this object.
struct Search {
    CellTable& t;
    ChainVars& v;
    NodeMarks& marks;
    Cell& start;
    int x = 0;
    bool stopped = false;

    // Leaves stopped untouched unless the exit digit is x, so a chain ending on another digit
    // simply goes on or is dropped.
    bool end(const Cell& cell, int digit, const std::string& chain) {
        if (digit != x) return false;
        stopped = grouped::judge(t, v, cell, digit, chain, kSameCheck);
        return stopped;
    }

    // Takes the start as y when it is not x. With a start {3,7} and x = 7, y is 3; a node 2 {3,5}
    // then leaves on z = 5 and is labelled 35, entry digit first.
    void orientation(int y) {
        v.setStart(start, x);
        marks.n2.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, start.a0, y), marks.n2, [&](const Cell& c) { return c.b[0] == 7 && c.has(y) && !c.b[7]; },
            [&](Cell& n2) {
                const int z = wing::otherDigit(n2, y);
                n2.c6 = digitText(y) + digitText(z);
                fromNode2(n2, z, idText(start.a0) + idText(n2.a0));
                return !stopped;
            });
    }

    void fromNode2(Cell& n2, int z, const std::string& chain) {
        // Cells tried under the previous node 2 must become available again, as a different node 2
        // gives them a different chain. The later levels clear their own marks for the same
        // reason.
        marks.n3.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, n2.a0, z), marks.n3,
            [&](const Cell& c) { return c.b[0] == 7 && c.has(z) && !markedB(c, 6, 7); },
            [&](Cell& n3) {
                const int w = wing::otherDigit(n3, z);
                n3.c6 = digitText(z) + digitText(w);
                fromNode3(n3, w, chain + idText(n3.a0));
                return !stopped;
            });
    }

    // Node 4 only has to lose w, so it may have more than two candidates, unlike nodes 2 and 3.
    void fromNode3(Cell& n3, int w, const std::string& chain) {
        marks.n4.clear();
        wing::eachUnmarkedIn(
            t, chains::peersHolding(t, n3.a0, w), marks.n4, [&](const Cell& c) { return c.has(w) && !markedB(c, 5, 7); },
            [&](Cell& n4) {
                n4.c6 = digitText(w);
                fromNode4(n3, n4, w, chain + idText(n4.a0));
                return !stopped;
            });
    }

    void fromNode4(const Cell& n3, Cell& n4, int w, const std::string& chain) {
        marks.n5.clear();
        // The corner link is used only when nodes 3 and 4 share a box; otherwise this node 4 is
        // given up.
        if (n3.c1 != n4.c1) return;
        auto [n5, companion] = grouped::cornerLink(t, n4, 3, w, [](const Cell& c) { return markedB(c, 4, 7); });
        if (!n5) return;
        marks.n5.set(*n5);
        n5->c6 = digitText(w);
        std::string chain5 = chain + idText(n5->a0);
        // Node 5 already carries b3 and node 4 b4, so neither can be added a second time as the
        // companion. A companion without w is left out, and the chain goes on from n5 alone. The
        // null test above covers n5 only, so cornerLink has to supply a companion whenever it
        // supplies n5.
        if (companion->has(w) && !companion->b[3] && !companion->b[4]) {
            marks.n5.set(*companion);
            companion->c6 = digitText(w);
            chain5 += idText(companion->a0);
        }
        fromNode5(*n5, w, chain5);
    }

    // Node 5 need not be bivalue: each candidate other than w is tried as the exit digit, through
    // each of the three unit kinds.
    void fromNode5(Cell& n5, int w, const std::string& chain) {
        auto excluded = [](const Cell& c) { return markedB(c, 3, 7); };
        for (int vd = 1; vd <= 9; ++vd) {
            if (vd == w || !n5.has(vd)) continue;
            for (int kind = 1; kind <= 3; ++kind) {
                // Nodes 7 and 8 are barred by b2 as well, so a mark left from the previous kind
                // would hide that cell from them.
                marks.n6.clear();
                Cell* n6 = grouped::pairLink(t, n5, kind, vd, excluded);
                if (!n6) continue;
                marks.n6.set(*n6);
                n6->c6 = digitText(vd);
                n5.c6 += digitText(vd);
                fromNode6(*n6, vd, chain + idText(n6->a0));
                if (stopped) return;
            }
        }
    }

    void fromNode6(Cell& n6, int vd, const std::string& chain) {
        marks.n7.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, n6.a0, vd), marks.n7,
            [&](const Cell& c) { return c.b[0] == 7 && c.has(vd) && !markedB(c, 2, 7); },
            [&](Cell& n7) {
                const int u = wing::otherDigit(n7, vd);
                n7.c6 = digitText(vd) + digitText(u);
                const std::string chain7 = chain + idText(n7.a0);
                // A node 7 leaving on x is judged as a seven-node chain first. If it is refused,
                // or leaves on another digit, the chain is extended to node 8.
                if (end(n7, u, chain7)) return false;
                fromNode7(n7, u, chain7);
                return !stopped;
            });
    }

    void fromNode7(Cell& n7, int u, const std::string& chain) {
        marks.n8.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, n7.a0, u), marks.n8,
            [&](const Cell& c) { return c.b[0] == 7 && c.has(u) && !markedB(c, 2, 7) && !c.g[1]; },
            [&](Cell& n8) {
                const int tail = wing::otherDigit(n8, u);
                n8.c6 = digitText(u) + digitText(tail);
                return !end(n8, tail, chain + idText(n8.a0));
            });
    }
};

}  // namespace

void 程序56(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(56, "222-11-22", "打包分组(双强)", "Grouped Nice Loop 3 ", 0, 0, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    makeCellExtract(ctx, 7);
    t.openAfresh();
    // Made once, outside the loop over starts, so that each clear still knows the cells marked
    // under the previous start.
    NodeMarks marks(t);
    for (Cell& e : ctx.ty1) {
        e.b[7] = 1;
        t.openAfresh();
        // Only the current start may carry b7, since the node filters bar any cell that has it; a
        // former start must be free to serve as a node again.
        for (Cell& c : t.rec) {
            c.b[7] = 0;
            c.c6.clear();
        }
        Cell& start = t.byId(e.a0);
        const int lo = wing::lowerDigit(e), hi = wing::higherDigit(e);
        start.b[7] = 1;
        start.c6 = digitText(hi) + digitText(lo);
        // A start {3,7} is searched with x = 7 and y = 3, then with x = 3 and y = 7. The second
        // pass is needed because the first only looks for ends on 7.
        Search s{t, v, marks, start, hi};
        s.orientation(lo);
        if (!s.stopped) {
            s.x = lo;
            s.orientation(hi);
        }
        // An accepted chain ends the run here with its marks and labels in place, ahead of the
        // clean-up below.
        if (s.stopped) return;
    }
    ctx.ty1.clear();
    for (Cell& c : t.rec) {
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
        for (int k = 1; k <= 4; ++k) c.g[k] = 0;
        c.c6.clear();
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序56, Args::None);
