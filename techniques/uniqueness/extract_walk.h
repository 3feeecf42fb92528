#pragma once
// The walk over a cell extract that the pattern finders start from.

#include <functional>

#include "core/technique.h"

// Makes the b0 extract (7: the bivalue cells) and runs `visit` on each of its cells in row
// order, with 表13 open in cell order. `visit` gets the extract's copy, marked b7: it keeps
// the candidates the cell had when the extract was made, while 表13 holds the live record.
// Leaves the extract empty and 表13 open afresh.
void forEachExtractCell(RunContext& ctx, int b0, const std::function<void(Cell& copy)>& visit);
