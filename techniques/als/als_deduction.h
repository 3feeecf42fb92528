#pragma once
// What the box/line and fixed-shape ALS programs share: digit masks, the restarting "first
// unmarked cell" loop over a run's marks (a CellSet), cell lists, and one deduction recorded
// in the run's current result slot.

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/technique.h"
#include "techniques/als/als_cell_set.h"

namespace als_patterns {

// Candidate digits as bits 1..9.
using Mask = unsigned;

inline Mask bit(int d) { return 1u << d; }
inline Mask maskOf(const Cell& c) {
    Mask m = 0;
    for (int d = 1; d <= 9; ++d)
        if (c.has(d)) m |= bit(d);
    return m;
}
inline Mask maskOf(const std::vector<int>& digits) {
    Mask m = 0;
    for (int d : digits) m |= bit(d);
    return m;
}
inline int countOf(Mask m) { return std::popcount(m); }
// The lowest and the highest digit of a mask; 0 when it holds none.
inline int lowestDigit(Mask m) {
    for (int d = 1; d <= 9; ++d)
        if (m & bit(d)) return d;
    return 0;
}
inline int highestDigit(Mask m) {
    for (int d = 9; d >= 1; --d)
        if (m & bit(d)) return d;
    return 0;
}
// The digits of a mask, ascending, with room for `more` digits after them.
inline std::vector<int> digitsOf(Mask m, int more = 0) {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(countOf(m) + more));
    for (int d = 1; d <= 9; ++d)
        if (m & bit(d)) out.push_back(d);
    return out;
}

inline bool bivalue(const Cell& c) { return c.c0 == 0 && c.b[0] == 7; }
inline bool trivalue(const Cell& c) { return c.c0 == 0 && c.b[0] == 6; }

inline int indexOf(const Cell& c) { return recordOf(c.a0); }

// Takes, again and again, the first cell in the table's order that fits and is not yet
// marked, marks it and hands it to fn. Every search starts from the first cell, so a cell
// that comes to fit during the loop is taken even when it lies before the last one.
template <class Fits, class Fn>
void eachUnmarked(CellTable& t, CellSet& marks, Fits&& fits, Fn&& fn) {
    while (Cell* c = t.first([&](const Cell& x) { return !marks.test(x) && fits(x); })) {
        marks.set(*c);
        fn(*c);
    }
}

// The same over the cells of one unit (kind 1 box, 2 row, 3 column), in cell order.
template <class Fits, class Fn>
void eachUnmarkedIn(CellTable& t, int kind, int unit, CellSet& marks, Fits&& fits, Fn&& fn) {
    for (;;) {
        Cell* found = nullptr;
        for (int id : unitCells(kind, unit)) {
            Cell& c = t.byId(id);
            if (!marks.test(c) && fits(c)) {
                found = &c;
                break;
            }
        }
        if (!found) return;
        marks.set(*found);
        fn(*found);
    }
}

// First cell of a unit, in cell order, that fits; nullptr when none.
template <class Fits>
Cell* firstIn(CellTable& t, int kind, int unit, Fits&& fits) {
    for (int id : unitCells(kind, unit))
        if (fits(t.byId(id))) return &t.byId(id);
    return nullptr;
}

// True when c is one of `cells` (cell pointers).
template <class Cells>
bool contains(const Cells& cells, const Cell& c) {
    for (const Cell* x : cells)
        if (x == &c) return true;
    return false;
}

// The ids of cells, two characters each, as a cause list.
inline std::string causeList(const std::vector<const Cell*>& cells) {
    std::string s;
    for (const Cell* c : cells) s += idText(c->a0);
    return s;
}

// Sorts cells into cell order.
template <class C>
void inCellOrder(std::vector<C*>& cells) {
    std::sort(cells.begin(), cells.end(), [](const C* x, const C* y) { return x->a0 < y->a0; });
}

// One deduction: its removals go into the run's current slot (slots stop at 9, and a
// later deduction appends to slot 9), each removed digit's cause list becomes the
// deduction's cell list. close() moves the run to the next slot when something went.
class Deduction {
public:
    Deduction(RunContext& ctx, std::string causes)
        : ctx_(ctx), slot_(std::min(ctx.vc40, 9)), causes_(std::move(causes)) {}

    // Removes d from an empty cell that still holds it.
    bool remove(Cell& c, int d) {
        if (c.c0 != 0 || !eliminate(c, d)) return false;
        appendDigit(c.f[slot_], d);
        c.d[d] = causes_;
        if (!first_ || c.a0 < first_->a0) first_ = &c;
        return true;
    }
    // Removes every candidate of c outside `keep`, ascending.
    void keepOnly(Cell& c, Mask keep) {
        for (int d = 1; d <= 9; ++d)
            if (!(keep & bit(d))) remove(c, d);
    }
    // Removes the digits of `digits`, in their order, from c.
    void removeAll(Cell& c, const std::vector<int>& digits) {
        for (int d : digits) remove(c, d);
    }

    bool removed() const { return first_ != nullptr; }
    int slot() const { return slot_; }
    std::string& linked(Cell& c) const { return c.e[slot_]; }
    void appendLinked(Cell& c, const std::vector<int>& digits) const {
        for (int d : digits) appendDigit(c.e[slot_], d);
    }
    void setLinked(Cell& c, const std::vector<int>& digits) const {
        c.e[slot_].clear();
        appendLinked(c, digits);
    }
    // Titles on the first cell, in cell order, that this deduction changed.
    void title(const char* chinese, const char* english) const {
        first_->c7 = chinese;
        first_->c8 = english;
    }
    // Ends the deduction; true when it removed something.
    bool close() {
        if (!removed()) return false;
        ++ctx_.vc40;
        return true;
    }

private:
    RunContext& ctx_;
    int slot_;
    std::string causes_;
    Cell* first_ = nullptr;
};

// Puts the cell table into cell order without a filter (on entry and on return).
inline void openInCellOrder(RunContext& ctx) { ctx.表13.openAfresh(); }

}  // namespace als_patterns
