#include "techniques/single_digit/fish_frame.h"

// Finned fish: the base cells lie in as many multi covers as there are base lines, plus
// one or two fins in one box on one base line; the digit leaves the covers' cells in the
// fin box. Without fins it acts as a basic fish.
void 程序77(FishRun& run) {
    CellTable& t = run.t;
    std::vector<Cell*> fins;
    int finLine = 0;
    run.cv6 = 0;
    if (run.cv5 > 0) {
        fins = fishMarkSingleCovers(run);
        if (!fins.empty()) finLine = run.lineOf(*fins.back());
        for (int k = 1; k <= 9; ++k) run.cv6 += run.表15.cover(k).a[finLine];
    }
    if (fins.size() == 2 && (fins[0]->c1 != fins[1]->c1 || run.lineOf(*fins[0]) != run.lineOf(*fins[1]))) return;
    // The fin line must keep two base cells on the covers; one is left to the sashimi fish.
    if (!fins.empty() && run.cv6 < static_cast<int>(fins.size()) + 2) return;

    std::array<bool, 10> region{};  // cover lines whose cells may lose the digit
    int finBox = 0;
    if (fins.empty()) {
        for (int k = 1; k <= 9; ++k) region[k] = run.表15.cover(k).b0 > 1;
    } else {
        finBox = fins[0]->c1;  // the fins carry b8, and two fins share their box
        for (Cell& c : t.rec) c.b[3] = 0;
        bool any = false;
        for (int k = 1; k <= 9; ++k) {
            if (run.表15.cover(k).b0 <= 1) continue;
            Cell& crossing = run.at(finLine, k);
            crossing.b[3] = finBox;
            region[k] = crossing.c1 == finBox;
            any |= region[k];
        }
        if (!any) return;
    }
    bool removed = false;
    t.scan([&](Cell& c) {
        if (region[run.coverOf(c)] && (finBox == 0 || c.c1 == finBox)) removed |= fishRemove(run, c);
    });
    if (!removed) return;
    for (Cell* fin : fins) fishLink(run, *fin);
    fishAdvance(run);
}

REGISTER_FISH_SUBPROGRAM(77, 程序77);
