/*
 * Places the first hidden single found, trying boxes, then rows, then columns, and records its
 * unit in b[6] and b[7]. It returns after one placement, which makes the totals stale.
 */
#include "core/placement.h"
#include "core/unit_totals.h"

Cell* 程序13(CellTable& table) {
    for (int kind = 1; kind <= 3; ++kind) {
        const UnitFlagTotals totals = unitFlagTotals(table, kind);
        for (int u = 1; u <= 9; ++u)
            for (int d = 1; d <= 9; ++d) {
                if (totals[u - 1][d] != 8) continue;
                Cell* cell = table.firstInUnit(kind, u, [&](const Cell& c) { return c.c0 == 0 && c.a[d] == 0; });
                if (!cell) continue;
                placeSingle(*cell, d);
                cell->b[6] = u;
                cell->b[7] = kind;
                return cell;
            }
    }
    return nullptr;
}
