#pragma once
// The frame of the six-cell extended rectangle finders: C1 and C2 with the same
// candidates in one box and one line (trivalue for caller 23, bivalue for caller 24), then
// C3, C4 in a second box and C5, C6 (the roofs) in the third box of the band or stack.

#include <functional>

#include "core/technique.h"

struct SixCellStart {
    Cell& c1;
    Cell& c2;
    const Cell& copy;  // C1 as it stood when the extract was made
    int lineKind, crossKind;
};

// Runs `search` for every C1 of the extract that has a C2, with 表13 in cell order and
// b5, b6, b7 cleared.
void forEachSixCellStart(RunContext& ctx, int b0, const std::function<void(const SixCellStart&)>& search);

// Hands C1..C6 over with the roofs C5 and C6; isPattern tells the pattern digits.
void handOverSixCells(RunContext& ctx, int caller, const SixCellStart& s, Cell& c3, Cell& c4, Cell& c5, Cell& c6,
                      int x, int y, const std::function<bool(int)>& isPattern);
