#pragma once
// Building blocks of the chain searches: scratch marks, unit look-ups in the table's
// controlling order, the conjugate-pair frame over rows and columns with both
// orientations of a pair, the X-Chain level marks, and the digit switch step (leave a
// cell on another digit along that digit's conjugate link).

#include <initializer_list>
#include <string>
#include <utility>

#include "core/unit_totals.h"
#include "techniques/chains/chain_end_checks.h"
#include "techniques/chains/chain_marks.h"

namespace chains {

inline bool anyMark(const Cell& c, std::initializer_list<Mark> marks) {
    for (Mark m : marks)
        if (m.of(c)) return true;
    return false;
}
inline void clearLabels(CellTable& t) {
    for (Cell& c : t.rec) c.c6.clear();
}
inline std::string digits(int x) { return std::string(1, static_cast<char>('0' + x)); }
inline std::string digits(int x, int y) { return digits(x) + digits(y); }
// A label of one or two digits, written in place.
inline void setLabel(std::string& label, int x) { label.assign(1, static_cast<char>('0' + x)); }
inline void setLabel(std::string& label, int x, int y) {
    const char text[2] = {static_cast<char>('0' + x), static_cast<char>('0' + y)};
    label.assign(text, 2);
}
// Appends the two-character id of a cell (11..99) to a chain string; setIds makes the
// chain string the ids given.
inline void appendId(std::string& chain, int id) {
    const char text[2] = {static_cast<char>('0' + id / 10), static_cast<char>('0' + id % 10)};
    chain.append(text, 2);
}
inline void setIds(std::string& chain, std::initializer_list<int> ids) {
    chain.clear();
    for (int id : ids) appendId(chain, id);
}

// The candidate of a bivalue cell other than d.
inline int otherDigit(const Cell& c, int d) {
    for (int x = 1; x <= 9; ++x)
        if (x != d && c.has(x)) return x;
    return 0;
}

// First cell of a unit in the table's controlling order that matches pred.
template <class Pred>
Cell* firstInUnit(CellTable& t, int kind, int number, Pred&& pred) {
    return firstOf(t, unitRecords(kind, number), pred);
}

// Live places of d in the box, row and column of a cell, indexed by unit kind.
struct UnitCounts {
    int n[4] = {0, 0, 0, 0};
    UnitCounts(const CellTable& t, const Cell& c, int d) {
        for (int kind = 1; kind <= 3; ++kind) n[kind] = chains::placesIn(t, kind, c.unit(kind), d);
    }
    int operator[](int kind) const { return n[kind]; }
};

// Link kinds in the order the chain searches try them: column, row, box.
inline constexpr int kLinkKinds[3] = {3, 2, 1};

// The conjugate-pair frame: rows, then columns. At each pass onPass(kind) runs, then the
// unit totals of the line kind are built (the table is left ordered by that line). For
// every line 1..9 not skipped by skipLine(total) and every digit whose pass-start total
// says two places, the two places still live are handed to fn(d, first, second) in table
// order. Returns true as soon as fn does (the search stops where it stands).
template <class OnPass, class SkipLine, class Fn>
bool forEachLinePair(CellTable& t, OnPass&& onPass, SkipLine&& skipLine, Fn&& fn) {
    for (int kind : {2, 3}) {
        onPass(kind);
        const std::vector<Cell> totals = unitTotals(t, kind);
        for (int line = 1; line <= 9; ++line) {
            const Cell& total = totals[line - 1];
            if (skipLine(total)) continue;
            for (int d = 1; d <= 9; ++d) {
                if (total.a[d] != 7) continue;
                Cell* first = firstInUnit(t, kind, line, [d](const Cell& c) { return c.has(d); });
                if (!first) continue;
                Cell* second =
                    firstInUnit(t, kind, line, [&](const Cell& c) { return c.has(d) && &c != first; });
                if (!second) continue;
                if (fn(d, *first, *second)) return true;
            }
        }
    }
    return false;
}
inline bool noLineSkipped(const Cell&) { return false; }

// Both orientations of a conjugate pair a, b of d: b7 is cleared through pairMark (a try
// mark on b7 that only this writes in the run), then for (a, b) and (b, a) the first cell
// becomes the start on d, both get b7, the chain string is the pair, and fn(start,
// second) searches on. Returns true as soon as fn does.
template <class Fn>
bool eachOrientation(ChainVars& v, TryMark& pairMark, int d, Cell& a, Cell& b, std::string& chain, Fn&& fn) {
    pairMark.clear();
    for (auto [start, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        v.setStart(*start, d);
        pairMark.set(*start);
        pairMark.set(*second);
        setIds(chain, {start->a0, second->a0});
        if (fn(*start, *second)) return true;
    }
    return false;
}

// Level marks of the X-Chain searches, levels 1..4: the weak-link cells tried at a level
// and the conjugate partners found there.
inline constexpr Mark kXTried[5] = {{}, B(6), B(5), B(4), B(3)};
inline constexpr Mark kXPartner[5] = {{}, G(1), G(2), G(3), G(4)};
// Those marks of one X-Chain search, each written through its try mark only: tried[L]
// and partner[L] for level L (index 0 unused).
struct XChainMarks {
    explicit XChainMarks(CellTable& t)
        : tried{{t, kXTried[1]}, {t, kXTried[1]}, {t, kXTried[2]}, {t, kXTried[3]}, {t, kXTried[4]}},
          partner{{t, kXPartner[1]}, {t, kXPartner[1]}, {t, kXPartner[2]}, {t, kXPartner[3]}, {t, kXPartner[4]}} {}
    TryMark tried[5];
    TryMark partner[5];
};

// A cell that level L of an X-Chain may not use: on the start pair, tried at level L or
// before, or a partner of an earlier level.
inline bool xChainBarred(const Cell& c, int L) {
    if (c.b[7]) return true;
    for (int l = 1; l <= L; ++l)
        if (kXTried[l].of(c)) return true;
    for (int l = 1; l < L; ++l)
        if (kXPartner[l].of(c)) return true;
    return false;
}

// Switch step from the chain end E, entered on digit e: for every other digit x that E
// still holds, ascending, with x's places in E's units counted once, and for the link
// kinds column, row, box: the partner P is the unit's other place of x when the unit
// held x twice, P still holds x and is not excluded. P gets the try mark (cleared on all
// cells before each kind) and the label x, E the label e + x, af[slot] := x, and P joins
// the chain string while onPartner(P, x) runs. Returns true as soon as onPartner does.
// Only the steps of one level, through their try mark, write that mark.
template <class Excluded, class OnPartner>
bool switchStep(CellTable& t, ChainVars& v, std::string& chain, Cell& E, int e, TryMark& tries, int slot,
                Excluded&& excluded, OnPartner&& onPartner) {
    for (int x = 1; x <= 9; ++x) {
        if (x == e || !E.has(x)) continue;
        const UnitCounts counts(t, E, x);
        for (int kind : kLinkKinds) {
            tries.clear();
            if (counts[kind] != 2) continue;
            Cell* p = firstInUnit(t, kind, E.unit(kind),
                                  [&](const Cell& c) { return &c != &E && c.has(x) && !excluded(c); });
            if (!p) continue;
            tries.set(*p);
            setLabel(p->c6, x);
            setLabel(E.c6, e, x);
            v.af[slot] = x;
            const size_t len = chain.size();
            appendId(chain, p->a0);
            const bool stop = onPartner(*p, x);
            chain.resize(len);
            if (stop) return true;
        }
    }
    return false;
}

}  // namespace chains
