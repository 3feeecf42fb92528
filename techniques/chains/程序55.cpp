// Grouped chain of six nodes from a conjugate pair of X in a line: start, partner, node 3
// by a pair link or line group on Y, node 4 seeing it, node 5 by a pair or corner link on
// Y, node 6 by a pair link on Z. When node 6 is X and sees the start the chain closes
// into a continuous loop, whose removals this program makes itself.

#include <algorithm>

#include "techniques/chains/grouped_chains.h"

namespace {

using grouped::digitText;

constexpr const char* kLoopZh = "(连续环 1)";
constexpr const char* kLoopEn = "(Nice Loop )";

// Depth-first search from one start pair at a time: orientation picks node 3, then fromNode3,
// fromNode4 and fromNode5 each add a node and call the next. The chain text is built into a new
// string at each level, so stepping back needs no undo, while marks and labels sit on the shared
// cells. A judge call that returns true sets stopped, which ends the loops of all levels; a closed
// loop makes its removals and lets the search go on.
struct Search {
    // Has to stay ahead of the marks below: members are initialised in declaration order, and the
    // marks are built from t.
    CellTable& t;
    ChainVars& v;
    int x = 0;
    Cell* start = nullptr;
    Cell* partner = nullptr;
    bool stopped = false;
    // The node marks b6..b3; each is written through its try mark only.
    chains::TryMark node3Mark{t, chains::B(6)}, node4Mark{t, chains::B(5)}, node5Mark{t, chains::B(4)},
        node6Mark{t, chains::B(3)};

    void orientation(Cell& s, Cell& p) {
        start = &s;
        partner = &p;
        const std::string chain = grouped::startPair(v, s, p, x);
        auto excluded = [](const Cell& c) { return c.b[7] != 0; };
        for (int y = 1; y <= 9 && !stopped; ++y) {
            if (y == x || !p.has(y)) continue;
            for (int link = 1; link <= 5 && !stopped; ++link) {
                node3Mark.clear();
                std::vector<Cell*> node3;
                if (link <= 3) {
                    if (Cell* c = grouped::pairLink(t, p, link, y, excluded)) node3 = {c};
                } else {
                    // Links 4 and 5 look along the partner's row and column for a grouped node.
                    // With y in exactly three places there, one is the partner, and the other two
                    // act as one node if they share a box. Take y in columns 1, 4 and 5 of a row
                    // with the partner in column 1: if the partner is not y, column 4 or 5 must
                    // be.
                    const int kind = link == 4 ? 2 : 3;
                    if (chains::placesIn(t, kind, p.unit(kind), y) != 3) continue;
                    std::vector<Cell*> g = grouped::firstTwoInUnit(
                        t, kind, p.unit(kind), [&](const Cell& c) { return c.has(y) && !excluded(c); });
                    // A place barred by b7 leaves fewer than two cells and drops the link. A pair
                    // in the partner's own box is refused too.
                    if (g.size() < 2 || g[0]->c1 != g[1]->c1 || g[0]->c1 == p.c1) continue;
                    node3 = g;
                }
                if (node3.empty()) continue;
                std::string chain3 = chain;
                for (Cell* c : node3) {
                    node3Mark.set(*c);
                    chain3 += idText(c->a0);
                }
                node3[0]->c6 += digitText(y);
                if (node3.size() > 1) node3[1]->c6 = digitText(y);
                fromNode3(node3, y, chain3);
            }
        }
    }

    void fromNode3(const std::vector<Cell*>& node3, int y, const std::string& chain) {
        const Cell& lead = *node3[0];
        const bool group = node3.size() > 1;
        node4Mark.clear();
        auto fits = [&](const Cell& c) { return c.has(y) && !c.b[7] && !c.b[6]; };
        auto onNode4 = [&](Cell& n4) {
            n4.c6 = digitText(y);
            fromNode4(lead, n4, y, chain + idText(n4.a0));
            return !stopped;
        };
        // Node 4 must see both cells of a group. Their line has no fourth place for y, so the
        // search can be confined to the box they share; a single node 3 allows any peer that holds
        // y.
        if (group)
            wing::eachUnmarkedIn(t, chains::unitRecords(1, lead.c1), node4Mark, fits, onNode4);
        else
            wing::eachUnmarkedIn(t, chains::peersHolding(t, lead.a0, y), node4Mark, fits, onNode4);
    }

    void fromNode4(const Cell& lead3, Cell& n4, int y, const std::string& chain) {
        auto excluded = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5]; };
        for (int link = 1; link <= 5 && !stopped; ++link) {
            node5Mark.clear();
            Cell* n5 = nullptr;
            Cell* companion = nullptr;
            if (link <= 3) {
                // The box of node 4 decides which links it may use. In the lead cell's box these
                // are the box pair link and both corner links; elsewhere they are the three pair
                // links.
                if (link > 1 && lead3.c1 == n4.c1) continue;
                n5 = grouped::pairLink(t, n4, link, y, excluded);
            } else {
                if (lead3.c1 != n4.c1) continue;
                std::tie(n5, companion) = grouped::cornerLink(t, n4, link == 4 ? 2 : 3, y, excluded);
            }
            if (!n5) continue;
            std::string chain5 = chain + idText(n5->a0);
            node5Mark.set(*n5);
            n5->c6 = digitText(y);
            // Only n5 is passed on. The companion is known further down by its mark b4 and its id
            // in the chain, which makes the chain one cell longer; loop depends on that length.
            if (companion) {
                node5Mark.set(*companion);
                companion->c6 = digitText(y);
                chain5 += idText(companion->a0);
            }
            fromNode5(*n5, y, chain5);
        }
    }

    // Enters node 5 on y and leaves it on another of its candidates, z. A node 6 that carries x
    // and sees the start goes to loop and is not judged, even when loop removes nothing.
    void fromNode5(Cell& n5, int y, const std::string& chain) {
        auto excluded = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5] || c.b[4]; };
        for (int z = 1; z <= 9; ++z) {
            if (z == y || !n5.has(z)) continue;
            for (int kind = 1; kind <= 3; ++kind) {
                node6Mark.clear();
                Cell* n6 = grouped::pairLink(t, n5, kind, z, excluded);
                if (!n6) continue;
                if (z == x && sees(*n6, *start)) {
                    // After a loop with removals the remaining unit kinds are skipped and the next
                    // z is tried; a loop without any moves on to the next kind.
                    if (loop(n5, *n6, y, chain)) break;
                    continue;
                }
                n6->c6 = digitText(z);
                if (grouped::judge(t, v, *n6, z, chain + idText(n6->a0), kSameCheck | kCrossCheck)) {
                    stopped = true;
                    return;
                }
            }
        }
    }

    // The continuous loop start - partner - ... - node 6 - start. Slot 9 and beyond only
    // collect removals.
    bool loop(Cell& n5, Cell& n6, int y, const std::string& chain) {
        node6Mark.set(n6);
        n6.c6 = digitText(x);
        std::string ring = chain + idText(n6.a0);
        chain_detail::markChainCells(t, v, ring);
        const int n = std::min(v.vc40, 9);
        bool removed = false;
        // In a closed loop the partner and node 5 must each take one of the two digits linking
        // them to their neighbours, so their other candidates go. The |= runs the removal for each
        // surplus digit, where a short-circuiting || would stop after the first success.
        auto keepOnly = [&](Cell& c, int keep1, int keep2) {
            for (int d = 1; d <= 9; ++d)
                if (d != keep1 && d != keep2 && c.has(d)) removed |= wing::removeInSlot(c, d, n, ring);
        };
        partner->c6 += digitText(y);
        keepOnly(*partner, x, y);
        n5.c6 += digitText(x);
        keepOnly(n5, y, x);

        ring += idText(start->a0);
        // Position 4 is node 4, or the second cell of a grouped node 3, which shares its box with
        // node 4. The rest of the box loses y only if exactly four cells marked b8 hold it there.
        const int box = t.byId(chainId(ring, 4)).c1;
        if (t.count([&](const Cell& c) { return c.c1 == box && c.has(y) && c.b[8]; }) == 4)
            for (Cell& c : t.rec)
                if (c.c1 == box && c.empty() && c.has(y) && !c.b[8]) removed |= wing::removeInSlot(c, y, n, ring);
        // Positions count cells, not nodes. Six single cells plus the repeated start give length 7
        // and skip this sweep; two cells each in nodes 3 and 5 give 9, with node 6 at position 8
        // and the start at 9. Ids ending in the same digit share a column, where one of the two
        // must be x, so x goes from the other cells.
        if (chainLength(ring) >= 9 && chainId(ring, 8) % 10 == chainId(ring, 9) % 10) {
            const int col = chainId(ring, 9) % 10;
            for (Cell& c : t.rec)
                if (c.c3 == col && c.empty() && c.has(x) && !c.b[8]) removed |= wing::removeInSlot(c, x, n, ring);
        }
        // Without removals the slot stays free for the next loop. With vc40 at 9 or more the
        // removals stand, but no labels or titles are written and vc40 does not advance.
        if (!removed || v.vc40 >= 9) return removed;
        for (int p = 1; p <= chainLength(ring); ++p) {
            Cell& c = t.byId(chainId(ring, p));
            c.e[n] = c.c6.substr(0, c.c6.size() > 1 ? 2 : 1);
        }
        start->c7 = v.af33 + kLoopZh;
        start->c8 = v.af34 + kLoopEn;
        start->强弱模式 = v.af32;
        ++v.vc40;
        return true;
    }
};

}  // namespace

// Each pair is tried in both directions, because only the second cell is asked for a further digit
// y. When judge accepts a chain, the run returns with labels and ty1 left as they are; the
// clean-up at the end follows a pass in which no chain was accepted, even if loops made removals.
void 程序55(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(55, "11-11", "打包分组(全删)", "Grouped Nice Loop/AIC  2 ", 0, 0, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    // One search for the run, so that its node marks are cleared on the cells they set.
    Search s{t, v};
    const bool stopped = grouped::eachLinePairStart(ctx, [&](int x, Cell& a, Cell& b) {
        grouped::clearLabels(t);
        s.x = x;
        s.start = s.partner = nullptr;
        s.stopped = false;
        s.orientation(a, b);
        if (!s.stopped) s.orientation(b, a);
        return s.stopped;
    });
    if (stopped) return;
    ctx.ty1.clear();
    for (Cell& c : t.rec) {
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序55, Args::None);
