#pragma once
// Shared state of the relation-table builder 程序002, its ALS finder 程序001 and its
// relation writer 程序003. Only the builder uses these.

#include <array>

#include "techniques/als/als_relation_table.h"

struct AlsBuild {
    表11& t;
    int bc1 = 0;     // unit kind under construction: 1 box, 2 row, 3 column
    int bc2 = 0;     // its number 1..9
    int bc6 = 1;     // next free relation slot of the unit
    int bc02 = 0;    // starter kind (b0): 7 bivalue, 6 trivalue
    int dc6 = 0;     // free cells of the unit, the starter included
    int dv14 = -1;   // starter record
    int bc5 = 0;     // finder case 1..8; 10 ends the cases of the current starter
    std::array<int, 6> dc{};  // dc[1..5]: the set's digits, the starter's first, ascending

    const std::array<int, 9>& cells() const { return unitRecords(bc1, bc2); }
    // Unsolved and not excluded.
    bool free(int k) const { return t.rec[k].b2 == 0 && t.rec[k].b4 == 0; }
};

// The finder: one case bc5 for starter dv14. Writes two-cell sets itself, hands larger
// sets (marked b3) to the writer.
void 程序001(AlsBuild& s);
// The writer: relations of the set marked b3 into slots bc6, bc6 + 1, ... (at most 30).
void 程序003(AlsBuild& s);
