// AIC with digit switches: a conjugate pair of d1 in a row or column, then at every chain
// cell a switch to another digit along that digit's conjugate link. Ends from the fourth
// cell on are judged, and extended by one bivalue cell when that gives nothing.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Partner marks of levels 1..4.
constexpr Mark kPartner[5] = {{}, B(6), B(5), B(4), B(3)};

struct Aic {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The partner marks of levels 1..4, each written by its level only.
    TryMark partners[4] = {{t, kPartner[1]}, {t, kPartner[2]}, {t, kPartner[3]}, {t, kPartner[4]}};

    bool excluded(const Cell& c, int L) const {
        if (c.b[7]) return true;
        for (int l = 1; l < L; ++l)
            if (kPartner[l].of(c)) return true;
        return false;
    }

    // Switch step of level L from E, entered on e.
    bool level(int L, Cell& E, int e) {
        return switchStep(
            t, v, chain, E, e, partners[L - 1], L + 1, [&](const Cell& c) { return excluded(c, L); },
            [&](Cell& p, int x) {
                if (L > 1) {
                    v.beginEnd(p, x, chain);
                    if (judgeEnd(t, v, kLoopCheck | kSameCheck | kCrossCheck | kExtend)) return true;
                }
                return L < 4 && level(L + 1, p, x);
            });
    }
};

}  // namespace

void 程序46(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(46, "111111", "异数强弱链", "AIC Type/Loops", 1, 2, 0, -1);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    Aic search{t, v, {}};
    TryMark pairMark(t, B(7));  // the start pair, set through eachOrientation only
    const bool stopped = forEachLinePair(
        t, [&](int) { clearLabels(t); }, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            return eachOrientation(v, pairMark, d, a, b, search.chain, [&](Cell& start, Cell& second) {
                start.c6 = second.c6 = digits(d);
                return search.level(1, second, d);
            });
        });
    if (stopped) return;
    for (Cell& c : t.rec) {
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
        for (int k = 1; k <= 5; ++k) c.g[k] = 0;
    }
}

REGISTER_PROGRAM(程序46, Args::None);
