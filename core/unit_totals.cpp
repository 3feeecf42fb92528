#include "core/unit_totals.h"

void addNumericFields(Cell& sum, const Cell& x) {
    sum.a0 += x.a0;
    for (int k = 0; k < 10; ++k) {
        sum.a[k] += x.a[k];
        sum.b[k] += x.b[k];
        sum.g[k] += x.g[k];
        sum.h[k] += x.h[k];
    }
    for (int k = 0; k < 6; ++k)
        for (int l = 0; l < 7; ++l) sum.bk[k][l] += x.bk[k][l];
    for (int u = 0; u < 4; ++u)
        for (int d = 0; d < 10; ++d) sum.cu[u][d] += x.cu[u][d];
    sum.c0 += x.c0;
    sum.c1 += x.c1;
    sum.c2 += x.c2;
    sum.c3 += x.c3;
    sum.c4 += x.c4;
    sum.c9 += x.c9;
    sum.d0 += x.d0;
    sum.ap0 += x.ap0;
    sum.ap1 += x.ap1;
    sum.ap2 += x.ap2;
}

std::vector<Cell> unitTotals(CellTable& table, int kind) {
    table.openAfresh();
    table.setOrder(orderOfKind(kind));
    std::vector<Cell> totals(9);
    for (const Cell& cell : table.rec) addNumericFields(totals[cell.unit(kind) - 1], cell);
    for (Cell& t : totals) t.unit(kind) /= 9;
    return totals;
}
