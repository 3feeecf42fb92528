#pragma once
// Unit totals: one record per box, row or column, each numeric field summed over the
// unit's nine cells. a[d] of a total counts the unit's cells where d is NOT a
// candidate (9 = no place, 8 = one place, 7 = two, 9 - k = k places).

#include <vector>

#include "core/cell_table.h"

// Builds the totals of unit kind 1 box, 2 row, 3 column: opens the table afresh,
// leaves it ordered by that unit field, and returns 9 records, index 0 = unit 1.
// The unit field of each total holds the unit number.
std::vector<Cell> unitTotals(CellTable& table, int kind);

// The digit flags a[0..9] of the unit totals of one kind alone, for a search that reads
// nothing else of them: opens the table afresh and orders it by the unit field, as
// unitTotals does. Index 0 = unit 1.
using UnitFlagTotals = std::array<std::array<int, 10>, 9>;
UnitFlagTotals unitFlagTotals(CellTable& table, int kind);

// Number of places of digit d in unit `number` of `kind`, from the live flags.
inline int placesOf(const CellTable& table, int kind, int number, int d) {
    int n = 0;
    for (int id : unitCells(kind, number))
        if (table.byId(id).a[d] == 0) ++n;
    return n;
}
