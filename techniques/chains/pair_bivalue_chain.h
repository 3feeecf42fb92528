#pragma once
// The frame that M-Wing and Hybrid-Wing share: a conjugate pair of d1 in a row or column,
// each member's own way out of the pair, then a chain of bivalue cells, each judged.

#include "techniques/chains/chain_search.h"

namespace chains {

class PairBivalueChain {
public:
    // Marks of chain positions 3..9.
    static constexpr Mark kPosition[10] = {{}, {}, {}, B(6), B(5), B(4), B(3), G(1), G(2), G(3)};

    PairBivalueChain(CellTable& t, ChainVars& v, int longest)
        : t_(t), v_(v), longest_(longest),
          positions_{{t, kPosition[3]}, {t, kPosition[3]}, {t, kPosition[3]}, {t, kPosition[3]}, {t, kPosition[4]},
                     {t, kPosition[5]}, {t, kPosition[6]}, {t, kPosition[7]}, {t, kPosition[8]}, {t, kPosition[9]}} {}

    // Clears the mark of position k (3..9), which only the chain's cells at k carry.
    void clearPosition(int k) { positions_[k].clear(); }

    // Runs both passes; leaveTheChain(second, d1) is the member's way out of the pair.
    template <class Leave>
    void run(Leave&& leave) {
        forEachLinePair(
            t_,
            [&](int) {
                for (Cell& c : t_.rec) {
                    c.b[6] = 0;
                    c.c6.clear();
                }
            },
            noLineSkipped,
            [&](int d, Cell& a, Cell& b) {
                return eachOrientation(v_, pairMark_, d, a, b, chain, [&](Cell& start, Cell& second) {
                    v_.cv14 = second.a0;
                    start.c6 = second.c6 = digits(d);
                    return leave(second, d);
                });
            });
    }

    // Position k of the chain: each unbarred bivalue cell holding `carry` that sees the
    // previous cell, judged, then continued. True = single-candidate stop.
    bool tail(int k, const Cell& prev, int carry) {
        while (Cell* c = firstOf(t_, bivaluePeersHolding(t_, prev.a0, carry), [&](const Cell& x) {
                   return x.b[0] == 7 && x.has(carry) && !barred(x, k);
               })) {
            positions_[k].set(*c);
            const int passed = otherDigit(*c, carry);
            v_.af[k - 1] = passed;
            setLabel(c->c6, carry, passed);
            const size_t len = chain.size();
            appendId(chain, c->a0);
            v_.beginEnd(*c, passed, chain);
            if (judgeEnd(t_, v_, kLoopCheck | kSameCheck | kCrossCheck)) return true;
            if (k < longest_ && k < 9) {  // positions end at 9
                clearPosition(k + 1);
                if (tail(k + 1, *c, passed)) return true;
            }
            chain.resize(len);
        }
        return false;
    }

    std::string chain;

private:
    bool barred(const Cell& c, int k) const {
        if (c.b[7]) return true;
        for (int p = 3; p <= k; ++p)
            if (kPosition[p].of(c)) return true;
        return false;
    }

    CellTable& t_;
    ChainVars& v_;
    int longest_;
    TryMark positions_[10];  // 3..9: each position's mark, set through it only
    TryMark pairMark_{t_, B(7)};  // the start pair, set through eachOrientation only
};

}  // namespace chains
