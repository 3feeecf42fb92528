#include "techniques/single_digit/fish_frame.h"

// Inner-fin Franken fish: the set occupies as many cover lines as the fish size, and a box
// without base cells has its places on single covers except one, the inner fin; the digit
// leaves the fin's line on the covers.
void 程序81(FishRun& run) {
    CellTable& t = run.t;
    for (Cell& c : t.rec) c.b[8] = c.b[4] = c.g[1] = c.g[2] = c.g[3] = 0;
    for (int B = 1; B <= 9; ++B)
        if (run.baseInBox(B))
            for (int id : unitCells(1, B)) t.byId(id).g[1] = 1;
    std::array<bool, 10> cover{};
    int occupied = 0;
    for (int k = 1; k <= 9; ++k)
        if (run.表15.cover(k).b0 > 0) {
            cover[k] = true;
            ++occupied;
        }
    if (occupied != run.sx22) return;
    for (int k = 1; k <= 9; ++k) {
        if (run.表15.cover(k).b0 != 1) continue;
        for (int id : unitCells(run.coverKind(), k)) {
            Cell& c = t.byId(id);
            if (run.holds(c)) c.g[2] = run.lineOf(c);
        }
    }
    // The loop writes no g1 or g2 and only sets g3, so each search goes on after the last.
    auto unvisited = [](const Cell& c) { return c.g[2] > 0 && c.g[1] == 0 && c.g[3] == 0; };
    for (Cell* start = t.first(unvisited); start; start = t.next(start, unvisited)) {
        const int B = start->c1;
        for (int id : unitCells(1, B)) t.byId(id).g[3] = 1;
        auto offSingles = [&](const Cell& c) { return c.c1 == B && run.holds(c) && c.g[2] == 0; };
        Cell* fin = run.firstInUnit(1, B, offSingles);
        if (!fin) continue;
        fin->b[8] = 1;
        const int R = run.lineOf(*fin);
        if (!run.firstInUnit(1, B, [&](const Cell& c) { return run.lineOf(c) == R && c.g[2] > 0; })) continue;
        if (run.firstInUnit(1, B, [&](const Cell& c) { return offSingles(c) && &c != fin; })) continue;
        const std::string& causes = fishCauses(run);
        bool removed = false;
        for (int id : unitCells(run.baseKind(), R)) {
            Cell& c = t.byId(id);
            if (cover[run.coverOf(c)] && c.c1 != B) removed |= fishRemove(run, c, causes);
        }
        if (!removed || run.slot() >= 9) continue;
        t.scan([&](Cell& c) {
            if (c.c1 == B && run.holds(c)) fishLink(run, c);
        });
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(81, 程序81);
