#pragma once
// Construction of the cell table, propagation of a placed digit, and the two singles.

#include <array>
#include <optional>

#include "core/cell_table.h"

// Rebuilds all 81 records from the givens of the current puzzle (none: an empty board).
// Sets no d0 and propagates nothing; leaves the table open afresh.
void 程序10(CellTable& table, const std::optional<Grid>& givens);

// Removes the digit of `source` from its peers, box then row then column, in the
// table's controlling order. The source itself is left unchanged.
void 程序11(CellTable& table, Cell& source);

// Naked single: places the smallest candidate of the first cell (row order) with one left.
// Returns the placed cell or nullptr; leaves row order.
Cell* 程序12(CellTable& table);

// Hidden single over boxes, rows, columns; returns the placed cell or nullptr. Leaves the
// table ordered by the unit kind where the search stopped (column order when none).
Cell* 程序13(CellTable& table);

// The first filled cell, in the controlling order, whose digit is placed but not yet
// propagated (b1 = 1); nullptr when there is none.
Cell* pendingPlacement(CellTable& table);

// Propagates pending placements and places singles until none is left (no painting,
// no snapshots): the board as the basic steps leave it.
void applySingles(CellTable& table);

// Places digit d in a cell the way a single does (all flags, b0 9, c0, b1 1, f1, d<d>).
void placeSingle(Cell& cell, int d);
