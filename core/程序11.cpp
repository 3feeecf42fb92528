/*
 * Removes a placed digit from the empty cells of its box, row and column. The b[1] = 1 set there
 * does not make them pending placements, as their c0 is 0.
 */
#include "core/placement.h"

void 程序11(CellTable& table, Cell& source) {
    const int d = source.c0;
    if (d == 0) return;
    const int id = source.a0;
    for (int kind = 1; kind <= 3; ++kind) {
        const int number = source.unit(kind);
        table.scan([&](Cell& cell) {
            if (cell.unit(kind) != number || cell.a[d] != 0 || cell.c0 != 0 || cell.b[0] >= 9) return;
            removeCandidate(cell, d);
            cell.f[1] = std::string(1, static_cast<char>('0' + d));
            cell.d[d] = idText(id);
            cell.b[1] = 1;
        });
    }
}
