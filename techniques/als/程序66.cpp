// Box-and-line locked set: among the short cells of a box and a line crossing it, four or
// five cells that hold as many digits as they are cells, one digit (the seed) in four of
// them. The first mini-line cell outside the set loses the seed.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

void crossing(RunContext& ctx, int lineKind, int line, int box) {
    CellTable& t = ctx.表13;
    std::vector<Cell*> pool;
    int empty = 0;
    for (Cell& c : t.rec) {
        if (c.c1 != box && c.unit(lineKind) != line) continue;
        if (c.c0 != 0) continue;
        ++empty;
        if (c.candidateCount() <= 3) pool.push_back(&c);
    }
    if (empty < 4) return;

    std::vector<Cell*> marked;
    for (Cell* c : pool) {
        bool mark = false;
        for (int d = 1; d <= 9 && !mark; ++d) {
            if (!c->has(d)) continue;
            int holders = 0;
            for (const Cell* o : pool) holders += o->has(d);
            mark = holders == 2 || holders == 3;
        }
        if (mark) marked.push_back(c);
    }
    Mask markedDigits = 0;
    for (const Cell* c : marked) markedDigits |= maskOf(*c);
    if (marked.size() < 6 || static_cast<int>(marked.size()) == countOf(markedDigits)) return;

    int seed = 0;
    for (int d = 9; d >= 1 && !seed; --d) {
        int holders = 0;
        for (const Cell* c : marked) holders += c->has(d);
        if (holders == 4) seed = d;
    }
    if (!seed) return;
    std::vector<Cell*> set;
    Mask setDigits = 0;
    for (Cell* c : marked)
        if (c->has(seed)) {
            set.push_back(c);
            setDigits |= maskOf(*c);
        }
    for (Cell* c : marked)
        if (trivalue(*c) && !contains(set, *c) && (maskOf(*c) & ~setDigits) == 0) {
            set.push_back(c);
            inCellOrder(set);
            break;
        }

    const int n = static_cast<int>(set.size());
    if (countOf(setDigits) != n) return;
    for (int d : digitsOf(setDigits)) {
        int holders = 0;
        for (const Cell* c : set) holders += c->has(d);
        if (holders < 2) return;
    }
    int pairs = 0;
    bool inBox = true, inLine = true;
    for (const Cell* c : set) {
        pairs += bivalue(*c);
        inBox &= c->c1 == box;
        inLine &= c->unit(lineKind) == line;
    }
    if (pairs < (n == 4 ? 2 : 3)) return;
    // The set is locked only inside one unit.
    if (!inBox && !inLine) return;

    for (Cell* c : miniLine(t, lineKind, line, box))
        if (c->has(seed) && !contains(set, *c)) {
            Deduction ded(ctx, causeList({set.begin(), set.end()}));
            ded.remove(*c, seed);
            ded.close();
            return;
        }
}

}  // namespace

void 程序66(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    eachCrossing([&](int lineKind, int line, int box) { crossing(ctx, lineKind, line, box); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序66, Args::None);
