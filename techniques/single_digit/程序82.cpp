#include "techniques/single_digit/fish_frame.h"

// Shared-cell Franken fish: a box holding exactly one base cell X joins the base lines;
// its places lie on X's cover line V and one other cover line, and V holds a base cell of
// an earlier line, so the digit leaves V outside the box. With five cover lines, a box
// holding the base cells of two single covers of different lines stands for those two.
void 程序82(FishRun& run) {
    CellTable& t = run.t;
    FishCoverTable& covers = run.表15;
    for (Cell& c : t.rec) c.g[1] = c.g[2] = c.b[8] = 0;
    int occupied = 0;
    for (int k = 1; k <= 9; ++k) occupied += covers.cover(k).b0 > 0;
    if (run.sx22 == 4 && occupied == 5) {
        int coverBox = 0, kept = 0;
        for (int k = 1; k <= 9 && !coverBox; ++k) {
            if (covers.cover(k).b0 != 1) continue;
            if (!kept || run.singleBase(k) == run.singleBase(kept)) {
                kept = k;
                continue;
            }
            const int boxKept = fishBoxAt(run, run.singleBase(kept), kept);
            if (boxKept == fishBoxAt(run, run.singleBase(k), k))
                coverBox = boxKept;
            else
                kept = 0;
        }
        if (!coverBox) return;
        for (int id : unitCells(1, coverBox)) t.byId(id).g[2] = 1;
    } else if (run.sx22 == 3) {
        for (int k = 1; k <= 9; ++k) {
            if (covers.cover(k).b0 <= 1) continue;
            int box = 0;
            bool oneBox = true;
            for (int id : unitCells(run.coverKind(), k)) {
                const Cell& c = t.byId(id);
                if (!run.isBase(c)) continue;
                if (box && box != c.c1) oneBox = false;
                box = c.c1;
            }
            if (oneBox) return;
            break;
        }
    }
    // Tags: the first base cell outside the cover box on a cover line names its line there.
    const FishRun::BaseCells& bases = run.baseCells();
    for (int k = 0; k < bases.count; ++k) {
        Cell& x = *bases.inOrder[k];
        const int m = run.markOf(x);
        if (!t.visible(x) || x.g[2] || x.g[1]) continue;
        for (int id : unitCells(run.coverKind(), run.coverOf(x))) {
            Cell& y = t.byId(id);
            if (run.holds(y)) y.g[1] = m;
        }
    }
    for (int B = 1; B <= 9; ++B) {
        auto inB = [&](const Cell& c) { return c.c1 == B; };
        if (!run.baseInBox(B)) continue;
        Cell* X = run.firstInUnit(1, B, [&](const Cell& c) { return run.isBase(c) && !c.g[2] && c.g[1] > 0; });
        if (!X || X->g[1] == run.markOf(*X)) continue;
        X->b[8] = 1;
        const int V = run.coverOf(*X);
        if (t.anyInUnit(1, B, [&](const Cell& c) { return run.isBase(c) && !c.g[2] && &c != X; })) continue;
        const Cell* w = run.firstInUnit(1, B, [&](const Cell& c) { return c.g[1] > 0 && run.coverOf(c) != V; });
        if (!w) continue;
        const int W = run.coverOf(*w);
        if (t.anyInUnit(1, B, [&](const Cell& c) { return run.holds(c) && run.coverOf(c) != V && run.coverOf(c) != W; }))
            continue;
        const std::string& causes = fishCauses(run);
        bool removed = false;
        t.scan([&](Cell& c) {
            if (run.coverOf(c) == V && !inB(c)) removed |= fishRemove(run, c, causes);
        });
        if (!removed || run.slot() >= 9) continue;
        t.scan([&](Cell& c) {
            if (inB(c) && !run.isBase(c)) fishLink(run, c);
        });
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(82, 程序82);
