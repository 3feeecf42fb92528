#pragma once
// The walk over a cell extract that the pattern finders start from.

#include <cstring>
#include <vector>

#include "core/technique.h"

// Makes the b0 extract (7: the bivalue cells) and runs `visit` on each of its cells in row
// order, with 表13 open in cell order. `visit` gets the extract's copy, marked b7: it keeps
// the candidates the cell had when the extract was made, while 表13 holds the live record.
// Leaves the extract empty and 表13 open afresh.
//
// The finders read the numeric fields of the copies only, so the extract takes those and
// leaves its texts empty; the table ends as the cell extract leaves it once reopened (b7
// cleared everywhere, cell order, no filter).
template <class Visit>
void forEachExtractCell(RunContext& ctx, int b0, Visit&& visit) {
    CellTable& t = ctx.表13;
    t.openAfresh();
    std::vector<Cell>& extract = ctx.ty1;
    extract.clear();
    for (Cell& c : t.rec) {
        c.b[7] = 0;
        if (c.b[0] != b0) continue;
        Cell& copy = extract.emplace_back();
        std::memcpy(static_cast<void*>(&copy), &c, kCellNumericBytes);
    }
    for (Cell& copy : extract) {
        copy.b[7] = 1;
        visit(copy);
    }
    extract.clear();
    t.openAfresh();
}
