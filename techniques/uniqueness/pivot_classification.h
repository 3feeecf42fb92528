#pragma once
// The named variables of 程序009, the pivot classification helper. A caller sets the inputs
// in ctx.table<PivotVariables>() and runs 程序009; the results stay there and in the marks
// b8 (counted digits per cell) and b9 (class) of 表13.

#include <map>
#include <string>

#include "core/technique.h"

struct PivotVariables {
    // Inputs.
    int vc94 = 0;                    // pivot cell id
    int vc91 = 0, vc92 = 0, vc93 = 0;  // pivot's box, row, column
    int vc98 = 0;                    // unit kind to work in: 1 box, 2 row, 3 column
    int vc90 = 0;                    // pivot candidate left out of the count
    int vc95 = 0;                    // digit every counted cell must hold
    int vc96 = 0;                    // digit a result cell must hold
    int vc99 = 0;                    // results recorded so far; raised per result
    // Results.
    int cb21 = 0, cb22 = 0, cb23 = 0;  // sizes of classes 1, 2, 3
    std::map<int, int> vc8;          // vc8<k>: digit of result k
    std::map<int, int> vc7;          // vc7<k>: cell of result k
    // af5<k>: cell lists. af51 = the set's cells, af52 = its cells holding vc96, then
    // af5<k> = the set's cells of result k (the same names when k is 1 or 2).
    std::map<int, std::string> af5;
    int vc79 = 0;                    // stage of the last result
};

void 程序009(RunContext& ctx);
