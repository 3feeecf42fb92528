#pragma once
// Bivalue-grave helpers shared by the techniques that rest on the bivalue universal grave.

#include <utility>
#include <vector>

#include "core/cell_table.h"

// An extra digit of a surplus cell: a candidate that still has at least three places in
// each of the cell's box, row and column, the cell itself counted.
bool isExtraDigit(const CellTable& t, const Cell& c, int d);

// True when the board, with the candidates `removals` (cell id, digit) taken out, is a
// bivalue universal grave: every empty cell has exactly two candidates and every digit
// that is a candidate in a unit is a candidate in exactly two of its cells.
bool leavesBivalueGrave(const CellTable& t, const std::vector<std::pair<int, int>>& removals);
