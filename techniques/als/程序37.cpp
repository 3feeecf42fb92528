// ALS chain of three relations through a bivalue cell: A-Z = B-X, N1-X = C-Y, then a
// bivalue cell Q {Y, W} that sees C's node, then N2-W = D-Z with N2 sharing a unit with Q.

#include "techniques/als/als_chain.h"

namespace {

// Carries one complete chain from the search to record. The relations are references and must
// outlive it, while the ends are copies; q is the bivalue cell between c and n2, and w is the
// digit it hands on to r3.
struct Chain {
    const Relation &r1, &r2, &r3;
    End a, b, n1, c;
    int q, w;
    End n2, d;
};

bool record(RunContext& ctx, ChainLabels& labels, const 表11& t, const Chain& ch) {
    const int z = ch.a.digit, x = ch.b.digit, y = ch.c.digit, w = ch.w;
    ChainRecord rec(ctx.表13, labels);
    rec.add(ch.r1);
    rec.add(ch.r2);
    rec.add(ch.q);
    rec.add(ch.r3);
    rec.clearLabels();
    rec.label(ch.a.cell, {z});
    rec.label(ch.b.cell, {x});
    rec.label(ch.n1.cell, {x});
    rec.label(ch.c.cell, {y});
    rec.label(ch.q, {y, w});
    rec.label(ch.n2.cell, {w});
    rec.label(ch.d.cell, {z});
    rec.appendToFirst(ch.r1, ch.a.cell, z);
    rec.appendToFirst(ch.r1, ch.b.cell, x);
    rec.appendToFirst(ch.r2, ch.n1.cell, x);
    rec.appendToFirst(ch.r2, ch.c.cell, y);
    rec.appendToFirst(ch.r3, ch.n2.cell, w);
    rec.appendToFirst(ch.r3, ch.d.cell, z);

    // In a closed loop all four links are locked, so x, y, w and z each go through
    // removeLinkDigit. In an open chain one of the outer ends must hold z, which clears z from the
    // cells that see both.
    if (closesLoop(t, ch.r1, ch.a, ch.r3, ch.d)) {
        // The bivalue cell has no Relation, so its holders are passed as a one-cell set.
        CellSet q;
        q.set(ch.q);
        removeLinkDigit(rec, t, ch.r1, ch.b, ch.r2, ch.n1);
        removeLinkDigit(rec, y, ch.c.cell, holders(t, ch.r2, y), ch.q, q);
        removeLinkDigit(rec, w, ch.q, q, ch.n2.cell, holders(t, ch.r3, w));
        removeLinkDigit(rec, t, ch.r1, ch.a, ch.r3, ch.d);
    } else {
        rec.removeFrom(ch.a.seen() & ch.d.seen(), z);
    }
    return rec.close();
}

}  // namespace

void 程序37(RunContext& ctx) {
    beginChainRun(ctx, false);
    const 表11& t = 程序002(ctx);
    ChainLabels labels;
    walkFirstRelations(t, [&](const Relation& r1, const End& a, const End& b) {
        CellSet takenN1;
        return linkFrom(t, b, r1.memberSet, CellSet{}, takenN1, [&](const End& n1, const Relation& r2, const End& c) {
            const int y = c.digit;
            const CellSet earlier = r1.memberSet | r2.memberSet;
            const CellSet seenC = c.seen();
            CellSet takenQ;
            return (seenC & t.bivalues() & t.holding(y) & ~earlier & ~takenN1).anyOf([&](int q) {
                const AlsRecord& qr = t.rec[q];
                if (takenN1.test(q) || takenQ.test(q)) return false;
                takenQ.set(q);
                // With Q {4, 7} and y = 4, w is 7 and the search goes on from Q with 7.
                const int w = otherDigit(qr, y);
                const bool found = linkFromCell(
                    t, q, w, earlier | takenN1 | takenQ, [&](const End& n2, const Relation& r3, const End& d) {
                        // The third relation may share no cell with the first two or with Q, or
                        // that cell would count in two sets. d must carry A's digit, since
                        // otherwise the ends have no common z.
                        if ((r3.memberSet & earlier).any() || r3.memberSet.test(q) || d.digit != a.digit) return false;
                        return record(ctx, labels, t, Chain{r1, r2, r3, a, b, n1, c, q, w, n2, d});
                    },
                    1u << a.digit);
                return found;
            });
        });
    });
    endChainRun(ctx);
}

REGISTER_PROGRAM(程序37, Args::None);
