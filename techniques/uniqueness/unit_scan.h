#pragma once
// Searches inside one box, row or column. Within a unit, cell order agrees with every unit
// order of the cell table, so these find the same first cell as a table search would.

#include <array>
#include <vector>

#include "core/cell_table.h"

template <class Pred>
Cell* firstInUnit(CellTable& t, int kind, int number, Pred&& pred) {
    for (int id : unitCells(kind, number)) {
        Cell& c = t.byId(id);
        if (pred(c)) return &c;
    }
    return nullptr;
}

template <class Pred>
int countInUnit(const CellTable& t, int kind, int number, Pred&& pred) {
    int n = 0;
    for (int id : unitCells(kind, number))
        if (pred(t.byId(id))) ++n;
    return n;
}

// Number of cells of the unit still holding digit d.
inline int placesIn(const CellTable& t, int kind, int number, int d) {
    return countInUnit(t, kind, number, [d](const Cell& c) { return c.has(d); });
}

// Every box, row and column holding any of the cells holds exactly two of them: the cells
// can swap their digits along each unit.
template <class Cells>
bool twoPerUnit(const Cells& cells) {
    for (int kind = 1; kind <= 3; ++kind) {
        std::array<int, 10> n{};
        for (const Cell* c : cells) ++n[c->unit(kind)];
        for (int u = 1; u <= 9; ++u)
            if (n[u] != 0 && n[u] != 2) return false;
    }
    return true;
}

inline bool bivalue(const Cell& c) { return c.c0 == 0 && c.b[0] == 7; }
inline bool trivalue(const Cell& c) { return c.c0 == 0 && c.b[0] == 6; }
// An empty cell's candidates as a bit set (bit d for digit d).
inline int candidateMask(const Cell& c) {
    int m = 0;
    for (int d = 1; d <= 9; ++d)
        if (c.has(d)) m |= 1 << d;
    return m;
}
