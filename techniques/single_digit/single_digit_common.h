#pragma once
// Shared frame of the single-digit line techniques: the row pass and the column pass
// over unit totals built once per pass, geometry in pass coordinates, and recording of
// deductions in numbered result slots.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/technique.h"
#include "core/unit_totals.h"

namespace single_digit {

inline int boxOfId(int id) { return boxOfRecord(recordOf(id)); }
inline bool holds(const CellTable& t, int id, int d) { return t.byId(id).a[d] == 0; }

// A short list of cell ids (at most nine: one unit).
struct IdList {
    int n = 0;
    std::array<int, 9> id{};
    void push(int x) { id[n++] = x; }
    int operator[](int k) const { return id[k]; }
    int size() const { return n; }
    const int* begin() const { return id.data(); }
    const int* end() const { return id.data() + n; }
};

// One pass: the lines are rows (kind 2) or columns (kind 3); the cross coordinate is the
// other one. Pass order is by line, then by cross coordinate.
struct LinePass {
    int kind = 2;

    int id(int line, int cross) const { return kind == 2 ? 10 * line + cross : 10 * cross + line; }
    int line(int id) const { return kind == 2 ? id / 10 : id % 10; }
    int cross(int id) const { return kind == 2 ? id % 10 : id / 10; }
    int key(int id) const { return 10 * line(id) + cross(id); }
    bool before(int x, int y) const { return key(x) < key(y); }

    // Live places of d on a line (cross order) or on a cross line (line order).
    IdList lineCells(const CellTable& t, int line, int d) const {
        IdList out;
        for (int x = 1; x <= 9; ++x)
            if (holds(t, id(line, x), d)) out.push(id(line, x));
        return out;
    }
    IdList crossCells(const CellTable& t, int cross, int d) const {
        IdList out;
        for (int l = 1; l <= 9; ++l)
            if (holds(t, id(l, cross), d)) out.push(id(l, cross));
        return out;
    }
    // The nine cells of box b in pass order.
    std::array<int, 9> boxCells(int b) const {
        std::array<int, 9> out{};
        const int l0 = kind == 2 ? 3 * ((b - 1) / 3) + 1 : 3 * ((b - 1) % 3) + 1;
        const int x0 = kind == 2 ? 3 * ((b - 1) % 3) + 1 : 3 * ((b - 1) / 3) + 1;
        int k = 0;
        for (int l = l0; l < l0 + 3; ++l)
            for (int x = x0; x < x0 + 3; ++x) out[k++] = id(l, x);
        return out;
    }
    // Live places of d in box b, pass order.
    IdList boxPlaces(const CellTable& t, int b, int d) const {
        IdList out;
        for (int c : boxCells(b))
            if (holds(t, c, d)) out.push(c);
        return out;
    }
    // The boxes that cross line x passes through, in line order.
    std::array<int, 3> boxesAlongCross(int x) const {
        return {boxOfId(id(1, x)), boxOfId(id(4, x)), boxOfId(id(7, x))};
    }
};

// Result slots of one run: the counter starts at 1, advances after a deduction that
// removed something and stops at 9; deductions from the ninth on share slot 9, whose
// digits are appended so that no removal goes unrecorded.
class Slots {
public:
    explicit Slots(RunContext& ctx) : ctx_(ctx) { ctx_.vc40 = 1; }

    int current() const { return ctx_.vc40; }

    // Removes d from the cell into the current slot with its cause list; false when d
    // was not a candidate.
    bool remove(Cell& cell, int d, const std::string& cause) {
        if (!eliminate(cell, d)) return false;
        std::string& f = cell.f[ctx_.vc40];
        if (ctx_.vc40 == 9)
            appendDigit(f, d);
        else
            f = std::string(1, static_cast<char>('0' + d));
        cell.d[d] = cause;
        return true;
    }
    // Marks d as linked for the current slot.
    void link(Cell& cell, int d) {
        std::string& e = cell.e[ctx_.vc40];
        const char ch = static_cast<char>('0' + d);
        if (ctx_.vc40 < 9)
            e = std::string(1, ch);
        else if (e.find(ch) == std::string::npos)
            e += ch;
    }
    void advance() {
        if (ctx_.vc40 < 9) ++ctx_.vc40;
    }

private:
    RunContext& ctx_;
};

// Concatenated two-character ids.
inline std::string idString(std::initializer_list<int> ids) {
    std::string s;
    for (int id : ids) s += idText(id);
    return s;
}

// The part of the unit totals the single-digit techniques read: [u - 1][d] counts the
// cells of unit u where d is not a candidate.
using DigitTotals = UnitFlagTotals;

// The line scan: for the rows, then the columns, unit totals of the lines are built once
// (so they do not see the pass's own removals). For every line 1..9 and digit 1..9 whose
// total shows exactly `places` places and that still holds d in exactly that many,
// fn(pass, line, d, p, totals) runs with p the live places in cross order. The table is
// left in column order, unfiltered.
template <class Fn>
void lineScan(RunContext& ctx, int places, Fn&& fn) {
    for (int kind : {2, 3}) {
        const DigitTotals totals = unitFlagTotals(ctx.表13, kind);
        const LinePass pass{kind};
        for (int line = 1; line <= 9; ++line)
            for (int d = 1; d <= 9; ++d) {
                if (totals[line - 1][d] != 9 - places) continue;
                const IdList p = pass.lineCells(ctx.表13, line, d);
                if (p.size() == places) fn(pass, line, d, p, totals);
            }
    }
}

}  // namespace single_digit

namespace single_digit {

// A line with exactly three places P1 < P2 < P3 taken in one orientation: the pair Pa, Pb
// (Pb = P2) and the lone place Pl. A is the box of Pb; x0 is A's third cross line.
struct ThreePlaceFork {
    int pa = 0, pb = 0, pl = 0;
    int A = 0;
    int xa = 0, xb = 0, xl = 0, x0 = 0;
    bool pairInA = false;  // Pa lies in A
};

// The two orientations (P1 P2 | P3), then (P3 P2 | P1).
inline std::array<ThreePlaceFork, 2> forksOf(const LinePass& pass, const IdList& p) {
    std::array<ThreePlaceFork, 2> out;
    for (int k = 0; k < 2; ++k) {
        ThreePlaceFork& f = out[k];
        f.pa = k == 0 ? p[0] : p[2];
        f.pb = p[1];
        f.pl = k == 0 ? p[2] : p[0];
        f.A = boxOfId(f.pb);
        f.pairInA = boxOfId(f.pa) == f.A;
        f.xa = pass.cross(f.pa);
        f.xb = pass.cross(f.pb);
        f.xl = pass.cross(f.pl);
        const int first = 3 * ((f.xb - 1) / 3) + 1;
        for (int x = first; x < first + 3; ++x)
            if (x != f.xa && x != f.xb) f.x0 = x;
    }
    return out;
}

}  // namespace single_digit
