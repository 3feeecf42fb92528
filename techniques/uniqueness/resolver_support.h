#pragma once
// What the two resolvers share: applying and recording one deduction.

#include <vector>

#include "techniques/uniqueness/deadly_pattern_resolvers.h"

namespace resolver {

struct Deduction {
    const char* typeText = "";
    int typeNumber = 0;
    std::vector<Cell*> targets;   // removal goes in cell order
    std::vector<int> digits;      // removed from every target that holds them, in this order
    std::string cause;            // d<d> of every removed digit
    std::vector<int> roofDigits;  // e<n> of both roofs; none for type 1
    std::vector<Cell*> partners;  // subset partners: e<n> gets the subset digits they hold
    std::vector<int> subset;      // the subset digits, in the order they are shown
};

// Cells with the pattern mark b5 (roofs, taken partners) are never partners or targets.
inline bool unmarked(const Cell& c) { return c.b[5] == 0; }

// Removes and records one deduction in the current slot; true when something was removed.
bool apply(RunContext& ctx, DeadlyPattern& p, const Deduction& d);

// Every digit 1..9 outside `keep`, ascending.
std::vector<int> allBut(const std::vector<int>& keep);

}  // namespace resolver
