// Split-Wing: a conjugate pair of d1, a bivalue cell B {d1, d2} that sees the second pair
// cell, any cell W holding d2 that sees B, W's conjugate partner S on d2, then up to two
// digit switches. Every end from S on is judged; nothing is extended.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

constexpr unsigned kSteps = kLoopCheck | kSameCheck | kCrossCheck;

struct SplitWing {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The partner marks of the two switches, each written by its switch only.
    TryMark tMark{t, B(3)}, uMark{t, G(1)};
    // The marks of B, W and S, each written through its try mark only.
    TryMark bMark{t, B(6)}, wMark{t, B(5)}, sMark{t, B(4)};

    static bool excludedW(const Cell& c) { return c.b[7] || c.b[6] || c.b[5]; }

    bool judge(Cell& end, int digit) {
        v.beginEnd(end, digit, chain);
        return judgeEnd(t, v, kSteps);
    }

    // From S, entered on d2: T, then from T the last cell U.
    bool fromS(Cell& s, int d2) {
        auto exclT = [](const Cell& c) { return excludedW(c) || c.b[4]; };
        return switchStep(t, v, chain, s, d2, tMark, 3, exclT, [&](Cell& tt, int x) {
            if (judge(tt, x)) return true;
            auto exclU = [](const Cell& c) { return excludedW(c) || c.b[4] || c.b[3]; };
            return switchStep(t, v, chain, tt, x, uMark, 4, exclU, [&](Cell& u, int y) { return judge(u, y); });
        });
    }

    bool orientation(Cell& second, int d1) {
        bMark.clear();
        while (Cell* b = firstOf(t, bivaluePeersHolding(t, second.a0, d1), [&](const Cell& c) {
                   return c.b[0] == 7 && c.has(d1) && !c.b[7] && !c.b[6];
               })) {
            const int d2 = otherDigit(*b, d1);
            v.af[2] = d2;
            bMark.set(*b);
            setLabel(b->c6, d1, d2);
            const std::string upToB = chain.substr(0, 4) + idText(b->a0);
            wMark.clear();
            while (Cell* w = firstOf(t, peersHolding(t, b->a0, d2), [&](const Cell& c) { return c.has(d2) && !excludedW(c); })) {
                wMark.set(*w);
                setLabel(w->c6, d2);
                const UnitCounts counts(t, *w, d2);
                for (int kind : kLinkKinds) {
                    sMark.clear();
                    if (counts[kind] != 2) continue;
                    Cell* s = firstInUnit(t, kind, w->unit(kind),
                                          [&](const Cell& c) { return c.has(d2) && !excludedW(c); });
                    if (!s) continue;
                    sMark.set(*s);
                    setLabel(s->c6, d2);
                    chain = upToB;
                    appendId(chain, w->a0);
                    appendId(chain, s->a0);
                    if (judge(*s, d2)) return true;
                    if (fromS(*s, d2)) return true;
                }
            }
            chain = chain.substr(0, 4);
        }
        return false;
    }
};

}  // namespace

void 程序48(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(48, "1-2-111", "分裂匹配法", "英文名：Split-Wing ", 4, 5, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    SplitWing search{t, v, {}};
    TryMark pairMark(t, B(7));  // the start pair, set through eachOrientation only
    const bool stopped = forEachLinePair(
        t, [&](int) { clearLabels(t); }, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            return eachOrientation(v, pairMark, d, a, b, search.chain, [&](Cell& start, Cell& second) {
                start.c6 = second.c6 = digits(d);
                return search.orientation(second, d);
            });
        });
    if (stopped) return;
    for (Cell& c : t.rec) {
        for (int k = 4; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序48, Args::None);
