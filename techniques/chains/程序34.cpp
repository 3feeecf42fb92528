// X-Chain: one digit, a conjugate pair in a row or column, then up to four more conjugate
// links (column, row, box), each reached through a weak link.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

constexpr Mark kTried[5] = {{}, B(6), B(5), B(4), B(3)};
constexpr Mark kPartner[5] = {{}, G(1), G(2), G(3), G(4)};

struct XChain {
    CellTable& t;
    ChainVars& v;
    int d = 0;
    std::string chain;

    bool excluded(const Cell& c, int L) const {
        if (c.b[7]) return true;
        for (int l = 1; l <= L; ++l)
            if (kTried[l].of(c)) return true;
        for (int l = 1; l < L; ++l)
            if (kPartner[l].of(c)) return true;
        return false;
    }

    bool level(int L, const Cell& end) {
        while (Cell* w = t.first([&](const Cell& c) { return c.has(d) && sees(c, end) && !excluded(c, L); })) {
            kTried[L].of(*w) = 1;
            const size_t len = chain.size();
            chain += idText(w->a0);
            const UnitCounts counts(t, *w, d);
            for (int kind : kLinkKinds) {
                clearMark(t, kPartner[L]);
                if (counts[kind] != 2) continue;
                Cell* p = firstInUnit(t, kind, w->unit(kind),
                                      [&](const Cell& c) { return c.has(d) && !excluded(c, L); });
                if (!p) continue;
                kPartner[L].of(*p) = 1;
                const size_t withW = chain.size();
                chain += idText(p->a0);
                v.beginEnd(*p, d, chain);
                if (judgeEnd(t, v, kLoopCheck | kSameCheck)) return true;
                if (L < 4) {
                    clearMark(t, kTried[L + 1]);
                    if (level(L + 1, *p)) return true;
                }
                chain.resize(withW);
            }
            chain.resize(len);
        }
        return false;
    }
};

}  // namespace

void 程序34(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(34, "", "同数标准链", "英文名:X-Chain  ", 1, 0, 1, 0);
    ctx.vc40 = 1;
    XChain search{t, v, 0, {}};
    const bool stopped = forEachLinePair(
        t, [&](int) { clearLabels(t); }, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            clearMark(t, B(7));
            search.d = d;
            for (auto [start, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
                v.setStart(*start, d);
                start->b[7] = second->b[7] = 1;
                search.chain = idText(start->a0) + idText(second->a0);
                clearMark(t, B(6));
                if (search.level(1, *second)) return true;
            }
            return false;
        });
    if (stopped) return;
    for (Cell& c : t.rec) {
        for (int k = 4; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序34, Args::None);
