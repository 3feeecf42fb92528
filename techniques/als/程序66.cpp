// Box-and-line locked set: among the short cells of a box and a line crossing it, four or
// five cells that hold as many digits as they are cells, one digit (the seed) in four of
// them. The first mini-line cell outside the set loses the seed.

#include <vector>

#include "techniques/als/als_box_line.h"
#include "techniques/als/als_relation_table.h"

using namespace als_patterns;

namespace {

// Cells of a fixed list, in cell order.
struct CellList {
    std::array<Cell*, 81> at{};
    int n = 0;
    Cell** begin() { return at.data(); }
    Cell** end() { return at.data() + n; }
    void push_back(Cell* c) { at[n++] = c; }
};

void crossing(RunContext& ctx, int lineKind, int line, int box) {
    CellTable& t = ctx.表13;
    CellList pool;
    int empty = 0;
    // The cells of the box and the line, in cell order.
    (unitSet(1, box) | unitSet(lineKind, line)).forEach([&](int k) {
        Cell& c = t.rec[k];
        if (c.c1 != box && c.unit(lineKind) != line) return;
        if (c.c0 != 0) return;
        ++empty;
        if (c.candidateCount() <= 3) pool.push_back(&c);
    });
    if (empty < 4) return;

    // Places of each digit in the pool.
    std::array<int, 10> poolHolders{};
    for (const Cell* o : pool)
        for (int d = 1; d <= 9; ++d) poolHolders[d] += o->has(d);
    CellList marked;
    for (Cell* c : pool) {
        bool mark = false;
        for (int d = 1; d <= 9 && !mark; ++d) {
            if (!c->has(d)) continue;
            mark = poolHolders[d] == 2 || poolHolders[d] == 3;
        }
        if (mark) marked.push_back(c);
    }
    Mask markedDigits = 0;
    for (const Cell* c : marked) markedDigits |= maskOf(*c);
    if (marked.n < 6 || marked.n == countOf(markedDigits)) return;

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
