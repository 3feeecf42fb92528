// ALS-XZ: two relations joined by a restricted common digit X; Z, carried by both outer
// ends, goes from the cells that see both. When the outer ends see each other too, the two
// sets are doubly linked and their other digits are locked.

#include <vector>

#include "techniques/als/als_chain.h"

namespace {

struct Pair {
    const Relation& r1;
    const Relation& r2;
    End a, b, n, d;
};

// Digits of a set other than x and z held by at least `least` members, ascending.
std::vector<int> lockedDigits(const 表11& t, const Relation& r, int x, int z, int least, int most) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d) {
        if (d == x || d == z) continue;
        const int n = holders(t, r, d).count();
        if (n >= least && n <= most) out.push_back(d);
    }
    return out;
}

// The other unit the holders of d in a set all share: a row or column for a box set, the
// box for a line set. Empty when none.
CellSet otherSharedUnit(const 表11& t, const Relation& r, int d) {
    int cells[4], n = 0;
    holders(t, r, d).forEach([&](int k) { cells[n++] = k; });
    const int type = groupType(r.kind, cells, n);
    switch (type) {
        case 1: return unitSet(1, boxOfRecord(cells[0]));
        case 2: return unitSet(2, rowOfRecord(cells[0]));
        case 3: return unitSet(3, colOfRecord(cells[0]));
        default: return {};
    }
}

bool tryPair(RunContext& ctx, ChainLabels& labels, const 表11& t, const Pair& p) {
    const int x = p.b.digit, z = p.a.digit;
    ChainRecord rec(ctx.表13, labels);
    rec.add(p.r1);
    rec.add(p.r2);
    rec.clearLabels();
    rec.label(p.a.cell, {z});
    rec.label(p.b.cell, {x});
    rec.label(p.n.cell, {x});
    rec.label(p.d.cell, {z});
    rec.appendToFirst(p.r1, p.a.cell, z);
    rec.appendToFirst(p.r1, p.b.cell, x);
    rec.appendToFirst(p.r2, p.n.cell, x);
    rec.appendToFirst(p.r2, p.d.cell, z);

    // A group counted as one cell is doubly linked only if all of it sees all of D's node.
    if (!closesLoop(t, p.r1, p.a, p.r2, p.d)) {
        rec.removeFrom(p.a.seen() & p.d.seen(), z);
    } else {
        removeLinkDigit(rec, t, p.r1, p.a, p.r2, p.d);
        removeLinkDigit(rec, t, p.r1, p.b, p.r2, p.n);
        auto alternate = [&](const std::vector<int>& first, const std::vector<int>& second, auto&& unitFor) {
            for (size_t j = 0; j < first.size() || j < second.size(); ++j) {
                if (j < first.size()) rec.removeFrom(unitFor(p.r1, first[j]), first[j]);
                if (j < second.size()) rec.removeFrom(unitFor(p.r2, second[j]), second[j]);
            }
        };
        alternate(lockedDigits(t, p.r1, x, z, 2, 9), lockedDigits(t, p.r2, x, z, 2, 9),
                  [](const Relation& r, int) { return unitSet(r.kind, r.unit); });
        alternate(lockedDigits(t, p.r1, x, z, 2, 3), lockedDigits(t, p.r2, x, z, 2, 3),
                  [&](const Relation& r, int d) { return otherSharedUnit(t, r, d); });
    }
    return rec.close();
}

}  // namespace

void 程序35(RunContext& ctx) {
    beginChainRun(ctx, false);
    const 表11& t = 程序002(ctx);
    ChainLabels labels;
    walkFirstRelations(t, [&](const Relation& r1, const End& a, const End& b) {
        const int x = b.digit;
        const CellSet seenB = b.seen();
        const int bUnit = unitOfRecord(b.cell, r1.kind);
        const bool bSingle = b.type == 5;
        return (seenB & t.holding(x) & ~r1.memberSet).anyOf([&](int n) {
            if (unitOfRecord(n, r1.kind) == bUnit) return false;
            const bool boxTest = boxOfRecord(n) != boxOfRecord(b.cell) ||
                                 (bSingle && rowOfRecord(n) != rowOfRecord(b.cell) && colOfRecord(n) != colOfRecord(b.cell));
            if (!boxTest) return false;
            for (int kind : {2, 3, 1}) {
                const int un = unitOfRecord(n, kind);
                if (un == unitOfRecord(b.cell, kind)) continue;
                for (std::uint32_t slots = t.slotsWith(n, kind, x); slots; slots &= slots - 1) {
                    const int k = __builtin_ctz(slots);
                    if (t.type(n, kind, k) != 5) continue;
                    const Relation& r2 = t.relation(kind, un, k);
                    const int d = farEnd(t, r2, x, r1.memberSet);
                    if (d < 0 || (r2.memberSet & r1.memberSet).any() || t.digit(d, kind, k) != a.digit) continue;
                    if (tryPair(ctx, labels, t, Pair{r1, r2, a, b, endOf(t, r2, n), endOf(t, r2, d)})) return true;
                }
            }
            return false;
        });
    });
    endChainRun(ctx);
}

REGISTER_PROGRAM(程序35, Args::None);
