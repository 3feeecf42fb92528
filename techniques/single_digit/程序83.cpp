#include "techniques/single_digit/fish_frame.h"

// Mutant fish: a cover-direction line M without base cells joins the base lines; its
// places lie in two boxes X and Y, which stand for M's two side lines. The digit leaves X,
// Y and the other multi covers.
void 程序83(FishRun& run) {
    CellTable& t = run.t;
    FishCoverTable& covers = run.表15;
    const int d = run.d();
    // b3 and b4 are cleared on every cell for each line M tried; after the first clear only
    // M's places and the boxes X and Y carry them.
    bool cleared = false;
    std::vector<Cell*> places;
    std::array<int, 2> boxes{};
    for (int M = 1; M <= 9; ++M) {
        const int total = 9 - (*run.coverTotals)[M - 1][d];
        if (total < 2 || total > run.sx22) continue;
        if (t.anyInUnit(run.coverKind(), M, [&](const Cell& c) { return run.isBase(c); })) continue;
        if (!cleared) {
            for (Cell& c : t.rec) c.b[4] = c.b[3] = 0;
            cleared = true;
        } else {
            for (Cell* c : places) c->b[4] = 0;
            for (int B : boxes)
                if (B)
                    for (int id : unitCells(1, B)) t.byId(id).b[3] = 0;
        }
        places.clear();
        boxes = {};
        for (int id : run.unitInOrder(run.coverKind(), M))
            if (Cell& c = t.byId(id); t.visible(c) && run.holds(c)) {
                c.b[4] = 1;
                places.push_back(&c);
            }
        if (static_cast<int>(places.size()) < total) continue;
        const int n = static_cast<int>(places.size());
        auto box = [&](int k) { return places[k]->c1; };
        bool twoBoxes = false;
        if (n == 2) twoBoxes = box(0) != box(1);
        if (n == 3) twoBoxes = box(0) != box(2) && (box(1) == box(0) || box(1) == box(2));
        if (n == 4) twoBoxes = box(0) == box(1) && box(2) == box(3) && box(1) != box(2);
        if (!twoBoxes) continue;
        const int X = box(0), Y = box(n - 1);
        int Z = 0;
        for (int base : {1, 4, 7})
            if (const int b = fishBoxAt(run, base, M); b != X && b != Y) Z = b;
        auto baseIn = [&](int B) {
            return run.baseInBox(B) ? run.firstInUnit(1, B, [&](const Cell& c) { return run.isBase(c); }) : nullptr;
        };
        if (!baseIn(X) || !baseIn(Y) || baseIn(Z)) continue;
        boxes = {X, Y};
        for (int B : boxes)
            for (int id : unitCells(1, B)) t.byId(id).b[3] = 1;
        const int T1 = run.coverOf(*baseIn(Y));
        int T2 = 0;
        for (int k = 3 * bandOf(M) - 2; k <= 3 * bandOf(M); ++k)
            if (k != M && k != T1) T2 = k;
        if (!t.anyInUnit(run.coverKind(), T2, [&](const Cell& c) { return run.isBase(c) && c.b[3] == 1; })) continue;
        bool strayFin = false;
        for (int k = 1; k <= 9; ++k) strayFin |= covers.cover(k).b0 == 1 && k != T1 && k != T2;
        if (strayFin) continue;
        const std::string& causes = fishCauses(run);
        bool removed = false;
        t.scan([&](Cell& c) {
            const int line = run.coverOf(c);
            const bool region = c.b[3] == 1 || (covers.cover(line).b0 > 1 && line != T1 && line != T2);
            if (region && line != M) removed |= fishRemove(run, c, causes);
        });
        if (!removed) continue;
        for (Cell* p : places)
            if (run.holds(*p)) fishLink(run, *p);
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(83, 程序83);
