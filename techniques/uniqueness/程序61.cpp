// Sixteen-cell ring: for r = 1, 2, 3, four solved centres (r,r), (r,10-r), (10-r,r),
// (10-r,10-r) and the sixteen empty ring cells of the rows r, 10-r and the columns r, 10-r
// inside the corner boxes. When the ring cells of every line share two digits, those leave
// the rest of the line; then the extra candidates of the ring-row cells leave the box cells
// that see them and a ring-column cell holding them.
//
// Each line is paired with its own digits (its two full digits, or its full digit and the
// second one found for it). The ring argument holds only when the ring cells carry nothing
// but those digits and the ones linking them inside their boxes, so each removal is made
// only when the ring cells, with the removed digit in the target, could not hold a unique
// solution.

#include <string>
#include <vector>

#include "techniques/uniqueness/deadly_filling.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

struct Line {
    int kind;    // 2 row, 3 column
    int number;
    int boxes[2];
    std::vector<Cell*> ring;  // its four ring cells, in cell order
    std::vector<int> pair;    // the digits it takes
};

bool corner(int n) { return n <= 3 || n >= 7; }

}  // namespace

void 程序61(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    auto finish = [&] {
        t.openAfresh();
        for (Cell& c : t.rec) c.b[5] = c.b[6] = c.b[7] = 0;
    };
    for (int r = 1; r <= 3; ++r) {
        const int s = 10 - r;
        for (Cell& c : t.rec) {
            c.b[5] = c.b[6] = c.b[7] = 0;
            c.c6.clear();
        }
        std::vector<Cell*> centres = {&t.byId(11 * r), &t.byId(10 * r + s), &t.byId(10 * s + r), &t.byId(11 * s)};
        for (Cell* c : centres) c->b[7] = 3;
        std::vector<Cell*> ring;
        for (Cell& c : t.rec) {
            const bool onRow = (c.c2 == r || c.c2 == s) && corner(c.c3);
            const bool onColumn = (c.c3 == r || c.c3 == s) && corner(c.c2);
            if ((onRow || onColumn) && c.b[7] != 3) {
                c.b[7] = 1;
                ring.push_back(&c);
            }
        }
        bool skip = false;
        for (Cell* c : centres) skip |= c->c0 == 0;
        for (Cell* c : ring) skip |= c->c0 != 0;
        if (skip) continue;
        std::string ringList;
        for (Cell* c : ring) ringList += idText(c->a0);

        std::vector<Line> lines = {{2, r, {boxOf(r, 1), boxOf(r, 9)}, {}, {}},
                                   {2, s, {boxOf(s, 1), boxOf(s, 9)}, {}, {}},
                                   {3, r, {boxOf(1, r), boxOf(9, r)}, {}, {}},
                                   {3, s, {boxOf(1, s), boxOf(9, s)}, {}, {}}};
        int listed = 0, partialScore = 0, complete = 0;
        for (Line& line : lines) {
            for (int id : unitCells(line.kind, line.number))
                if (t.byId(id).b[7] == 1) line.ring.push_back(&t.byId(id));
            std::vector<int> full, three;
            for (int d = 1; d <= 9; ++d) {
                int holding = 0;
                for (Cell* c : line.ring) holding += c->has(d);
                if (holding < 3) continue;
                (holding == 4 ? full : three).push_back(d);
                ++listed;
                for (Cell* c : line.ring)
                    if (c->has(d)) appendDigit(c->c6, d);
            }
            if (full.empty()) {
                for (Cell& c : t.rec) c.c6.clear();
                return finish();
            }
            if (full.size() == 2) {
                ++complete;
                line.pair = full;
            } else if (full.size() == 1) {
                line.pair = full;
                ++partialScore;
                if (three.size() == 1) {
                    ++partialScore;
                    line.pair.push_back(three[0]);
                    continue;
                }
                for (int box : line.boxes)
                    for (int d = 1; d <= 9; ++d) {
                        if (d == full[0]) continue;
                        const int inBox = countInUnit(t, 1, box, [d](const Cell& c) { return c.b[7] == 1 && c.has(d); });
                        if (inBox != 1 && inBox != 2) continue;
                        int seen = 0;
                        for (Cell* c : line.ring)
                            if (c->has(d) && ++seen == inBox) {
                                ++partialScore;
                                ++listed;
                                appendDigit(c->c6, d);
                                line.pair.push_back(d);
                                break;
                            }
                    }
            }
        }
        if (!(complete == 4 || (complete == 3 && partialScore == 2 && listed == 8))) continue;

        // A removal of d from cell z stands when the ring, with z = d, holds no unique filling.
        auto forced = [&](const Cell& z, int d) {
            std::vector<int> ids, masks;
            for (Cell* c : ring) {
                ids.push_back(c->a0);
                masks.push_back(sees(*c, z) ? candidateMask(*c) & ~(1 << d) : candidateMask(*c));
            }
            return noUniqueFilling(ids, masks);
        };
        const int n = patternSlot(ctx);
        bool removed = false;
        for (Line& line : lines) {
            if (line.pair.size() != 2) continue;
            for (int id : unitCells(line.kind, line.number)) {
                Cell& z = t.byId(id);
                if (z.c0 != 0 || z.b[7] != 0) continue;
                bool first = true;
                for (int d : line.pair) {
                    if (!z.has(d) || !forced(z, d)) continue;
                    removeInSlot(z, d, n, ringList);
                    if (!first) z.d[d].clear();  // the cause list goes on the first digit
                    first = false;
                    removed = true;
                }
            }
        }
        // Box phase, over the ring-row cells X of boxes 1, 3 (row r) and 7, 9 (row 10 - r).
        for (int k : {0, 1}) {
            const Line& row = lines[k];
            for (int box : row.boxes)
                for (Cell* x : row.ring) {
                    if (x->c1 != box) continue;
                    x->b[6] = 1;
                    for (Cell& c : t.rec) c.b[5] = 0;
                    for (int d = 1; d <= 9; ++d) {
                        if (!x->has(d) || d == row.pair[0] || (row.pair.size() > 1 && d == row.pair[1])) continue;
                        for (Cell* y : ring) {
                            if (y->c1 != box || y->c2 == row.number || !y->has(d)) continue;
                            y->b[5] = 1;
                            Cell& z = t.byId(10 * y->c2 + x->c3);
                            if (z.b[7] != 0 || !z.has(d) || !forced(z, d)) continue;
                            removed |= removeInSlot(z, d, n, ringList);
                        }
                    }
                }
        }
        if (!removed) continue;
        for (Cell* c : ring)
            for (char ch : c->c6) showLinked(*c, n, {ch - '0'});
        advancePatternSlot(ctx);
    }
    finish();
}

REGISTER_PROGRAM(程序61, Args::None);
