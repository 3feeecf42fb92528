// Trivalue box/line pattern: a trivalue pivot, a bivalue mini-line cell {v, w} with one
// pivot digit v, a cell of the line outside the box holding v and w, and a bivalue box
// cell {u, w}. v is then in the pivot, the mini-line cell or the line cell, and the first
// other cell of the line loses it.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

class TrivaluePattern {
public:
    explicit TrivaluePattern(RunContext& ctx) : ctx_(ctx), t_(ctx.表13) {}

    void run() {
        CellSet tried;
        eachUnmarked(t_, tried, trivalue, [&](Cell& pivot) {
            for (int lineKind : {2, 3}) direction(pivot, lineKind);
        });
    }

private:
    void direction(Cell& pivot, int lineKind) {
        const Mask p = maskOf(pivot);
        const int box = pivot.c1, line = pivot.unit(lineKind);
        const std::array<Cell*, 3> mini = miniLine(t_, lineKind, line, box);
        CellSet marked;
        std::vector<Cell*> marks;
        auto mark = [&](Cell& c) {
            marked.set(c);
            marks.push_back(&c);
        };
        for (int attempt = 0; attempt < 2; ++attempt) {
            Cell* miniCell = nullptr;
            int v = 0;
            for (int d = 1; d <= 9; ++d) {
                if (!(p & bit(d))) continue;
                for (Cell* c : mini)
                    if (bivalue(*c) && !marked.test(*c) && c->has(d) && countOf(maskOf(*c) & p) == 1) {
                        miniCell = c;
                        break;
                    }
                if (miniCell) {
                    v = d;
                    break;
                }
            }
            if (!miniCell) return;
            mark(*miniCell);
            const int w = lowestDigit(maskOf(*miniCell) & ~bit(v));
            // u is the larger of the two other pivot digits, t the smaller.
            const Mask others = p & ~bit(v);
            const int t = lowestDigit(others), u = lowestDigit(others & ~bit(t));
            // The line cell may hold v, w and t only, or v would not be forced.
            const Mask lineAllowed = bit(v) | bit(w) | bit(t);
            Cell* lineCell = firstIn(t_, lineKind, line, [&](const Cell& c) {
                const Mask m = maskOf(c);
                return c.c1 != box && (m & bit(v)) && (m & bit(w)) && !(m & ~lineAllowed);
            });
            if (!lineCell) continue;
            mark(*lineCell);
            Cell* boxCell = firstIn(t_, 1, box, [&](const Cell& c) {
                return bivalue(c) && c.has(u) && c.has(w);
            });
            if (!boxCell) continue;
            mark(*boxCell);
            Cell* target = firstIn(t_, lineKind, line, [&](const Cell& c) {
                return c.has(v) && &c != &pivot && !marked.test(c);
            });
            if (!target) continue;
            Deduction ded(ctx_, causeList({&pivot, miniCell, lineCell, boxCell}));
            ded.remove(*target, v);
            ded.setLinked(pivot, {v});
            for (Cell* c : marks) ded.setLinked(*c, {v});
            ded.close();
        }
    }

    RunContext& ctx_;
    CellTable& t_;
};

}  // namespace

void 程序45(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.ty1.clear();
    ctx.vc40 = 1;
    TrivaluePattern(ctx).run();
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序45, Args::None);
