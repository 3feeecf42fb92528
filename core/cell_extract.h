#pragma once
// The cell extract: ty1 as a copy of the cells with exactly two (b0 = 7) or three
// (b0 = 6) candidates, in row order. While it is in use the cell table stays in row
// order restricted to those cells; reopen it (openAfresh) before returning.

#include <initializer_list>

#include "core/technique.h"

// Zeroes the done marks b<k> (b7 always, plus `extraMarks`) on every cell, restricts the
// table to cells with this b0 in row order, and copies them into ctx.ty1.
void makeCellExtract(RunContext& ctx, int b0, std::initializer_list<int> extraMarks = {});
