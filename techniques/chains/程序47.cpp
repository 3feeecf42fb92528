// W-Wing chain: from a bivalue head H {p, q}, a weak link on one digit y to a cell W that
// sees H, W's conjugate partner X on y, then up to three digit switches. Ends are judged
// and extended by one bivalue cell when that gives nothing (which covers the W-Wing).

#include "core/cell_extract.h"
#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Partner marks of X and of the three switch levels after it.
constexpr Mark kPartner[5] = {B(5), B(4), B(3), G(1), {}};
constexpr unsigned kAllSteps = kLoopCheck | kSameCheck | kCrossCheck | kExtend;

struct WWingChain {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The partner marks of switch levels 0..2, each written by its level only.
    TryMark partners[3] = {{t, kPartner[1]}, {t, kPartner[2]}, {t, kPartner[3]}};
    // The marks of the weak-link cell W and of X, each written through its try mark only.
    TryMark wMark{t, B(6)}, xMark{t, kPartner[0]};
    // The head's mark b7, written through it only.
    TryMark headMark{t, B(7)};

    // Switch level L (0 = from X, 1 = from Y, 2 = from Z) from E entered on e.
    bool level(int L, Cell& E, int e) {
        auto excluded = [&](const Cell& c) {
            if (c.b[7] || c.b[6]) return true;
            for (int l = 0; l <= L; ++l)
                if (kPartner[l].of(c)) return true;
            return false;
        };
        return switchStep(t, v, chain, E, e, partners[L], L + 3, excluded, [&](Cell& p, int x) {
            v.beginEnd(p, x, chain);
            if (judgeEnd(t, v, kAllSteps)) return true;
            return L < 2 && level(L + 1, p, x);
        });
    }

    // One orientation: leave the head H on y.
    bool orientation(Cell& h, int y) {
        wMark.clear();
        while (Cell* w = firstOf(t, peersHolding(t, h.a0, y), [&](const Cell& c) { return c.has(y) && !c.b[7] && !c.b[6]; })) {
            wMark.set(*w);
            setLabel(w->c6, y);
            setIds(chain, {h.a0, w->a0});
            const UnitCounts counts(t, *w, y);
            for (int kind : kLinkKinds) {
                xMark.clear();
                if (counts[kind] != 2) continue;
                Cell* x = firstInUnit(t, kind, w->unit(kind), [&](const Cell& c) {
                    return c.has(y) && &c != w && !c.b[7] && !c.b[6];
                });
                if (!x) continue;
                xMark.set(*x);
                setLabel(x->c6, y);
                setLabel(w->c6, y, y);
                setIds(chain, {h.a0, w->a0, x->a0});
                v.beginEnd(*x, y, chain);
                if (judgeEnd(t, v, kAllSteps)) return true;
                if (level(0, *x, y)) return true;
                setIds(chain, {h.a0, w->a0});
            }
        }
        return false;
    }
};

}  // namespace

void 程序47(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(47, "2-1111", "首尾数对匹配法", "W-Wing/AIC Type 1 ", 2, 3, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    WWingChain search{t, v, {}};
    for (const Cell& entry : ctx.ty1) {
        search.headMark.clear();
        clearLabels(t);
        Cell& h = t.byId(entry.a0);
        if (h.b[0] != 7) continue;  // left with one candidate by an earlier extension deduction
        const int p = otherDigit(h, 0);
        const int q = otherDigit(h, p);
        search.headMark.set(h);
        setLabel(h.c6, q, p);
        for (auto [start, exit] : {std::pair{q, p}, std::pair{p, q}}) {
            v.setStart(h, start);
            v.af[2] = exit;
            if (search.orientation(h, exit)) return;
        }
    }
    for (Cell& c : t.rec) {
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
        for (int k = 1; k <= 5; ++k) c.g[k] = 0;
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序47, Args::None);
