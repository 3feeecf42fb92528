// Almost locked triple from the intersection: where a line crosses a box, a box cell that
// is the only place (outside the mini-line) of two digits p and q keeps just those two;
// then either one cell of the line keeps two extra digits (hidden type) or a line side
// takes up p and q and the rest of the line loses them.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

void crossing(RunContext& ctx, int lineKind, int line, int box) {
    CellTable& t = ctx.表13;
    const std::array<Cell*, 3> mini = miniLine(t, lineKind, line, box);
    int m = 0;
    for (const Cell* c : mini) m += c->c0 == 0;
    if (m < 2) return;
    std::vector<Cell*> free;
    free.reserve(3);
    for (Cell* c : mini)
        if (c->c0 == 0) free.push_back(c);

    // Sole places in the box outside the mini-line.
    std::array<Mask, 81> soleOf{};
    for (int d = 1; d <= 9; ++d) {
        Cell* only = nullptr;
        int n = 0;
        for (int id : unitCells(1, box)) {
            Cell& c = t.byId(id);
            if (c.unit(lineKind) != line && c.has(d)) {
                ++n;
                only = &c;
            }
        }
        if (n == 1) soleOf[indexOf(*only)] |= bit(d);
    }
    Cell* sole = firstIn(t, 1, box, [&](const Cell& c) { return countOf(soleOf[indexOf(c)]) >= 2; });
    if (!sole) return;
    const std::vector<int> digits = digitsOf(soleOf[indexOf(*sole)]);
    const int p = digits.front(), q = digits.back();
    const Mask pq = bit(p) | bit(q);

    int holding = 0;
    Mask held = 0, freeMask = 0;
    for (const Cell* c : free) {
        holding += (maskOf(*c) & pq) != 0;
        held |= maskOf(*c) & pq;
        freeMask |= maskOf(*c);
    }
    if (holding < 2 || held != pq) return;
    const std::vector<int> extras = digitsOf(freeMask & ~pq);
    if (extras.size() < 2 || extras.size() > 4) return;
    const std::vector<int> linked{extras[0], extras[1]};

    std::vector<const Cell*> causes{sole};
    causes.insert(causes.end(), free.begin(), free.end());

    if (m == 2) {
        if (Cell* hidden = hiddenPlace(t, lineKind, line, free, linked[0], linked[1])) {
            causes.push_back(hidden);
            Deduction ded(ctx, causeList(causes));
            causes.pop_back();
            ded.keepOnly(*sole, pq);
            ded.keepOnly(*hidden, bit(linked[0]) | bit(linked[1]));
            if (ded.removed()) {
                for (Cell* c : free) ded.appendLinked(*c, linked);
                ded.appendLinked(*hidden, linked);
                titleHiddenTriple(ded);
                ded.close();
            }
        }
    }

    auto side = lineSideTest(t, lineKind, line, free, {p, q}, false,
                             [&](int c, int size) { return size == 2 - m + 1 + c; });
    if (!side) return;
    causes.insert(causes.end(), side->cells.begin(), side->cells.end());
    Deduction ded(ctx, causeList(causes));
    ded.keepOnly(*sole, pq);
    removeAlongLine(ded, t, lineKind, line, free, *side);
    if (!ded.removed()) return;
    for (Cell* c : free) ded.appendLinked(*c, linked);
    for (Cell* c : side->cells) ded.appendLinked(*c, linked);
    linkNewDigits(ded, *side);
    titleLineSideTriple(ded, *side);
    ded.close();
}

}  // namespace

void 程序42(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    eachCrossing([&](int lineKind, int line, int box) { crossing(ctx, lineKind, line, box); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序42, Args::None);
