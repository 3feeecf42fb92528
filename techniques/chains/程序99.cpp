// X-Chain with locked-candidate nodes: the X-Chain search, where at the first two levels a
// row or column holding the digit three times can also give a grouped link. Every
// deduction of the whole search is recorded; the run never stops early.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Where the next level starts: a single end cell, or (groupBox > 0) anywhere in that box.
struct ChainEnd {
    // Must be set whenever groupBox is 0, since box() and the peer scan then dereference it.
    const Cell* cell = nullptr;
    int groupBox = 0;
    int box() const { return groupBox ? groupBox : cell->c1; }
};

struct GroupedXChain {
    CellTable& t;
    ChainVars& v;
    int d = 0;
    std::string chain;
    XChainMarks marks{t};

    // `firstId` can differ from the id of `end`: a grouped link passes its first cell's id even
    // when the other cell is the one judged.
    void judge(const Cell& end, int firstId, bool loop) {
        v.beginEnd(end, d, chain);
        v.vc04 = firstId;
        if (loop)
            程序04(t, v);
        else
            程序02(t, v);
        if (v.cv50 == 1) clearLabels(t);
    }

    // The tried marks of the deeper level belong to one end only, so they are cleared before each
    // descent. Level 4 is the last.
    void next(int L, const ChainEnd& end) {
        if (L < 4) {
            marks.tried[L + 1].clear();
            level(L + 1, end);
        }
    }

    void level(int L, const ChainEnd& end) {
        // The cells in reach: the group's box, or the cells that see the end cell.
        auto nextW = [&] {
            // Evaluated anew for each w, so a candidate removed by a judge further down is not
            // offered again.
            auto fits = [&](const Cell& c) { return c.has(d) && !xChainBarred(c, L); };
            return end.groupBox ? firstInUnit(t, 1, end.groupBox, fits) : firstOf(t, peersHolding(t, end.cell->a0, d), fits);
        };
        while (Cell* w = nextW()) {
            // Marking w before anything else lets the loop advance and keeps w from being found as
            // its own partner.
            marks.tried[L].set(*w);
            const size_t len = chain.size();
            appendId(chain, w->a0);
            const UnitCounts counts(t, *w, d);
            TryMark& tries = marks.partner[L];
            for (int kind : kLinkKinds) {
                // Partners found through one kind of unit must not bar cells when the next kind is
                // tried.
                tries.clear();
                auto free = [&](const Cell& c) { return c.has(d) && !xChainBarred(c, L); };
                if (counts[kind] == 2) {
                    Cell* p = firstInUnit(t, kind, w->unit(kind), free);
                    if (!p) continue;
                    tries.set(*p);
                    appendId(chain, p->a0);
                    // An end that shares a box, row or column with the start closes the chain into
                    // a loop.
                    judge(*p, p->a0, p->c1 == v.cv11 || p->c2 == v.cv12 || p->c3 == v.cv13);
                    next(L, ChainEnd{p, 0});
                } else if (L <= 2 && kind != 1 && counts[kind] == 3) {
                    Cell* f1 = firstInUnit(t, kind, w->unit(kind), free);
                    Cell* f2 = f1 ? firstInUnit(t, kind, w->unit(kind),
                                                [&](const Cell& c) { return &c != f1 && free(c); })
                                  : nullptr;
                    if (!f2) continue;
                    const bool oneBox = f1->c1 == f2->c1;
                    const Cell* single = nullptr;
                    // After this test either `single` is set or the partners share a box, so the
                    // ChainEnd built below never lacks both a cell and a box.
                    if (w->c1 == end.box() && (f1->c1 == w->c1 || f2->c1 == w->c1))
                        single = f1->c1 == w->c1 ? f2 : f1;
                    else if (!oneBox)
                        continue;
                    tries.set(*f1);
                    tries.set(*f2);
                    appendId(chain, f1->a0);
                    appendId(chain, f2->a0);
                    for (int id : unitCells(kind, w->unit(kind)))
                        if (t.byId(id).has(d)) t.byId(id).c6 = digits(d);
                    // Only a single cell is judged; a group end merely carries the chain on.
                    if (single) judge(*single, f1->a0, false);
                    next(L, oneBox ? ChainEnd{nullptr, f1->c1} : ChainEnd{single, 0});
                } else {
                    continue;
                }
                // Drops the partner ids but keeps w's two characters for the next kind. The
                // branches that `continue` have appended nothing, so they need no trimming.
                chain.resize(len + 2);
            }
            chain.resize(len);
        }
    }
};

}  // namespace

void 程序99(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(99, "", "区块节点", "ATC With Locked Candidates ", 1, 0, 1, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    // `marks` is left to its default initialiser, which binds it to the same table `t`.
    GroupedXChain search{t, v, 0, {}};
    TryMark pairMark(t, B(7));  // the start pair, set through eachOrientation only
    forEachLinePair(
        t, [&](int) { clearLabels(t); }, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            // The digit must be in place before level() runs, as every scan and judge there reads
            // it.
            search.d = d;
            return eachOrientation(v, pairMark, d, a, b, search.chain, [&](Cell&, Cell& second) {
                clearLabels(t);
                // next() clears the tried marks of levels 2 to 4 only, so those of level 1 are
                // reset here for each start.
                search.marks.tried[1].clear();
                search.level(1, ChainEnd{&second, 0});
                return false;
            });
        });
    // Removes the marks and labels of the last chain, so that none of them stay on the table after
    // the run.
    for (Cell& c : t.rec) {
        for (int k = 4; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序99, Args::None);
