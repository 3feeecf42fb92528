// Two-value chain of placed digits: the cells holding the values s and t form one chain
// that alternates between them along rows and columns. When both ends hold the same value,
// the cell closing the chain into a loop cannot take the other value: the loop's cells
// could then swap s and t.
//
// The swap needs every chain cell to be placed, not given, and every row, column and box
// holding cells of the closed loop to hold exactly two of them; only then is the removal
// made.

#include <array>
#include <string>

#include "core/small_list.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// The chain cells in chain order, grown at both ends. Each side adds cells it has not
// marked yet (the first step of the second side may repeat one), so neither end runs out.
class Chain {
public:
    explicit Chain(Cell* start) { cells_[head_] = start; }
    void push_front(Cell* c) { cells_[--head_] = c; }
    void push_back(Cell* c) { cells_[++tail_] = c; }
    Cell* const* begin() const { return cells_.data() + head_; }
    Cell* const* end() const { return cells_.data() + tail_ + 1; }

private:
    std::array<Cell*, 2 * 82 + 1> cells_{};
    int head_ = 82, tail_ = 82;
};

bool swappableLoop(const Chain& chain, Cell& target) {
    std::array<bool, 81> seen{};
    SmallList<Cell*, 81> loop;
    auto add = [&](Cell& c) {
        if (seen[recordOf(c.a0)]) return false;
        seen[recordOf(c.a0)] = true;
        loop.push_back(&c);
        return true;
    };
    for (Cell* c : chain)
        if (c->d0 != 0 || !add(*c)) return false;
    if (!add(target)) return false;
    return twoPerUnit(loop);
}

}  // namespace

void 程序98(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (int s = 1; s <= 9; ++s) {
        for (Cell& c : t.rec) c.b[7] = 0;
        Cell* p0 = t.first([s](const Cell& c) { return c.c0 == s; });
        if (!p0) continue;
        p0->b[7] = 1;
        for (int v = s + 1; v <= 9; ++v) {
            for (Cell& c : t.rec) c.b[6] = 0;
            Chain chain(p0);
            // One side: from P0 along `first` (2 row, 3 column) to a cell of value v, then
            // alternating the line kind and the value.
            auto side = [&](int firstKind, bool front, bool firstMayRepeat) {
                Cell* at = p0;
                int kind = firstKind, value = v;
                for (bool first = true;; first = false) {
                    Cell* next = t.firstInUnit(kind, at->unit(kind), [&](const Cell& c) {
                        if (c.c0 != value || &c == p0) return false;
                        return (first && firstMayRepeat) || c.b[6] == 0;
                    });
                    if (!next) return at;
                    next->b[6] = 1;
                    if (front) chain.push_front(next);
                    else chain.push_back(next);
                    at = next;
                    kind = 5 - kind;
                    value = value == v ? s : v;
                }
            };
            Cell* end1 = side(2, true, false);
            Cell* end2 = side(3, false, true);
            if (t.count([&](const Cell& c) { return (c.c0 == s || c.c0 == v) && c.b[6] == 0 && c.b[7] == 0; }) != 0)
                continue;
            if (end1->c0 != end2->c0) continue;
            const bool onS = end1->c0 == s;
            Cell& target = onS ? cellAt(t, end1->c2, end2->c3) : cellAt(t, end2->c2, end1->c3);
            const int digit = onS ? v : s;
            if (target.c0 != 0 || !target.has(digit) || !swappableLoop(chain, target)) continue;
            std::string cause;
            for (const Cell* c : chain) cause += idText(c->a0);
            removeInSlot(target, digit, patternSlot(ctx), cause);
            for (Cell& c : t.rec) c.c4 = 0;
            for (Cell* c : chain) c->c4 = 1;
            advancePatternSlot(ctx);
            return;
        }
    }
}

REGISTER_PROGRAM(程序98, Args::None);
