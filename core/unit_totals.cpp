/*
 * Adds up the nine cells of each unit, either all numeric fields or the digit flags alone. Both
 * functions leave the table ordered by the unit field, and the totals are copies that go stale
 * once a cell changes.
 */
#include "core/unit_totals.h"

#include <cstring>

namespace {

// The numeric fields of a record, a0 to cu, as one block of ints.
constexpr size_t kNumericInts = kCellNumericBytes / sizeof(int);

// Field k is found by its offset, which works only while the numeric fields lie first in the
// record and without gaps.
int numericField(const Cell& x, size_t k) {
    int v;
    std::memcpy(&v, reinterpret_cast<const char*>(&x) + k * sizeof(int), sizeof(int));
    return v;
}

}  // namespace

std::vector<Cell> unitTotals(CellTable& table, int kind) {
    table.openAfresh();
    table.setOrder(orderOfKind(kind));
    std::vector<Cell> totals(9);
    std::array<int, kNumericInts> sum;
    for (int u = 1; u <= 9; ++u) {
        const std::array<int, 9>& ids = unitCells(kind, u);
        const Cell* c[9];
        for (int j = 0; j < 9; ++j) c[j] = &table.byId(ids[j]);
        for (size_t k = 0; k < kNumericInts; ++k)
            sum[k] = numericField(*c[0], k) + numericField(*c[1], k) + numericField(*c[2], k) +
                     numericField(*c[3], k) + numericField(*c[4], k) + numericField(*c[5], k) +
                     numericField(*c[6], k) + numericField(*c[7], k) + numericField(*c[8], k);
        Cell& total = totals[u - 1];
        std::memcpy(static_cast<void*>(&total), sum.data(), kCellNumericBytes);
        // The sum holds the unit number nine times over, 36 for unit 4, so it is overwritten here.
        total.unit(kind) = u;
    }
    return totals;
}

UnitFlagTotals unitFlagTotals(CellTable& table, int kind) {
    table.openAfresh();
    table.setOrder(orderOfKind(kind));
    UnitFlagTotals totals{};
    for (int u = 1; u <= 9; ++u)
        for (int id : unitCells(kind, u)) {
            const std::array<int, 10>& a = table.byId(id).a;
            for (int d = 0; d <= 9; ++d) totals[u - 1][d] += a[d];
        }
    return totals;
}
