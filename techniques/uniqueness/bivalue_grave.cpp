/*
 * Counts candidate places to test for a bivalue grave, working on a mask copy so that trial
 * removals never touch the table.
 */
#include "techniques/uniqueness/bivalue_grave.h"

#include <array>

#include "techniques/uniqueness/unit_scan.h"

bool isExtraDigit(const CellTable& t, const Cell& c, int d) {
    for (int kind = 1; kind <= 3; ++kind)
        if (placesIn(t, kind, c.unit(kind), d) < 3) return false;
    return true;
}

bool leavesBivalueGrave(const CellTable& t, const std::vector<std::pair<int, int>>& removals) {
    std::array<int, 81> mask{};
    // Filled cells get an empty mask and so add nothing to the unit counts.
    for (int k = 0; k < 81; ++k) mask[k] = t.rec[k].c0 == 0 ? candidateMask(t.rec[k]) : 0;
    for (const auto& [id, d] : removals) mask[recordOf(id)] &= ~(1 << d);
    for (int k = 0; k < 81; ++k)
        if (t.rec[k].c0 == 0 && __builtin_popcount(mask[k]) != 2) return false;
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u)
            for (int d = 1; d <= 9; ++d) {
                int n = 0;
                for (int id : unitCells(kind, u)) n += (mask[recordOf(id)] >> d) & 1;
                // Zero is allowed because a digit already placed in the unit has no candidates
                // there.
                if (n != 0 && n != 2) return false;
            }
    return true;
}
