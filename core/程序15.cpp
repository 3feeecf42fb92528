/*
 * Finds naked pairs, triples and quads in each box, row and column and removes their digits from
 * the unit's other cells. For each size s, b[7] marks the cells with at most s candidates, and
 * b[6] those of them that share a digit held by two to s of them. The b[6] cells form a subset
 * when they hold as many digits as there are cells; if triples or quads bring in too many digits,
 * single cells are tried as seeds. A subset that removes something uses up a result slot.
 */
#include "core/basic_techniques.h"
#include "core/small_list.h"

namespace {

// Marks b<from>..b<to> cleared on every cell. This program sets them on the cells of the
// unit it examines only, so after the first clear it clears them on the unit examined
// since.
template <int from, int to>
class UnitMarks {
public:
    explicit UnitMarks(CellTable& t) : t_(t) {}
    // Clears the unit passed in the call before and only remembers this one, so it must run before
    // new marks are set.
    void clear(const std::array<Cell*, 9>& unit) {
        if (!cleared_) {
            for (Cell& c : t_.rec) clearCell(c);
            cleared_ = true;
        } else {
            for (Cell* c : last_) clearCell(*c);
        }
        last_ = unit;
    }

private:
    static void clearCell(Cell& c) {
        for (int m = from; m <= to; ++m) c.b[m] = 0;
    }
    CellTable& t_;
    bool cleared_ = false;
    std::array<Cell*, 9> last_{};
};

using Digits = SmallList<int, 9>;
using Members = SmallList<Cell*, 9>;

Digits digitsOf(const Members& cells) {
    Digits digits;
    for (int d = 1; d <= 9; ++d)
        for (const Cell* c : cells)
            if (c->a[d] == 0) {
                digits.push_back(d);
                break;
            }
    return digits;
}

}  // namespace

void 程序15(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    UnitMarks<5, 7> high(t);
    UnitMarks<2, 4> low(t);
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
            std::array<Cell*, 9> unit;
            for (int k = 0; k < 9; ++k) unit[k] = &t.byId(unitCells(kind, u)[k]);
            int empty = 0;
            for (const Cell* c : unit) empty += c->c0 == 0;
            // With s or fewer empty cells, no other cell would be left to remove from.
            for (int s = 2; s <= 4 && empty > s; ++s) {
                high.clear(unit);
                // For s = 2 this takes b[0] of 7 or more. Filled cells pass too, but hold no
                // candidate and so never count as holders.
                for (Cell* c : unit)
                    if (c->b[0] >= 9 - s) c->b[7] = 1;
                for (int d = 1; d <= 9; ++d) {
                    int holders = 0;
                    for (const Cell* c : unit) holders += c->b[7] && c->a[d] == 0;
                    if (holders < 2 || holders > s) continue;
                    for (Cell* c : unit)
                        if (c->b[7] && c->a[d] == 0) c->b[6] = 1;
                }
                auto members = [&] {
                    Members out;
                    for (Cell* c : unit)
                        if (c->b[6]) out.push_back(c);
                    return out;
                };
                const Members firstMembers = members();
                Digits digits = digitsOf(firstMembers);
                int m = static_cast<int>(firstMembers.size());
                int q = static_cast<int>(digits.size());
                // Several groups may be mixed here. For s = 3, the cells 123, 12, 23, 45 and 45
                // give five digits; the seed 123 covers the first three cells, and the other two
                // lose b[6].
                if ((s == 3 || s == 4) && (q > 4 || (q == 4 && m != 4 && s == 3))) {
                    bool found = false;
                    for (;;) {
                        low.clear(unit);
                        Cell* seed = nullptr;
                        for (Cell* c : unit)
                            if (c->b[6] && c->candidateCount() == s && !c->b[5]) {
                                seed = c;
                                break;
                            }
                        if (!seed) break;
                        // b[5] lies outside the range that low clears, so each seed is tried once
                        // and the loop ends.
                        seed->b[5] = seed->b[4] = 1;
                        Digits seedDigits;
                        for (int d = 1; d <= 9; ++d)
                            if (seed->a[d] == 0) seedDigits.push_back(d);
                        int covered = 0;
                        for (Cell* c : unit) {
                            if (!c->b[6]) continue;
                            for (int d : seedDigits) c->b[3] += c->a[d] == 0;
                            // A cell is covered when all its candidates are among the seed's
                            // digits.
                            if (c->b[3] > 0 && c->candidateCount() == c->b[3]) c->b[2] = 1;
                            covered += c->b[2];
                        }
                        if (covered == s) {
                            for (Cell* c : unit)
                                if (!c->b[2]) c->b[6] = 0;
                            digits = seedDigits;
                            m = q = s;
                            found = true;
                            break;
                        }
                    }
                    if (!found) continue;  // a failed refinement finds no subset
                }
                // m may be larger than s: at s = 2 the cells 12, 12, 34 and 34 pass together as
                // four cells with four digits. m must stay below empty, or there is nothing to
                // remove from.
                if (!(m == q && m >= s && m <= 4 && m < empty)) continue;
                std::string ids;
                // The members are read again because the seed search may have dropped some.
                for (const Cell* c : members()) ids += idText(c->a0);
                const int n = ctx.vc40;
                bool removed = false;
                for (Cell* c : unit) {
                    if (c->b[6]) continue;
                    for (int d : digits)
                        if (eliminate(*c, d)) {
                            c->f[n] = trimmed(c->f[n]);
                            appendDigit(c->f[n], d);
                            c->d[d] = ids;
                            removed = true;
                        }
                }
                // The slot advances only after a removal, and slot 9 collects the digits of all
                // later subsets.
                if (removed && ctx.vc40 < 9) ++ctx.vc40;
            }
        }
}

REGISTER_PROGRAM(程序15, Args::None);
