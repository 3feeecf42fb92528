#include "techniques/single_digit/fish_franken.h"

// Finned Franken fish: the added box of the Franken fish plus one or two fins on one base
// line in one box; the digit leaves the added box's two cover lines inside the fin box.
void 程序80(FishRun& run) {
    CellTable& t = run.t;
    FishCoverTable& covers = run.表15;
    // b8 is cleared on every cell for each box; after the first clear only fins carry it.
    for (Cell& c : t.rec) c.g[1] = c.b[8] = 0;
    frankenTags(run);
    std::vector<Cell*> fins;
    for (int B = 1; B <= 9; ++B) {
        for (Cell* fin : fins) fin->b[8] = 0;
        fins.clear();
        const std::optional<AddedBox> box = frankenBoxTest(run, B);
        if (!box) continue;
        std::vector<int> singles;  // single covers other than P and Q, in cover line order
        for (int k = 1; k <= 9; ++k)
            if (covers.cover(k).b0 == 1 && k != box->P && k != box->Q) singles.push_back(k);
        if (singles.empty()) continue;
        const int s1 = singles[0];
        const int K = bandOf(s1);
        const int L = run.singleBase(s1);
        auto multiInBand = [&](int s2) {
            for (int k = 1; k <= 9; ++k)
                if (k != s1 && k != s2 && bandOf(k) == K && covers.cover(k).b0 > 1 && covers.cover(k).a[L]) return true;
            return false;
        };
        fins.push_back(&run.at(L, s1));
        if (singles.size() > 1) {
            const int s2 = singles[1];
            if (bandOf(s2) != K || run.singleBase(s2) != L || !multiInBand(s2)) continue;
            fins.push_back(&run.at(L, s2));
        } else if (!multiInBand(0)) {
            continue;
        }
        for (Cell* fin : fins) fin->b[8] = 1;
        const int F = fins[0]->c1;
        const std::string& causes = fishCauses(run);
        bool removed = false;
        t.scan([&](Cell& c) {
            const int line = run.coverOf(c);
            if (c.c1 == F && (line == box->P || line == box->Q)) removed |= fishRemove(run, c, causes);
        });
        if (!removed) continue;
        t.scan([&](Cell& c) {
            if ((c.c1 == B && run.holds(c)) || c.b[8] == 1) fishLink(run, c);
        });
        fishAdvance(run);
    }
}

REGISTER_FISH_SUBPROGRAM(80, 程序80);
