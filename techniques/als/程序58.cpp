// ALS chain with in-cell switches: A-Z = B-X, B-W = C-Y, C-V = D-Z, where B and C are
// single cells that end two relations each. Z goes from the cells that see both outer ends.

#include "techniques/als/als_chain.h"

namespace {

struct Chain {
    const Relation &r1, &r2, &r3;
    End a, b, bw, c, cv, d;
};

bool record(RunContext& ctx, ChainLabels& labels, const Chain& ch) {
    const int z = ch.a.digit;
    ChainRecord rec(ctx.表13, labels);
    rec.add(ch.r1);
    rec.add(ch.r2);
    rec.add(ch.r3);
    rec.clearLabels();
    rec.label(ch.a.cell, {z});
    rec.label(ch.b.cell, {ch.b.digit, ch.bw.digit});
    rec.label(ch.c.cell, {ch.c.digit, ch.cv.digit});
    rec.label(ch.d.cell, {z});
    rec.appendToFirst(ch.r1, ch.a.cell, z);
    rec.appendToFirst(ch.r1, ch.b.cell, ch.b.digit);
    rec.appendToFirst(ch.r2, ch.c.cell, ch.c.digit);
    rec.appendToFirst(ch.r3, ch.d.cell, z);
    rec.removeFrom(ch.a.seen() & ch.d.seen(), z);
    return rec.close();
}

// The relations of the cell's row, column and box in which it is a single-cell end with a
// digit other than `not`; next(end, r) returns true to stop.
template <class Next>
bool switchesAt(const 表11& t, int cell, int notDigit, Next&& next) {
    for (int kind : {2, 3, 1}) {
        const int un = unitOfRecord(cell, kind);
        for (int k = 1; k <= t.usedSlots(kind, un); ++k) {
            const int dg = t.digit(cell, kind, k);
            if (dg == 0 || dg == notDigit || t.type(cell, kind, k) != 5) continue;
            const Relation& r = t.relation(kind, un, k);
            if (next(endOf(t, r, cell), r)) return true;
        }
    }
    return false;
}

}  // namespace

void 程序58(RunContext& ctx) {
    beginChainRun(ctx, true);
    const 表11& t = 程序002(ctx);
    ChainLabels labels;
    walkFirstRelations(t, [&](const Relation& r1, const End& a, const End& b) {
        if (b.type != 5) return false;  // B switches digits only as a single cell
        CellSet r1Only = r1.memberSet;
        r1Only.reset(b.cell);
        const CellSet seenB = b.seen();
        return switchesAt(t, b.cell, b.digit, [&](const End& bw, const Relation& r2) {
            if ((r2.memberSet & r1Only).any()) return false;
            const int c = farEnd(t, r2, bw.digit, r1.memberSet | ~seenB);
            if (c < 0 || t.type(c, r2.kind, r2.slot) != 5) return false;  // so must C
            const End ce = endOf(t, r2, c);
            const CellSet earlier = r1.memberSet | r2.memberSet;
            CellSet others = earlier;
            others.reset(c);
            const CellSet seenC = ce.seen();
            return switchesAt(t, c, ce.digit, [&](const End& cv, const Relation& r3) {
                const int d = farEnd(t, r3, cv.digit, earlier | ~seenC);
                if (d < 0 || (r3.memberSet & others).any() || t.digit(d, r3.kind, r3.slot) != a.digit) return false;
                return record(ctx, labels, Chain{r1, r2, r3, a, b, bw, ce, cv, endOf(t, r3, d)});
            });
        });
    });
    endChainRun(ctx);
}

REGISTER_PROGRAM(程序58, Args::None);
