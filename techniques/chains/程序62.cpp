// XYZ-Wing: two bivalue pincers {x,y}, {x,z} and a pivot {x,y,z} seeing both; stage 2
// takes a pivot {y,z,w} with a third cell {x,w,t} whose t-cells share one unit.

#include "core/cell_extract.h"
#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

constexpr const char* kStage1Cn = "  普通三分支匹配法";
constexpr const char* kStage1En = "英文名： XYZ-Wing 1";
constexpr const char* kStage2Cn = "  饱和分支匹配法";
constexpr const char* kStage2En = "英文名： VWXYZ-Wing 3";

// The first three pattern cells in cell order that hold d lie in one unit.
bool tCellsAligned(std::initializer_list<const Cell*> pattern, int d) {
    const Cell* found[3];
    int k = 0;
    for (int rec = 0; rec < 81 && k < 3; ++rec)
        for (const Cell* p : pattern)
            if (recordOf(p->a0) == rec && p->has(d)) found[k++] = p;
    if (k < 3) return false;
    auto same = [&](int kind) {
        return found[0]->unit(kind) == found[1]->unit(kind) && found[1]->unit(kind) == found[2]->unit(kind);
    };
    return same(1) || same(2) || same(3);
}

// The marks b5 (pivots), b4 (third cells) and b7 (the stage-2 pattern) of one run, each
// written through its try mark only.
struct Marks {
    chains::TryMark pivot, third, pattern;
    explicit Marks(CellTable& t) : pivot(t, chains::B(5)), third(t, chains::B(4)), pattern(t, chains::B(7)) {}
};

// A pivot sees both pincers, a third cell sees the pivot: they are among the peers of p1
// and of the pivot.
void secondPincer(RunContext& ctx, Marks& marks, Cell& p1, Cell& p2, int x, int y, int z) {
    CellTable& t = ctx.表13;
    t.openAfresh();
    marks.pivot.clear();

    wing::eachUnmarkedIn(
        t, chains::peerRecords(p1.a0), marks.pivot,
        [&](const Cell& c) {
            return c.b[0] == 6 && c.has(x) && c.has(y) && c.has(z) && sees(c, p1) && sees(c, p2);
        },
        [&](Cell& pivot) {
            wing::clearMark(t, 8);
            p1.b[8] = p2.b[8] = pivot.b[8] = 1;
            wing::wingRemoval(t, ctx.vc40, x, 8, {&p1, &p2, &pivot}, {&p1, &p2, &pivot}, kStage1Cn, kStage1En);
            return true;
        });

    wing::eachUnmarkedIn(
        t, chains::peerRecords(p1.a0), marks.pivot,
        [&](const Cell& c) {
            return c.b[0] == 6 && !c.has(x) && c.has(y) && c.has(z) && sees(c, p1) && sees(c, p2);
        },
        [&](Cell& pivot) {
            int w = 0;
            for (int d = 1; d <= 9; ++d)
                if (pivot.has(d) && d != y && d != z) w = d;
            marks.third.clear();
            wing::eachUnmarkedIn(
                t, chains::peerRecords(pivot.a0), marks.third,
                [&](const Cell& c) {
                    return c.b[0] == 6 && c.b[5] == 0 && c.has(w) && c.has(x) && (c.has(y) || c.has(z)) &&
                           sees(c, pivot);
                },
                [&](Cell& third) {
                    marks.pattern.clear();
                    for (Cell* c : {&p1, &p2, &pivot, &third}) marks.pattern.set(*c);
                    if (tCellsAligned({&p1, &p2, &pivot, &third}, y) || tCellsAligned({&p1, &p2, &pivot, &third}, z))
                        wing::wingRemoval(t, ctx.vc40, x, 7, {&p1, &p2, &pivot, &third}, {&p1, &p2, &third}, kStage2Cn,
                                          kStage2En);
                    return true;
                });
            return true;
        });
}

}  // namespace

void 程序62(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    Marks marks(t);
    wing::eachPincerPair(
        ctx.ty1, [](const Cell&, const Cell& q, int x, int y) { return q.has(x) && !q.has(y); },
        [&](const Cell& p, const Cell& q, int x, int y) {
            secondPincer(ctx, marks, t.byId(p.a0), t.byId(q.a0), x, y, wing::otherDigit(q, x));
        });
    ctx.ty1.clear();
    t.openAfresh();
}

REGISTER_PROGRAM(程序62, Args::None);
