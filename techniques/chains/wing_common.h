#pragma once
// Small helpers shared by the wing, small-pattern and line-group programs.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/cell_table.h"
#include "core/unit_totals.h"
#include "techniques/chains/chain_marks.h"

namespace wing {

// Repeatedly takes the first cell, in the table's controlling order, that matches pred
// and does not carry `mark` yet; sets the mark and calls fn. Conditions are tested anew
// each time, so a cell that starts to match later is found. fn returns false to stop.
template <class Mark, class Pred, class Fn>
void eachUnmarked(CellTable& t, Mark mark, Pred pred, Fn fn) {
    while (Cell* c = t.first([&](Cell& x) { return mark(x) == 0 && pred(x); })) {
        mark(*c) = 1;
        if (!fn(*c)) return;
    }
}

// eachUnmarked for a pred that only the cells `ids` can meet (a condition of seeing a cell
// or of lying in a unit): the same cells in the same order, from fewer tests. The mark is
// a field accessor as above, or a try mark that records the cells it sets.
template <class Ids, class IsMarked, class SetMark, class Pred, class Fn>
void eachUnmarkedAmong(CellTable& t, const Ids& ids, IsMarked isMarked, SetMark setMark, Pred pred, Fn fn) {
    while (Cell* best = chains::firstOf(t, ids, [&](Cell& x) { return !isMarked(x) && pred(x); })) {
        setMark(*best);
        if (!fn(*best)) return;
    }
}
template <class Ids, class Mark, class Pred, class Fn>
void eachUnmarkedIn(CellTable& t, const Ids& ids, Mark mark, Pred pred, Fn fn) {
    eachUnmarkedAmong(
        t, ids, [&](Cell& c) { return mark(c) != 0; }, [&](Cell& c) { mark(c) = 1; }, pred, fn);
}
template <class Ids, class Pred, class Fn>
void eachUnmarkedIn(CellTable& t, const Ids& ids, chains::TryMark& mark, Pred pred, Fn fn) {
    eachUnmarkedAmong(
        t, ids, [&](Cell& c) { return mark.mark().of(c) != 0; }, [&](Cell& c) { mark.set(c); }, pred, fn);
}

inline auto markB(int k) {
    return [k](Cell& c) -> int& { return c.b[k]; };
}
inline auto markG(int k) {
    return [k](Cell& c) -> int& { return c.g[k]; };
}

inline void clearMark(CellTable& t, int k) {
    for (Cell& c : t.rec) c.b[k] = 0;
}

// The other candidate of a bivalue cell holding d (0 when there is none).
inline int otherDigit(const Cell& c, int d) {
    for (int k = 1; k <= 9; ++k)
        if (k != d && c.a[k] == 0) return k;
    return 0;
}

inline int lowerDigit(const Cell& c) {
    for (int k = 1; k <= 9; ++k)
        if (c.a[k] == 0) return k;
    return 0;
}
inline int higherDigit(const Cell& c) {
    for (int k = 9; k >= 1; --k)
        if (c.a[k] == 0) return k;
    return 0;
}

inline bool sameUnit(const Cell& x, const Cell& y) { return x.c1 == y.c1 || x.c2 == y.c2 || x.c3 == y.c3; }

// Removes d from cell under one-digit slot n: flag, count, the digit appended to f<n>
// and the cause list. b1 is set only when `markChanged`.
inline bool removeInSlot(Cell& c, int d, int n, const std::string& cause, bool markChanged = true) {
    if (!removeCandidate(c, d)) return false;
    chains::candidatesRemoved();
    if (markChanged) c.b[1] = 1;
    appendDigit(c.f[n], d);
    c.d[d] = cause;
    return true;
}

// Advances a one-digit slot counter after a recorded deduction; slot 9 is the last.
inline void advanceSlot9(int& vc40) {
    if (vc40 < 9) ++vc40;
}

inline std::string ids(std::initializer_list<const Cell*> cells) {
    std::string s;
    for (const Cell* c : cells) s += idText(c->a0);
    return s;
}

// The pincer frame of the bivalue wings over the bivalue extract `ex`: each entry in turn
// is the first pincer P and keeps b7 from then on; with x its lower digit and y its higher
// one, then the other way round, b6 is cleared on the extract and every entry Q without
// b7 or b6 for which fits(P, Q, x, y) holds gets b6 and goes to fn(P, Q, x, y). P and Q
// are extract entries (their cells are t.byId(P.a0), t.byId(Q.a0)).
template <class Fits, class Fn>
void eachPincerPair(std::vector<Cell>& ex, Fits fits, Fn fn) {
    for (size_t i = 0; i < ex.size(); ++i) {
        ex[i].b[7] = 1;
        const int lo = lowerDigit(ex[i]), hi = higherDigit(ex[i]);
        for (int orientation = 0; orientation < 2; ++orientation) {
            const int x = orientation == 0 ? lo : hi, y = orientation == 0 ? hi : lo;
            for (Cell& e : ex) e.b[6] = 0;
            for (Cell& q : ex) {
                if (q.b[7] != 0 || q.b[6] != 0 || !fits(ex[i], q, x, y)) continue;
                q.b[6] = 1;
                fn(ex[i], q, x, y);
            }
        }
    }
}

}  // namespace wing

namespace wing {

inline bool seesAll(const Cell& c, std::initializer_list<const Cell*> cells) {
    for (const Cell* p : cells)
        if (!sees(c, *p)) return false;
    return true;
}

// Records a wing deduction: x leaves every empty cell outside the pattern (marked with
// `patternMark`) that holds x and sees every cell of `sources`. In a slot below 9 the
// pattern cells get x as linked digit and the first changed cell the titles; slot 9
// only collects removals. Returns true when something was removed.
inline bool wingRemoval(CellTable& t, int& vc40, int x, int patternMark, std::initializer_list<const Cell*> pattern,
                        std::initializer_list<const Cell*> sources, const char* c7, const char* c8) {
    std::string cause;
    for (const Cell* p : pattern) cause += idText(p->a0);
    const int n = vc40;
    bool removed = false;
    for (Cell& c : t.rec) {
        if (!c.empty() || !c.has(x) || c.b[patternMark] != 0 || !seesAll(c, sources)) continue;
        removed |= removeInSlot(c, x, n, cause);
    }
    if (!removed || n >= 9) return removed;
    for (const Cell* p : pattern) t.byId(p->a0).e[n] = std::string(1, static_cast<char>('0' + x));
    for (Cell& c : t.rec)
        if (!blank(c.f[n])) {
            c.c7 = c7;
            c.c8 = c8;
            break;
        }
    ++vc40;
    return true;
}

}  // namespace wing
