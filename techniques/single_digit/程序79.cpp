#include "techniques/single_digit/fish_franken.h"

// Franken fish: a box without base cells whose places lie on two of the set's cover
// lines joins the base lines; every single cover is one of those two.
void 程序79(FishRun& run) {
    CellTable& t = run.t;
    for (Cell& c : t.rec) c.g[1] = c.b[8] = 0;
    frankenTags(run);
    for (int B = 1; B <= 9; ++B) {
        if (!frankenBoxTest(run, B)) continue;
        bool strayFin = false;
        for (int k = 1; k <= 9; ++k)
            strayFin |= run.表15.cover(k).b0 == 1 && run.表15.cover(k).c5 == 0;
        if (strayFin) continue;
        // As many occupied cover lines, lowest first, as there are multi covers; the fish
        // is complete, so any of its cover lines would do.
        int multi = 0;
        for (int k = 1; k <= 9; ++k) multi += run.表15.cover(k).b0 > 1;
        std::array<bool, 10> lines{};
        for (int k = 1; k <= 9 && multi > 0; ++k)
            if (run.表15.cover(k).b0 > 0) {
                lines[k] = true;
                --multi;
            }
        const std::string& causes = fishCauses(run);
        bool removed = false;
        t.scan([&](Cell& c) {
            if (lines[run.coverOf(c)] && c.c1 != B) removed |= fishRemove(run, c, causes);
        });
        if (!removed) continue;
        t.scan([&](Cell& c) {
            if (c.c1 == B && run.holds(c)) fishLink(run, c);
        });
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(79, 程序79);
