// Two-digit deadly pattern breaker: every empty cell bivalue and only two digits left as
// candidates anywhere, so the empty cells admit more than one completion. One cell loses a
// digit to fix one of them: the higher digit leaves the first cell holding it, or, when the
// puzzle has a stored solution, that cell loses the digit the solution does not put there.

#include <string>

#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序92(RunContext& ctx) {
    CellTable& t = ctx.表13;
    t.openAfresh();
    for (Cell& c : t.rec) c.b[7] = 0;
    auto fail = [&t] {
        for (Cell& c : t.rec) c.b[7] = 0;
    };
    int wide = 0, bivalue = 0, present = 0;
    for (const Cell& c : t.rec) {
        if (c.c0 != 0) continue;
        wide += c.b[0] <= 6;
        bivalue += c.b[0] == 7;
        present |= candidateMask(c);
    }
    if (wide != 0 || bivalue < 2 || __builtin_popcount(present) != 2) return fail();
    const int high = 31 - __builtin_clz(present);
    const int low = __builtin_ctz(present);

    std::string cause;
    for (const Cell& c : t.rec)
        if (c.has(high)) cause += idText(c.a0);
    Cell* target = t.first([high](const Cell& c) { return c.has(high); });
    int digit = high;
    if (ctx.storedSolution && (*ctx.storedSolution)[recordOf(target->a0)] == high) digit = low;
    removeInSlot(*target, digit, 1, cause);
}

REGISTER_PROGRAM(程序92, Args::None);
