/*
 * Fills the table with 81 fresh records from the givens, if there are any. A given gets b[1] = 1,
 * so applySingles later finds it pending and removes its digit from its peers.
 */
#include "core/placement.h"

void 程序10(CellTable& table, const std::optional<Grid>& givens) {
    table.openAfresh();
    for (int k = 0; k < 81; ++k) {
        Cell& cell = table.rec[k];
        cell = Cell{};
        int v = givens ? (*givens)[k] : 0;
        if (v > 0) {
            cell.a.fill(1);
            cell.a[0] = 0;
            cell.c0 = v;
            cell.b[0] = 9;
            cell.b[1] = 1;
        } else {
            cell.b[1] = 2;
        }
        cell.a0 = idOfRecord(k);
        cell.c2 = k / 9 + 1;
        cell.c3 = k % 9 + 1;
        cell.c1 = boxOf(cell.c2, cell.c3);
    }
}
