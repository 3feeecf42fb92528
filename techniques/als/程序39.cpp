// Almost locked pair: a bivalue pivot {x, y}, a mini-line sharing a unit with it, and the
// cells of the mini-line's other unit that hold x or y outside it (the rest cells). The
// rest cells keep x, y and their locked digits; the shared unit loses x and y (and a third
// digit) outside the pivot and the mini-line.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

// kind is 1 for a box, 2 for a row and 3 for a column.
struct Unit {
    int kind, number;
};

// run takes bivalue cells as pivots, examine picks mini-lines that share a box or a line with the
// pivot, and miniLineOf tests one and records it. The pivot takes one of x and y, so the mini-line
// can place at most one of them and the other falls in the rest cells. When the rest cells have
// room for just one, the mini-line must take the other, and the shared unit has no further place
// for either.
class AlmostLockedPair {
public:
    explicit AlmostLockedPair(RunContext& ctx) : ctx_(ctx), t_(ctx.表13) {}

    void run() {
        eachUnmarked(t_, tried_, bivalue, [&](Cell& pivot) {
            for (int lineKind : {2, 3}) examine(pivot, lineKind);
        });
    }

private:
    void examine(Cell& pivot, int lineKind) {
        const Mask pivotMask = maskOf(pivot);
        const int x = lowestDigit(pivotMask), y = lowestDigit(pivotMask & ~bit(x));
        const int box = pivot.c1, line = pivot.unit(lineKind);

        // Box form: lines of the box other than the pivot's.
        auto offLine = [&](const Cell& c) { return c.unit(lineKind) != line; };
        // Both digits must occur off the pivot's line, or no other mini-line of the box can hold
        // the pair. Whether the line chosen from yOff holds both is left to miniLineOf.
        const bool xOff = firstIn(t_, 1, box, [&](const Cell& c) { return offLine(c) && c.has(x); });
        const Cell* yOff = firstIn(t_, 1, box, [&](const Cell& c) { return offLine(c) && c.has(y); });
        if (yOff) {
            const int m1 = yOff->unit(lineKind);
            if (xOff) miniLineOf(pivot, x, y, lineKind, m1, box, {lineKind, m1}, {1, box});
            // In a box with rows 1 to 3, a pivot in row 1 and the first y in row 2 leave m2 = 3.
            int m2 = 0;
            for (int l : linesThroughBox(lineKind, box))
                if (l != line && l != m1) m2 = l;
            auto onM2 = [&](int d) {
                return firstIn(t_, 1, box, [&](const Cell& c) { return c.unit(lineKind) == m2 && c.has(d); });
            };
            if (onM2(x) && onM2(y)) miniLineOf(pivot, x, y, lineKind, m2, box, {lineKind, m2}, {1, box});
        }

        // Line form: boxes along the pivot's line other than its own.
        auto offBox = [&](const Cell& c) { return c.c1 != box; };
        // Box and line swap roles here: the mini-line lies on the pivot's line, the rest cells
        // come from the mini-line's box, and the line loses the digits.
        const bool xOut = firstIn(t_, lineKind, line, [&](const Cell& c) { return offBox(c) && c.has(x); });
        const Cell* yOut = firstIn(t_, lineKind, line, [&](const Cell& c) { return offBox(c) && c.has(y); });
        if (yOut) {
            const int b1 = yOut->c1;
            if (xOut) miniLineOf(pivot, x, y, lineKind, line, b1, {1, b1}, {lineKind, line});
            int b2 = 0;
            for (int b : boxesAlongLine(lineKind, line))
                if (b != box && b != b1) b2 = b;
            auto inB2 = [&](int d) {
                return firstIn(t_, lineKind, line, [&](const Cell& c) { return c.c1 == b2 && c.has(d); });
            };
            if (inB2(x) && inB2(y)) miniLineOf(pivot, x, y, lineKind, line, b2, {1, b2}, {lineKind, line});
        }
    }

    void miniLineOf(Cell& pivot, int x, int y, int lineKind, int line, int box, Unit other, Unit shared) {
        const Mask xyMask = bit(x) | bit(y);
        const std::array<Cell*, 3> mini = miniLine(t_, lineKind, line, box);
        int solved = 0, k = 0;
        Mask pairsHold = 0;
        for (const Cell* c : mini) {
            if (c->c0 != 0) ++solved;
            const Mask m = maskOf(*c);
            if (m & xyMask) {
                ++k;
                pairsHold |= m;
            }
        }
        // Both digits must be present and spread over at least two cells: {x, 3} and {y, 5} pass
        // with k = 2, while a single cell holding both does not.
        if (!(pairsHold & bit(x)) || !(pairsHold & bit(y)) || k < 2 || solved > 1) return;
        std::vector<Cell*> pairs, rest;
        pairs.reserve(3);
        for (Cell* c : mini)
            if (maskOf(*c) & xyMask) pairs.push_back(c);
        auto anyHolds = [](const std::vector<Cell*>& cells, int d) {
            for (const Cell* c : cells)
                if (c->has(d)) return true;
            return false;
        };
        for (int id : unitCells(other.kind, other.number)) {
            Cell& c = t_.byId(id);
            if (c.c1 == box && c.unit(lineKind) == line) continue;
            if (maskOf(c) & xyMask) rest.push_back(&c);
        }
        int r = static_cast<int>(rest.size());
        // A lone rest cell has to be able to take either digit, because which one it gets depends
        // on the pivot.
        if (r == 0 || (r == 1 && (maskOf(*rest[0]) & xyMask) != xyMask)) return;

        // Built before a cell can move from pairs to rest below, so the causes cover both groups
        // whether or not one moves.
        std::vector<const Cell*> causes{&pivot};
        causes.insert(causes.end(), pairs.begin(), pairs.end());
        causes.insert(causes.end(), rest.begin(), rest.end());

        auto otherCells = [&](auto&& fn) {
            for (int id : unitCells(other.kind, other.number)) fn(t_.byId(id));
        };

        // Third digit, when all three mini-line cells hold x or y.
        int third = 0;
        if (k == 3) {
            for (int z = 1; z <= 9; ++z) {
                if (z == x || z == y || !anyHolds(pairs, z)) continue;
                // The single rest cell ends up as x or y, so a z with no other place in the unit
                // must fall in the mini-line and can go from the shared unit. The scan runs on, so
                // the highest such z is kept.
                if (r == 1) {
                    bool elsewhere = false;
                    otherCells([&](const Cell& c) {
                        elsewhere |= c.has(z) && !contains(pairs, c) && !contains(rest, c);
                    });
                    if (!elsewhere) third = z;
                } else if (!anyHolds(rest, z)) {
                    third = z;
                    for (auto it = pairs.begin(); it != pairs.end(); ++it)
                        if (!(*it)->has(z)) {
                            rest.push_back(*it);
                            pairs.erase(it);
                            break;
                        }
                    --k;
                    ++r;
                }
            }
            if (!third) return;
        }

        // Lock size and lock digits.
        int size = 0;
        std::vector<int> lock;
        Cell* joining = nullptr;
        if (r == 1) {
            size = 1;
        } else {
            if (r >= 2 && r <= 4 && k == 2) {
                for (int d = 1; d <= 9; ++d) {
                    if (d == x || d == y || !anyHolds(rest, d)) continue;
                    bool elsewhere = false;
                    otherCells([&](const Cell& c) { elsewhere |= c.has(d) && !contains(rest, c); });
                    if (!elsewhere) lock.push_back(d);
                }
                bool each = true;
                for (const Cell* c : rest) each &= (maskOf(*c) & maskOf(lock)) != 0;
                // With r = 3 and two lock digits, the three cells must take both lock digits and
                // have room for just one of x and y.
                if (static_cast<int>(lock.size()) == r - 1 && each) size = r;
            }
            if (r == 2) {
                // Turns 2 into 3 and 3 into 2, giving the direction that crosses the mini-line.
                const int crossKind = 5 - lineKind;
                const int cross = rest[0]->unit(crossKind);
                const Cell* onCross = nullptr;
                for (const Cell* c : mini)
                    if (c->unit(crossKind) == cross) onCross = c;
                if (rest[1]->unit(crossKind) == cross && onCross && (maskOf(*onCross) & xyMask) == xyMask) {
                    const Mask both = maskOf(*rest[0]) & maskOf(*rest[1]) & ~xyMask;
                    for (int d : digitsOf(both)) lock.push_back(d);
                    const Mask lockMask = maskOf(lock);
                    int holders = 0;
                    Cell* holder = nullptr;
                    otherCells([&](Cell& c) {
                        if (!contains(rest, c) && (maskOf(c) & lockMask)) {
                            ++holders;
                            holder = &c;
                        }
                    });
                    // With two lock digits and just one further cell of the unit holding either,
                    // that cell joins the rest cells; three cells then share two lock digits,
                    // which gives size 3.
                    if (holders == 1 && lock.size() == 2) {
                        joining = holder;
                        rest.push_back(joining);
                        causes.push_back(joining);
                        size = 3;
                    }
                }
            }
        }
        if (size == 0) return;

        Deduction ded(ctx_, causeList(causes));
        std::vector<Cell*> restInOrder = rest;
        inCellOrder(restInOrder);
        Mask keep = xyMask;
        // The cross test can append to a lock already found, so the count comes from size: size 2
        // keeps lock[0] alone beside x and y, and size 1 keeps no lock digit.
        for (int j = 0; j < size - 1 && j < static_cast<int>(lock.size()); ++j) keep |= bit(lock[j]);
        for (Cell* c : restInOrder) ded.keepOnly(*c, keep);
        for (int id : unitCells(shared.kind, shared.number)) {
            Cell& c = t_.byId(id);
            // The pivot has no test of its own here, so it must already be in tried_ or it would
            // lose both its digits.
            if (contains(pairs, c) || tried_.test(c)) continue;
            ded.remove(c, x);
            ded.remove(c, y);
            // k is still 3 here only with a single rest cell, because the other branch lowers it.
            if (k == 3) ded.remove(c, third);
        }
        // A pattern that removes nothing is dropped before it gets links or a title.
        if (!ded.removed()) return;
        for (Cell* c : pairs) {
            ded.appendLinked(*c, {x, y});
            if (k == 3) ded.appendLinked(*c, {third});
        }
        for (Cell* c : rest) ded.appendLinked(*c, lock);
        if (solved == 1)
            ded.title("欠一数对 基本构型", "Almost Locked pair Basic  Type ");
        else
            ded.title("欠一数对 扩展构型", "Almost Locked pair Extended  Type ");
        ded.close();
    }

    RunContext& ctx_;
    CellTable& t_;
    CellSet tried_;
};

}  // namespace

void 程序39(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.ty1.clear();
    ctx.vc40 = 1;
    AlmostLockedPair(ctx).run();
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序39, Args::None);
