// ALS chain of three relations: A-Z = B-X, N1-X = C-Y, N2-Y = D-Z. Z goes from the cells
// that see both outer ends; when the outer ends see each other the chain is a loop and
// every link digit goes from the unit its two cells share.

#include "techniques/als/als_chain.h"

namespace {

struct Chain {
    const Relation &r1, &r2, &r3;
    End a, b, n1, c, n2, d;
};

bool record(RunContext& ctx, ChainLabels& labels, const 表11& t, const Chain& ch) {
    const int z = ch.a.digit, x = ch.b.digit, y = ch.c.digit;
    ChainRecord rec(ctx.表13, labels);
    rec.add(ch.r1);
    rec.add(ch.r2);
    rec.add(ch.r3);
    rec.clearLabels();
    rec.label(ch.a.cell, {z});
    rec.label(ch.b.cell, {x});
    rec.label(ch.n1.cell, {x});
    rec.label(ch.c.cell, {y});
    rec.label(ch.n2.cell, {y});
    rec.label(ch.d.cell, {z});
    rec.appendToFirst(ch.r1, ch.a.cell, z);
    rec.appendToFirst(ch.r1, ch.b.cell, x);
    rec.appendToFirst(ch.r2, ch.n1.cell, x);
    rec.appendToFirst(ch.r2, ch.c.cell, y);
    rec.appendToFirst(ch.r3, ch.n2.cell, y);
    rec.appendToFirst(ch.r3, ch.d.cell, z);

    if (closesLoop(t, ch.r1, ch.a, ch.r3, ch.d)) {
        removeLinkDigit(rec, t, ch.r1, ch.b, ch.r2, ch.n1);
        removeLinkDigit(rec, t, ch.r2, ch.c, ch.r3, ch.n2);
        removeLinkDigit(rec, t, ch.r1, ch.a, ch.r3, ch.d);
    } else {
        rec.removeFrom(ch.a.seen() & ch.d.seen(), z);
    }
    return rec.close();
}

}  // namespace

void 程序36(RunContext& ctx) {
    beginChainRun(ctx, true);
    const 表11& t = 程序002(ctx);
    ChainLabels labels;
    walkFirstRelations(t, [&](const Relation& r1, const End& a, const End& b) {
        CellSet takenN1;
        return linkFrom(t, b, r1.memberSet, CellSet{}, takenN1, [&](const End& n1, const Relation& r2, const End& c) {
            CellSet takenN2;
            return linkFrom(t, c, r1.memberSet | r2.memberSet, takenN1, takenN2,
                            [&](const End& n2, const Relation& r3, const End& d) {
                                if (d.digit != a.digit) return false;
                                return record(ctx, labels, t, Chain{r1, r2, r3, a, b, n1, c, n2, d});
                            },
                            1u << a.digit);
        });
    });
    endChainRun(ctx);
}

REGISTER_PROGRAM(程序36, Args::None);
