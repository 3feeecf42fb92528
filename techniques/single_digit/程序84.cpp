#include "techniques/single_digit/fish_frame.h"

// Lone-cell mutant fish: a cover-direction line M without base cells joins the base lines;
// its places lie in two boxes with base cells and one lone cell in the third box. The
// digit leaves cells on the lone cell's line, found from the other multi covers or from a
// fin. A removal stands only when the finned mutant fish proves it: base units the base
// lines and M, cover units the two base boxes and the cover lines outside M's band (less
// the fin's), fins the base candidates left uncovered.
void 程序84(FishRun& run) {
    CellTable& t = run.t;
    FishCoverTable& covers = run.表15;
    const int d = run.d();
    // b2..b4 are cleared on every cell for each line M tried; after the first clear only
    // the cells written since carry them.
    bool cleared = false;
    std::vector<Cell*> written;
    auto mark = [&](Cell& c, int k) {
        c.b[k] = 1;
        written.push_back(&c);
    };
    for (int M = 1; M <= 9; ++M) {
        const int total = 9 - (*run.coverTotals)[M - 1][d];
        if (total < 3 || total > run.sx22 + 1) continue;
        if (!cleared) {
            for (Cell& c : t.rec) c.b[4] = c.b[3] = c.b[2] = 0;
            cleared = true;
        } else {
            for (Cell* c : written) c->b[4] = c->b[3] = c->b[2] = 0;
        }
        written.clear();
        if (t.anyInUnit(run.coverKind(), M, [&](const Cell& c) { return run.isBase(c); })) continue;
        for (int id : unitCells(run.coverKind(), M))
            if (Cell& c = t.byId(id); t.visible(c) && run.holds(c)) mark(c, 4);

        int baseBoxes = 0, loneBoxes = 0, T1 = 0;
        std::array<int, 2> baseBox{};
        Cell* lone = nullptr;
        auto examine = [&](int base) {
            const int B = fishBoxAt(run, base, M);
            auto placeOfM = [&](const Cell& c) { return run.coverOf(c) == M && run.holds(c); };
            Cell* first = run.firstInUnit(1, B, placeOfM);
            if (first) mark(*first, 2);
            int places = 0;
            for (int id : unitCells(1, B))
                if (const Cell& c = t.byId(id); t.visible(c) && placeOfM(c)) ++places;
            const Cell* baseCell =
                run.baseInBox(B) ? run.firstInUnit(1, B, [&](const Cell& c) { return run.isBase(c); }) : nullptr;
            if (places > 0 && baseCell) {
                for (int id : unitCells(1, B)) mark(t.byId(id), 3);
                T1 = run.coverOf(*baseCell);
                baseBox[baseBoxes++] = B;
                return true;
            }
            if (places == 1 && !baseCell) {
                lone = first;
                ++loneBoxes;
                return true;
            }
            return false;
        };
        if (!examine(1)) continue;
        examine(4);
        if (baseBoxes >= 1 && loneBoxes == 1) examine(7);
        if (baseBoxes != 2 || loneBoxes != 1) continue;
        const int R = run.lineOf(*lone);
        int T2 = 0;
        for (int k = 3 * bandOf(M) - 2; k <= 3 * bandOf(M); ++k)
            if (k != M && k != T1) T2 = k;
        if (!t.anyInUnit(run.coverKind(), T2, [&](const Cell& c) { return run.isBase(c) && c.b[3] == 1; })) continue;
        int k = 0;
        for (FishCoverRecord& r : covers.rec) {
            r.c4 = bandOf(++k);
            r.c5 = 0;
        }
        covers.cover(T1).c5 = covers.cover(T2).c5 = 1;

        std::vector<Cell*> region;
        int s1 = 0;
        for (int line = 1; line <= 9 && !s1; ++line)
            if (covers.cover(line).b0 == 1 && line != T1 && line != T2) s1 = line;
        if (!s1) {
            for (int line = 1; line <= 9; ++line)
                if (covers.cover(line).b0 > 1 && line != T1 && line != T2) region.push_back(&run.at(R, line));
        } else {
            const int K = bandOf(s1);
            const int L = run.singleBase(s1);
            int s2 = 0;
            for (int line = 1; line <= 9 && !s2; ++line)
                if (line != s1 && bandOf(line) == K && covers.cover(line).a[L]) s2 = line;
            if (!s2) continue;
            if (covers.cover(s2).b0 == 1) {
                bool multi = false;
                for (int line = 1; line <= 9; ++line)
                    multi |= line != s1 && line != s2 && bandOf(line) == K && covers.cover(line).b0 > 1 &&
                             covers.cover(line).a[L];
                if (!multi) continue;
                mark(run.at(L, s2), 4);
            } else {
                mark(run.at(L, s1), 4);
            }
            region.push_back(&run.at(R, s2));
        }

        FishCells base;
        t.scan([&](const Cell& c) {
            if (run.isBase(c) || (run.coverOf(c) == M && run.holds(c))) base.set(recordOf(c.a0));
        });
        std::vector<FishCells> units{fishUnitCells(1, baseBox[0]), fishUnitCells(1, baseBox[1])};
        for (int line = 1; line <= 9; ++line)
            if (covers.cover(line).b0 > 0 && bandOf(line) != bandOf(M) && line != s1)
                units.push_back(fishUnitCells(run.coverKind(), line));
        const int baseUnits = run.sx22;  // the base lines and M

        const std::string& causes = fishCauses(run);
        bool removed = false;
        for (Cell* c : region)
            if (c->b[4] == 0 && fishProves(base, baseUnits, units, *c)) removed |= fishRemove(run, *c, causes);
        if (!removed) continue;
        t.scan([&](Cell& c) {
            if (c.b[4] == 1 && run.holds(c)) fishLink(run, c);
        });
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(84, 程序84);
