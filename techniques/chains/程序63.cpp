// WXYZ- and VWXYZ-Wing: three or four bivalue pincers sharing x, and a pivot holding
// their other digits, with x (type 1) or without it (type 2).

#include "core/cell_extract.h"
#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

struct Titles {
    const char* cn;
    const char* en;
};
// Index 0 is the title for a pivot that holds x, index 1 for one that lacks it; `type` in 程序63
// takes the same two values.
constexpr Titles kFour[2] = {{"  普通四分支匹配法", "英文名： WXYZ-Wing 1"}, {"折点残缺四分支匹配法", "英文名： WXYZ-Wing 2"}};
constexpr Titles kFive[2] = {{"  普通五分支匹配法", "英文名： VWXYZ-Wing 1"}, {"折点残缺五分支匹配法", "英文名： VWXYZ-Wing 2"}};

bool holdsAll(const Cell& c, std::initializer_list<int> digits) {
    for (int d : digits)
        if (!c.has(d)) return false;
    return true;
}

// The first cell in cell order with exactly `count` candidates holding `digits` and
// seeing every pincer (so one of the first pincer's peers).
Cell* firstPivot(CellTable& t, int count, std::initializer_list<int> digits, std::initializer_list<const Cell*> pincers) {
    // The list must not be empty, because its first pincer is dereferenced without a test.
    return chains::firstOf(t, chains::peerRecords((*pincers.begin())->a0), [&](const Cell& c) {
        // The digits passed are distinct, so holding all of them with exactly `count` candidates
        // leaves room for no other. With 4 and {1, 2, 3, 4}, a cell 1-2-3-4-5 fails on the count
        // and a cell 1-2-3-5 on the digits.
        return c.candidateCount() == count && holdsAll(c, digits) && wing::seesAll(c, pincers);
    });
}

}  // namespace

// If no pincer were x, they would use up the pivot's other digits. With x = 1 and pincers {1,2},
// {1,3}, {1,4}, a pivot {2,3,4} would be left empty and a pivot {1,2,3,4} would have to be 1. So 1
// stands in one of the pattern's cells that hold it, and a cell seeing all of those cannot be 1.
void 程序63(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    std::vector<Cell>& ex = ctx.ty1;
    wing::eachPincerPair(
        ex, [](const Cell&, const Cell& q2, int x, int y) { return q2.has(x) && !q2.has(y); },
        [&](const Cell& p, const Cell& q2, int x, int y) {
            const int z = wing::otherDigit(q2, x);
            // b[5] records the third pincers already tried with the current pair, so it restarts
            // for each pair.
            for (Cell& e : ex) e.b[5] = 0;
            for (Cell& q3 : ex) {
                // Refusing y and z keeps w different from both, so the pivot has to cover four
                // distinct digits.
                if (q3.b[7] != 0 || q3.b[6] != 0 || q3.b[5] != 0 || !q3.has(x) || q3.has(y) || q3.has(z)) continue;
                q3.b[5] = 1;
                const int w = wing::otherDigit(q3, x);
                // The extract holds its own Cell objects; marks and removals must go to the
                // table's records, found again by id.
                Cell& p1 = t.byId(p.a0);
                Cell& p2 = t.byId(q2.a0);
                Cell& p3 = t.byId(q3.a0);

                t.openAfresh();
                int type = 0;
                Cell* pivot = firstPivot(t, 4, {x, y, z, w}, {&p1, &p2, &p3});
                if (!pivot && (pivot = firstPivot(t, 3, {y, z, w}, {&p1, &p2, &p3}))) type = 1;
                if (pivot) {
                    wing::clearMark(t, 7);
                    p1.b[7] = p2.b[7] = p3.b[7] = pivot->b[7] = 1;
                    // A pivot without x says nothing about x, so type 1 leaves it out of the
                    // second list.
                    if (type == 0)
                        wing::wingRemoval(t, ctx.vc40, x, 7, {&p1, &p2, &p3, pivot}, {&p1, &p2, &p3, pivot},
                                          kFour[0].cn, kFour[0].en);
                    else
                        wing::wingRemoval(t, ctx.vc40, x, 7, {&p1, &p2, &p3, pivot}, {&p1, &p2, &p3},
                                          kFour[1].cn, kFour[1].en);
                }

                const Cell* q4 = nullptr;
                // The current q3 already carries b[5], so neither it nor an earlier third pincer
                // can return as the fourth.
                for (const Cell& e : ex)
                    if (e.b[7] == 0 && e.b[6] == 0 && e.b[5] == 0 && e.has(x) && !e.has(y) && !e.has(z) &&
                        !e.has(w)) {
                        q4 = &e;
                        break;
                    }
                if (!q4) continue;
                const int v = wing::otherDigit(*q4, x);
                Cell& p4 = t.byId(q4->a0);
                t.openAfresh();
                // The four-branch step may have left 1 here, which would pick the wrong title and
                // cell list.
                type = 0;
                pivot = firstPivot(t, 5, {x, y, z, w, v}, {&p1, &p2, &p3, &p4});
                if (!pivot && (pivot = firstPivot(t, 4, {y, z, w, v}, {&p1, &p2, &p3, &p4}))) type = 1;
                if (!pivot) continue;
                wing::clearMark(t, 7);
                p1.b[7] = p2.b[7] = p3.b[7] = p4.b[7] = pivot->b[7] = 1;
                if (type == 0)
                    wing::wingRemoval(t, ctx.vc40, x, 7, {&p1, &p2, &p3, &p4, pivot}, {&p1, &p2, &p3, &p4, pivot},
                                      kFive[0].cn, kFive[0].en);
                else
                    wing::wingRemoval(t, ctx.vc40, x, 7, {&p1, &p2, &p3, &p4, pivot}, {&p1, &p2, &p3, &p4},
                                      kFive[1].cn, kFive[1].en);
            }
        });
    ctx.ty1.clear();
    t.openAfresh();
}

REGISTER_PROGRAM(程序63, Args::None);
