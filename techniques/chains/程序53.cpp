// Local-Wing: a conjugate pair of d1, a weak link on d1 from the second pair cell to X1,
// X1's conjugate partner Y1 on d1, then two digit switches. The ends after the switches
// are judged and extended by one bivalue cell when that gives nothing.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

constexpr unsigned kAllSteps = kLoopCheck | kSameCheck | kCrossCheck | kExtend;

struct LocalWing {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The partner marks of the two switches, each written by its switch only.
    TryMark zMark{t, B(4)}, vMark{t, B(3)};
    // The marks of X1 and Y1, each written through its try mark only.
    TryMark x1Mark{t, B(6)}, y1Mark{t, B(5)};

    bool judge(Cell& end, int digit) {
        v.beginEnd(end, digit, chain);
        return judgeEnd(t, v, kAllSteps);
    }

    // Z from Y1 (entered on d1), then V from Z.
    bool fromY1(Cell& y1, int d1) {
        auto exclZ = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5]; };
        return switchStep(t, v, chain, y1, d1, zMark, 2, exclZ, [&](Cell& z, int x) {
            if (judge(z, x)) return true;
            auto exclV = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5] || c.b[4]; };
            return switchStep(t, v, chain, z, x, vMark, 3, exclV, [&](Cell& end, int y) { return judge(end, y); });
        });
    }

    bool orientation(Cell& second, int d1) {
        const std::string pair = chain;
        x1Mark.clear();
        while (Cell* x1 = firstOf(t, peersHolding(t, second.a0, d1),
                                       [&](const Cell& c) { return c.has(d1) && !c.b[7] && !c.b[6]; })) {
            x1Mark.set(*x1);
            setLabel(x1->c6, d1);
            const UnitCounts counts(t, *x1, d1);
            for (int kind : kLinkKinds) {
                y1Mark.clear();
                if (counts[kind] != 2) continue;
                Cell* y1 = firstInUnit(t, kind, x1->unit(kind),
                                       [&](const Cell& c) { return c.has(d1) && !c.b[7] && !c.b[6]; });
                if (!y1) continue;
                y1Mark.set(*y1);
                setLabel(y1->c6, d1);
                chain = pair;
                appendId(chain, x1->a0);
                appendId(chain, y1->a0);
                if (fromY1(*y1, d1)) return true;
            }
        }
        chain = pair;
        return false;
    }
};

}  // namespace

void 程序53(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(53, "1-111", "拐角匹配法", "英文名：Local-Wing ", 3, 4, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    LocalWing search{t, v, {}};
    TryMark pairMark(t, B(7));  // the start pair, set through eachOrientation only
    forEachLinePair(
        t, [](int) {}, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            return eachOrientation(v, pairMark, d, a, b, search.chain, [&](Cell& start, Cell& second) {
                start.c6 = second.c6 = digits(d);
                return search.orientation(second, d);
            });
        });
}

REGISTER_PROGRAM(程序53, Args::None);
