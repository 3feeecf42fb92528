#include "techniques/single_digit/fish_frame.h"

// Sashimi fish: a fish with one fin whatever its line keeps, or a fish one cover short
// whose two single covers see each other's box.
void 程序78(FishRun& run) {
    CellTable& t = run.t;
    const std::vector<Cell*> singles = fishMarkSingleCovers(run);
    if (singles.empty()) return;
    auto inRegion = [&](const Cell& c) {
        if (singles.size() == 1) return c.c1 == singles[0]->c1 && run.表15.cover(run.coverOf(c)).b0 > 1;
        const Cell& s = *singles[0];
        const Cell& u = *singles[1];
        return (run.coverOf(c) == run.coverOf(s) && c.c1 == u.c1) || (run.coverOf(c) == run.coverOf(u) && c.c1 == s.c1);
    };
    // The region lies in the boxes of the first two singles.
    const std::array<int, 2> boxes{singles[0]->c1, singles[singles.size() > 1 ? 1 : 0]->c1};
    bool removed = false;
    for (int i = 0; i < (boxes[1] == boxes[0] ? 1 : 2); ++i)
        for (int id : unitCells(1, boxes[i]))
            if (Cell& c = t.byId(id); t.visible(c) && inRegion(c)) removed |= fishRemove(run, c);
    if (!removed) return;
    for (Cell* s : singles) fishLink(run, *s);
    fishAdvance(run);
}

REGISTER_FISH_SUBPROGRAM(78, 程序78);
