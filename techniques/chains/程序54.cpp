// Grouped chain of up to nine nodes from a conjugate pair of X in a line: start, partner,
// node 3 seeing the partner, node 4 by a pair link on X, node 5 by a pair link or a box
// group on Y, bivalue nodes 6 and 7, node 8 seeing node 7 and node 9 by a pair or corner
// link on W. Every end says: the start is X or the end holds its digit.

#include "techniques/chains/grouped_chains.h"

namespace {

using grouped::digitText;
using grouped::markedB;

struct Search {
    CellTable& t;
    ChainVars& v;
    int x = 0;
    Cell* start = nullptr;
    Cell* partner = nullptr;
    Cell* node3 = nullptr;
    bool stopped = false;
    // The node marks b6..b2, g1 and g2; each is written through its try mark only.
    chains::TryMark node3Mark{t, chains::B(6)}, node4Mark{t, chains::B(5)}, node5Mark{t, chains::B(4)},
        node6Mark{t, chains::B(3)}, node7Mark{t, chains::B(2)}, node8Mark{t, chains::G(1)},
        node9Mark{t, chains::G(2)};

    // An end judged by 02 (same digit) or 03 (sees the start); true when the run stops.
    bool end(const Cell& cell, int digit, const std::string& chain) {
        stopped = grouped::judge(t, v, cell, digit, chain, kSameCheck | kCrossCheck);
        return stopped;
    }

    void orientation(Cell& s, Cell& p) {
        start = &s;
        partner = &p;
        const std::string chain = grouped::startPair(v, s, p, x);
        node3Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::peersHolding(t, p.a0, x), node3Mark, [&](const Cell& c) { return c.has(x) && c.b[7] == 0; },
            [&](Cell& n3) {
                node3 = &n3;
                n3.c6 = digitText(x);
                fromNode3(n3, chain + idText(n3.a0));
                return !stopped;
            });
    }

    void fromNode3(Cell& n3, const std::string& chain) {
        for (int kind : {1, 2, 3}) {
            node4Mark.clear();
            Cell* n4 = grouped::pairLink(t, n3, kind, x, [](const Cell& c) { return c.b[7] || c.b[6]; });
            if (!n4) continue;
            node4Mark.set(*n4);
            n4->c6 = digitText(x);
            fromNode4(*n4, chain + idText(n4->a0));
            if (stopped) return;
        }
    }

    void fromNode4(Cell& n4, const std::string& chain) {
        auto excluded = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5]; };
        for (int y = 1; y <= 9; ++y) {
            if (y == x || !n4.has(y)) continue;
            for (int link = 1; link <= 4; ++link) {
                node5Mark.clear();
                std::vector<Cell*> node5;  // one cell, or a group: lead first
                int groupKind = 0;         // 2 row group, 3 column group
                if (link <= 3) {
                    if (link > 1 && n4.c1 == node3->c1) continue;
                    if (Cell* c = grouped::pairLink(t, n4, link, y, excluded)) node5 = {c};
                } else {
                    if (chains::placesIn(t, 1, n4.c1, y) != 3) continue;
                    std::vector<Cell*> g =
                        grouped::firstTwoInUnit(t, 1, n4.c1, [&](const Cell& c) { return c.has(y) && !excluded(c); });
                    if (g.size() < 2) continue;
                    if (g[0]->c2 == g[1]->c2 && (g[0]->c3 == n4.c3 || g[1]->c3 == n4.c3))
                        groupKind = 2;
                    else if (g[0]->c3 == g[1]->c3 && (g[0]->c2 == n4.c2 || g[1]->c2 == n4.c2))
                        groupKind = 3;
                    else
                        continue;
                    node5 = g;
                }
                if (node5.empty()) continue;
                std::string chain5 = chain;
                for (Cell* c : node5) {
                    node5Mark.set(*c);
                    c->c6 = digitText(y);
                    chain5 += idText(c->a0);
                }
                n4.c6 += digitText(y);
                // A group end proves only "the start is X or the group holds y": the
                // start may lose y only when it sees both group cells.
                bool judged = true;
                for (Cell* c : node5) judged = judged && sees(*c, *start);
                if (judged && end(*node5[0], y, chain5)) return;
                fromNode5(node5, groupKind, y, chain5);
                if (stopped) return;
            }
        }
    }

    void fromNode5(const std::vector<Cell*>& node5, int groupKind, int y, const std::string& chain) {
        const Cell& lead = *node5[0];
        node6Mark.clear();
        auto fits = [&](const Cell& c) {
            return c.has(y) && c.b[0] == 7 && !(c.b[7] || c.b[6] || c.b[5] || c.b[4]);
        };
        auto onNode6 = [&](Cell& n6) {
            const int z = wing::otherDigit(n6, y);
            n6.c6 = digitText(y) + digitText(z);
            const std::string chain6 = chain + idText(n6.a0);
            if (end(n6, z, chain6)) return false;
            fromNode6(n6, z, chain6);
            return !stopped;
        };
        // In reach: the cells that see the lead, or those of the group's line.
        if (groupKind == 0)
            wing::eachUnmarkedIn(t, chains::bivaluePeersHolding(t, lead.a0, y), node6Mark, fits, onNode6);
        else
            wing::eachUnmarkedIn(t, chains::unitRecords(groupKind, lead.unit(groupKind)), node6Mark, fits, onNode6);
    }

    void fromNode6(Cell& n6, int z, const std::string& chain) {
        node7Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::bivaluePeersHolding(t, n6.a0, z), node7Mark,
            [&](const Cell& c) { return c.b[0] == 7 && c.has(z) && !markedB(c, 2, 7); },
            [&](Cell& n7) {
                const int w = wing::otherDigit(n7, z);
                n7.c6 = digitText(z) + digitText(w);
                const std::string chain7 = chain + idText(n7.a0);
                if (end(n7, w, chain7)) return false;
                fromNode7(n7, w, chain7);
                return !stopped;
            });
    }

    void fromNode7(Cell& n7, int w, const std::string& chain) {
        node8Mark.clear();
        wing::eachUnmarkedIn(
            t, chains::peersHolding(t, n7.a0, w), node8Mark, [&](const Cell& c) { return c.has(w) && !markedB(c, 2, 7); },
            [&](Cell& n8) {
                n8.c6 = digitText(w);
                fromNode8(n8, n7, w, chain + idText(n8.a0));
                return !stopped;
            });
    }

    void fromNode8(Cell& n8, const Cell& n7, int w, const std::string& chain) {
        // The start and its partner may come back as node 9.
        auto excluded = [](const Cell& c) {
            for (int k = 2; k <= 6; ++k)
                if (c.b[k]) return true;
            return c.g[1] != 0;
        };
        for (int link = 1; link <= 4; ++link) {
            node9Mark.clear();
            Cell* n9 = nullptr;
            Cell* companion = nullptr;
            if (link <= 3) {
                if (link > 1 && n8.c1 == node3->c1) continue;
                n9 = grouped::pairLink(t, n8, link, w, excluded);
            } else {
                if (chains::placesIn(t, 1, n8.c1, w) != 3 || n8.c3 != n7.c3) continue;
                std::vector<Cell*> two =
                    grouped::firstTwoInUnit(t, 1, n8.c1, [&](const Cell& c) { return c.has(w) && !excluded(c); });
                if (two.size() < 2) continue;
                for (int k = 0; k < 2; ++k) {
                    Cell* other = two[1 - k];
                    if (two[k]->c2 == n8.c2 && other->c3 == n8.c3) {
                        n9 = two[k];
                        companion = other;
                    }
                }
            }
            if (!n9) continue;
            node9Mark.set(*n9);
            std::string chain9 = chain + idText(n9->a0);
            if (companion) {
                node9Mark.set(*companion);
                companion->c6 = digitText(w);
                chain9 += idText(companion->a0);
            }
            if (n9 == start && w == x) {
                if (!start->has(x)) continue;
                v.vc04 = start->a0;
                v.vc06 = chain9;
                v.vc07.clear();
                v.cv50 = 0;
                程序05(t, v);
                if (v.cv50 == 1) {
                    stopped = true;
                    return;
                }
            } else if (n9 != start && n9 != partner) {
                start->c6 = digitText(x);
                n9->c6 = digitText(w);
                if (w == x && sees(*n9, *start)) continue;
                if (end(*n9, w, chain9)) return;
            }
        }
    }
};

}  // namespace

void 程序54(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(54, "1-11-22-1", "打包分组(余1)", "英文名：D Nice  ", 0, 0, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    // One search for the run, so that its node marks are cleared on the cells they set.
    Search s{t, v};
    const bool stopped = grouped::eachLinePairStart(ctx, [&](int x, Cell& a, Cell& b) {
        s.x = x;
        s.start = s.partner = s.node3 = nullptr;
        s.stopped = false;
        s.orientation(a, b);
        if (!s.stopped) s.orientation(b, a);
        return s.stopped;
    });
    if (stopped) return;
    ctx.ty1.clear();
    for (Cell& c : t.rec)
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
}

REGISTER_PROGRAM(程序54, Args::None);
