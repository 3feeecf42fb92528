/*
 * Places naked singles and drives the loop that spreads placements until no single is left.
 */
#include "core/placement.h"

void placeSingle(Cell& cell, int d) {
    for (int k = 1; k <= 9; ++k) cell.a[k] = 1;
    cell.b[0] = 9;
    cell.c0 = d;
    cell.b[1] = 1;
    cell.f[1] = std::string(1, static_cast<char>('0' + d));
    cell.d[d] = idText(cell.a0);
}

Cell* 程序12(CellTable& table) {
    table.openAfresh();
    // b[0] counts the digits ruled out, so 8 leaves one candidate.
    Cell* cell = table.first([](const Cell& c) { return c.b[0] == 8; });
    if (!cell) return nullptr;
    for (int d = 1; d <= 9; ++d)
        if (cell->a[d] == 0) {
            placeSingle(*cell, d);
            break;
        }
    return cell;
}

Cell* pendingPlacement(CellTable& t) { return t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; }); }

void applySingles(CellTable& t) {
    for (;;) {
        // Pending placements go first, so that singles are sought on current candidates.
        if (Cell* p = pendingPlacement(t)) {
            程序11(t, *p);
            // Left at 1, the cell would be found pending again without end.
            p->b[1] = 3;
        } else if (!程序12(t) && !程序13(t)) {
            return;
        }
    }
}
