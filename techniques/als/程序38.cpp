// ALS chain through two bivalue cells: A-Z = B-X, then Q1 {X, W} seeing B's node, Q2 {W, V}
// sharing a unit with Q1, then N-V = D-Z with N sharing a unit with Q2. Z goes from the
// cells that see both outer ends, when A counts as a single cell.

#include "techniques/als/als_chain.h"

namespace {

struct Chain {
    const Relation &r1, &r2;
    End a, b;
    int q1, w, q2, v;
    End n, d;
};

bool record(RunContext& ctx, ChainLabels& labels, const Chain& ch) {
    const int z = ch.a.digit, x = ch.b.digit;
    ChainRecord rec(ctx.表13, labels);
    rec.add(ch.r1);
    rec.add(ch.q1);
    rec.add(ch.q2);
    rec.add(ch.r2);
    rec.clearLabels();
    rec.label(ch.a.cell, {z});
    rec.label(ch.b.cell, {x});
    rec.label(ch.q1, {x, ch.w});
    rec.label(ch.q2, {ch.w, ch.v});
    rec.label(ch.n.cell, {ch.v});
    rec.label(ch.d.cell, {z});
    rec.appendToFirst(ch.r1, ch.a.cell, z);
    rec.appendToFirst(ch.r1, ch.b.cell, x);
    rec.appendToFirst(ch.r2, ch.n.cell, ch.v);
    rec.appendToFirst(ch.r2, ch.d.cell, z);
    if (countsAsSingle(ch.r1, ch.a, ch.d)) rec.removeFrom(ch.a.seen() & ch.d.seen(), z);
    return rec.close();
}

}  // namespace

void 程序38(RunContext& ctx) {
    beginChainRun(ctx, false);
    const 表11& t = 程序002(ctx);
    ChainLabels labels;
    walkFirstRelations(t, [&](const Relation& r1, const End& a, const End& b) {
        const int x = b.digit;
        const CellSet& first = r1.memberSet;
        const CellSet seenB = b.seen();
        CellSet takenQ1;
        return (seenB & t.bivalues() & t.holding(x) & ~first).anyOf([&](int q1) {
            const AlsRecord& r = t.rec[q1];
            if (takenQ1.test(q1)) return false;
            takenQ1.set(q1);
            const int w = otherDigit(r, x);
            CellSet takenQ2;
            return (peerSet(q1) & t.bivalues() & t.holding(w) & ~first & ~takenQ1).anyOf([&](int q2) {
                const AlsRecord& r2 = t.rec[q2];
                if (takenQ1.test(q2) || takenQ2.test(q2)) return false;
                takenQ2.set(q2);
                const int v = otherDigit(r2, w);
                const bool found = linkFromCell(
                    t, q2, v, first | takenQ1 | takenQ2, [&](const End& n, const Relation& rl, const End& d) {
                        if ((rl.memberSet & first).any() || rl.memberSet.test(q1) || rl.memberSet.test(q2) ||
                            d.digit != a.digit)
                            return false;
                        return record(ctx, labels, Chain{r1, rl, a, b, q1, w, q2, v, n, d});
                    },
                    1u << a.digit);
                return found;
            });
        });
    });
    endChainRun(ctx);
}

REGISTER_PROGRAM(程序38, Args::None);
