// Line set crossing a box: the cells of a line holding x or y (a bivalue pivot {x, y} and
// cells of one box) hold one digit more than they are cells. A cross line through one of
// them that holds x and y meets the box in a mini-line; with two cover cells of the cross
// line these five cells hold five digits. The box loses the set's extra digits, the cross
// line and the cross cell lose x and y.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

class LineSetCrossingBox {
public:
    explicit LineSetCrossingBox(RunContext& ctx) : ctx_(ctx), t_(ctx.表13) {}

    void run() {
        for (int lineKind : {2, 3}) {
            CellSet tried;
            eachUnmarked(t_, tried, bivalue, [&](Cell& pivot) { examine(pivot, lineKind, tried); });
        }
    }

private:
    void examine(Cell& pivot, int lineKind, const CellSet& tried) {
        const int crossKind = 5 - lineKind;
        const Mask xy = maskOf(pivot);
        const int line = pivot.unit(lineKind);
        std::vector<Cell*> set;
        Mask all = 0;
        for (int id : unitCells(lineKind, line)) {
            Cell& c = t_.byId(id);
            if (maskOf(c) & xy) {
                set.push_back(&c);
                all |= maskOf(c);
            }
        }
        const int n = static_cast<int>(set.size());
        if (n < 3 || n > 4 || countOf(all) != n + 1) return;
        const Mask extras = all & ~xy;
        int box = 0;
        for (const Cell* c : set) {
            if (c == &pivot) continue;
            if (box && c->c1 != box) return;
            if (tried.test(*c)) return;
            box = c->c1;
        }

        CellSet taken;
        std::vector<const Cell*> earlier;
        for (;;) {
            Cell* cross = nullptr;
            for (Cell* c : set)
                if (c != &pivot && !taken.test(*c) && (maskOf(*c) & xy) == xy) {
                    cross = c;
                    break;
                }
            if (!cross) return;
            taken.set(*cross);
            crossCell(pivot, set, extras, *cross, earlier, lineKind, crossKind, box);
            earlier.push_back(cross);
        }
    }

    void crossCell(Cell& pivot, const std::vector<Cell*>& set, Mask extras, Cell& cross,
                   const std::vector<const Cell*>& earlier, int lineKind, int crossKind, int box) {
        const Mask xy = maskOf(pivot);
        const std::vector<int> xyDigits = digitsOf(xy);
        Mask inBox = 0;
        for (const Cell* c : set) {
            if (c->c1 != box || c == &cross) continue;
            if (!contains(earlier, *c)) inBox |= maskOf(*c);
        }
        if ((inBox & extras) != extras) return;

        const int crossLine = cross.unit(crossKind);
        const std::array<Cell*, 3> mini = miniLine(t_, crossKind, crossLine, box);
        Mask miniMask = 0;
        int holdingXY = 0;
        for (const Cell* c : mini) {
            if (!(maskOf(*c) & extras)) return;
            holdingXY += (maskOf(*c) & xy) != 0;
            miniMask |= maskOf(*c);
        }
        if (holdingXY < 2) return;
        const Mask outside = miniMask & ~xy & ~extras;
        // The mini-line and the two cover cells must hold five digits in all.
        if (2 + countOf(extras) + countOf(outside) != 5) return;
        const Mask cover = xy | outside;
        std::vector<Cell*> covers;
        for (int id : unitCells(crossKind, crossLine)) {
            Cell& c = t_.byId(id);
            if (c.c1 != box && spareClass(c, cover) == 1) covers.push_back(&c);
        }
        if (covers.size() != 2) return;
        for (const Cell* c : covers)
            if ((maskOf(*c) & outside) != outside) return;

        const std::vector<Cell*> miniCells(mini.begin(), mini.end());
        std::vector<const Cell*> causes{&pivot};
        for (const Cell* c : set)
            if (c != &pivot) causes.push_back(c);
        for (const Cell* c : mini)
            if (c != &cross) causes.push_back(c);
        causes.insert(causes.end(), covers.begin(), covers.end());

        Deduction ded(ctx_, causeList(causes));
        for (int id : unitCells(1, box)) {
            Cell& c = t_.byId(id);
            if (!contains(set, c) && !contains(miniCells, c)) ded.removeAll(c, digitsOf(extras));
        }
        const int line = pivot.unit(lineKind);
        for (int k = 0; k < 81; ++k) {
            Cell& c = t_.rec[k];
            const bool onLines = c.unit(lineKind) == line || c.unit(crossKind) == crossLine;
            if (&c == &cross ||
                (onLines && !contains(miniCells, c) && !contains(set, c) && !contains(covers, c)))
                ded.removeAll(c, xyDigits);
        }
        if (!ded.removed()) return;
        for (Cell& c : t_.rec)
            if (contains(miniCells, c) || contains(set, c) || contains(covers, c)) ded.appendLinked(c, xyDigits);
        ded.close();
    }

    RunContext& ctx_;
    CellTable& t_;
};

}  // namespace

void 程序65(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    LineSetCrossingBox(ctx).run();
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序65, Args::None);
