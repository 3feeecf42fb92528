// XY-Chain: chains of bivalue cells, two to nine cells long, from every start cell of the
// bivalue extract taken at the start of the run.

#include "core/cell_extract.h"
#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Tried marks of chain levels 2..9.
constexpr Mark kLevelMark[10] = {{}, {}, B(6), B(5), B(4), B(3), B(2), G(1), G(2), G(3)};

struct XYChain {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The tried marks of levels 2..9, each written through its try mark only.
    TryMark levels[10] = {{t, B(6)}, {t, B(6)}, {t, kLevelMark[2]}, {t, kLevelMark[3]}, {t, kLevelMark[4]},
                          {t, kLevelMark[5]}, {t, kLevelMark[6]}, {t, kLevelMark[7]}, {t, kLevelMark[8]}, {t, kLevelMark[9]}};

    bool barred(const Cell& c, int level) const {
        if (c.b[7]) return true;
        for (int l = 2; l <= level; ++l)
            if (kLevelMark[l].of(c)) return true;
        return false;
    }

    // Level L from the cell of level L-1 (a bivalue peer of it); true = single-candidate stop.
    bool level(int L, const Cell& prev) {
        const int d = v.af[L];
        while (Cell* c = firstOf(t, bivaluePeersHolding(t, prev.a0, d), [&](const Cell& x) {
                   return x.has(d) && x.b[0] == 7 && !barred(x, L) && sees(x, prev);
               })) {
            levels[L].set(*c);
            const size_t len = chain.size();
            appendId(chain, c->a0);
            const int end = otherDigit(*c, d);
            v.af[L + 1] = end;
            v.beginEnd(*c, end, chain);
            if (judgeEnd(t, v, kLoopCheck | kSameCheck)) return true;
            if (L < 9) {
                levels[L + 1].clear();
                if (level(L + 1, *c)) return true;
            }
            chain.resize(len);
        }
        return false;
    }
};

}  // namespace

void 程序32(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(32, "222222222", "双值格链", "英文名：XY-Chain ", 1, 0, 1, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    XYChain search{t, v, {}};
    for (const Cell& entry : ctx.ty1) {
        Cell& start = t.byId(entry.a0);
        start.b[7] = 1;
        if (start.b[0] != 7) continue;
        const int low = otherDigit(start, 0);
        const int high = otherDigit(start, low);
        for (auto [first, second] : {std::pair{high, low}, std::pair{low, high}}) {
            v.setStart(start, first);
            v.af[2] = second;
            search.chain = idText(start.a0);
            search.levels[2].clear();
            if (search.level(2, start)) return;
        }
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序32, Args::None);
