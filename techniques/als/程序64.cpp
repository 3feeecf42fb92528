// Box/line subset from a cell pair: a pivot and a partner of its box give the pattern
// digits, a mini-line of another line through the box holds them all, and cells of that
// line take up the mini-line's extra digits and the digit pivot and partner share. The
// line loses those digits, the mini-line the shared digit, the box the pattern digits.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

class SubsetFromPair {
public:
    explicit SubsetFromPair(RunContext& ctx) : ctx_(ctx), t_(ctx.表13) {}

    void run() {
        eachPivot(t_, tried_, [&](Cell& pivot, int pass) {
            for (int lineKind : {2, 3}) direction(pivot, lineKind, pass);
        });
    }

private:
    void direction(Cell& pivot, int lineKind, int pass) {
        Cell* partner = partnerOf(t_, pivot, tried_);
        if (!partner) return;
        std::vector<int> pattern = digitsOf(maskOf(pivot), 1);
        pattern.push_back(lowestDigit(maskOf(*partner) & ~maskOf(pivot)));
        const int shared = highestDigit(maskOf(pivot) & maskOf(*partner));
        for (int line : targetLines(pivot, partner, lineKind)) target(pivot, *partner, pattern, shared, lineKind, line, pass);
    }

    void target(Cell& pivot, Cell& partner, const std::vector<int>& pattern, int shared, int lineKind, int line,
                int pass) {
        const int box = pivot.c1;
        const std::array<Cell*, 3> mini = miniLine(t_, lineKind, line, box);
        const Mask patternMask = maskOf(pattern);
        Mask held = 0, all = 0;
        int holding = 0;
        for (const Cell* c : mini) {
            if (c->c0 != 0) return;
            holding += (maskOf(*c) & patternMask) != 0;
            held |= maskOf(*c) & patternMask;
            all |= maskOf(*c);
        }
        if (holding < (pass == 1 ? 2 : 3) || held != patternMask) return;
        std::vector<int> list = digitsOf(all & ~patternMask, 1);
        if (list.empty()) return;
        list.push_back(shared);
        const std::vector<Cell*> miniCells(mini.begin(), mini.end());
        const int s = static_cast<int>(list.size());
        auto side = lineSideTest(t_, lineKind, line, miniCells, list, false,
                                 [&](int c, int) { return c != 2 || s == 2; });
        if (!side) return;

        std::vector<const Cell*> causes{&pivot, &partner};
        causes.insert(causes.end(), miniCells.begin(), miniCells.end());
        causes.insert(causes.end(), side->cells.begin(), side->cells.end());
        Deduction ded(ctx_, causeList(causes));
        removeAlongLine(ded, t_, lineKind, line, miniCells, *side);
        for (Cell* c : miniCells) ded.remove(*c, shared);
        for (int id : unitCells(1, box)) {
            Cell& c = t_.byId(id);
            if (&c != &pivot && &c != &partner && !contains(miniCells, c)) ded.removeAll(c, pattern);
        }
        if (!ded.removed()) return;
        ded.appendLinked(pivot, pattern);
        ded.appendLinked(partner, pattern);
        for (Cell* c : miniCells) ded.appendLinked(*c, pattern);
        linkNewDigits(ded, *side);
        ded.close();
    }

    RunContext& ctx_;
    CellTable& t_;
    CellSet tried_;
};

}  // namespace

void 程序64(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    SubsetFromPair(ctx).run();
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序64, Args::None);
