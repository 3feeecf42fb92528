#include "techniques/single_digit/fish_frame.h"

// Box-tag fish: boxes are weighed by the base lines through them and cells tagged from
// the cover lines; when exactly one cell qualifies as the target, the digit leaves the
// rest of the target's cover line V. The recognition alone does not force that, so each
// removal must also be proven by a fish of the three base lines covered by V and two more
// units (lines of the cover direction or boxes) whose fins the removed cell sees.
void 程序85(FishRun& run) {
    CellTable& t = run.t;
    for (Cell& c : t.rec) {
        for (int g = 1; g <= 5; ++g) c.g[g] = 0;
        c.b[8] = c.b[4] = c.b[3] = c.b[2] = 0;
    }
    auto visitFlag = [](int mark) { return mark == 7 ? 3 : mark == 6 ? 4 : 5; };
    const FishRun::BaseCells& bases = run.baseCells();
    std::array<int, 8> markedLine{};  // the base line whose cells took b3 = mark
    for (int k = 0; k < bases.count; ++k) {
        Cell& x = *bases.inOrder[k];
        if (!t.visible(x)) continue;
        const int m = run.markOf(x);
        x.b[4] = 1;
        const int B = x.c1;
        if (x.g[visitFlag(m)] == 0) {
            for (int id : unitCells(run.baseKind(), run.lineOf(x))) t.byId(id).b[3] = m;
            markedLine[m] = run.lineOf(x);
            for (int id : unitCells(1, B)) {
                Cell& y = t.byId(id);
                if (!run.holds(y)) continue;
                ++y.g[2];
                y.g[visitFlag(m)] = 1;
            }
        }
        for (int id : unitCells(run.coverKind(), run.coverOf(x))) {
            Cell& y = t.byId(id);
            if (run.holds(y) && y.c1 != B) y.g[1] = m;
        }
    }
    // Box weight: base lines (of marks 7, 6, 5) through the box, plus one when it holds a
    // base cell.
    std::array<int, 10> weight{};
    for (int B = 1; B <= 9; ++B) {
        const int lines = run.baseKind() == 2 ? (B - 1) / 3 : (B - 1) % 3;  // band or stack
        for (int m = 5; m <= 7; ++m) weight[B] += markedLine[m] && (markedLine[m] - 1) / 3 == lines;
        weight[B] += run.baseInBox(B);
    }
    for (Cell& c : t.rec) c.g[3] = weight[c.c1];

    Cell* lastChosen = nullptr;
    Cell* target = nullptr;
    int targets = 0;
    for (int B = 1; B <= 9; ++B) {
        if (weight[B] != 3) continue;
        if (!run.baseInBox(B) || !t.anyInUnit(1, B, [&](const Cell& c) { return run.isBase(c) && c.g[1] == 0; }))
            continue;
        if (Cell* y = run.firstInUnit(1, B, [&](const Cell& c) { return !run.isBase(c) && c.g[1] > 1; })) {
            y->b[2] = 1;
            lastChosen = y;
            for (int id : unitCells(run.coverKind(), run.coverOf(*y))) {
                Cell& z = t.byId(id);
                if (run.isBase(z) && weight[z.c1] < 3) z.g[1] = 1;
            }
        }
        if (!t.anyInUnit(1, B, [&](const Cell& c) { return run.holds(c) && !run.isBase(c) && c.g[1] == 0; }))
            for (int id : unitCells(1, B)) {
                Cell& z = t.byId(id);
                if (run.isBase(z) && z.g[1] == 0) z.g[1] = 1;
            }
        if (Cell* z = run.firstInUnit(1, B, [](const Cell& c) { return c.g[1] > 0 && c.g[2] == 2; })) {
            const int tag = z->g[1];
            if (tag >= 5 && tag <= 7 && run.markOf(*z) != tag) {
                z->b[8] = 1;
                target = z;
                ++targets;
            }
        }
    }
    if (targets != 1) return;
    for (int k = 0; k < bases.count; ++k)
        if (t.visible(*bases.inOrder[k]) && bases.inOrder[k]->g[1] == 0) return;
    if (!lastChosen || lastChosen == target) return;

    const int V = run.coverOf(*target);
    FishCells base;
    for (int k = 0; k < bases.count; ++k) base.set(recordOf(bases.inOrder[k]->a0));
    std::vector<FishCells> units;  // the other cover-direction lines, then the boxes
    for (int line = 1; line <= 9; ++line)
        if (line != V) units.push_back(fishUnitCells(run.coverKind(), line));
    for (int B = 1; B <= 9; ++B) units.push_back(fishUnitCells(1, B));
    const FishCells v = fishUnitCells(run.coverKind(), V);
    auto proven = [&](const Cell& e) {
        for (size_t i = 0; i < units.size(); ++i)
            for (size_t j = i + 1; j < units.size(); ++j)
                if (fishProves(base, 3, {v, units[i], units[j]}, e)) return true;
        return false;
    };

    const std::string& causes = fishCauses(run);
    bool removed = false;
    for (int id : unitCells(run.coverKind(), V)) {
        Cell& c = t.byId(id);
        if (&c == target || !c.empty() || !run.holds(c) || run.isBase(c) || !proven(c)) continue;
        removed |= fishRemove(run, c, causes);
    }
    if (!removed || run.slot() >= 9) return;
    fishLink(run, *target);
    t.scan([&](Cell& c) {
        if (c.b[2] == 1) fishLink(run, c);
    });
    fishAdvance(run);
}

REGISTER_FISH_SUBPROGRAM(85, 程序85);
