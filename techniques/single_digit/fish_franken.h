#pragma once
// What the Franken fish share: cover tags and the added-box test.

#include <optional>

#include "techniques/single_digit/fish_frame.h"

// Tags in g1: each untagged base cell, in pass order, gives its mark to every cell of its
// cover line that holds the digit and is no base cell of another line.
inline void frankenTags(FishRun& run) {
    const FishRun::BaseCells& base = run.baseCells();
    for (int k = 0; k < base.count; ++k) {
        Cell& x = *base.inOrder[k];
        const int m = run.markOf(x);
        if (!run.t.visible(x) || x.g[1]) continue;
        for (int id : unitCells(run.coverKind(), run.coverOf(x))) {
            Cell& y = run.t.byId(id);
            const int my = run.markOf(y);
            if (run.holds(y) && (my == 0 || my == m)) y.g[1] = m;
        }
    }
}

struct AddedBox {
    int P = 0, Q = 0;  // the two cover lines holding the box's places
};

// Box B as the added box: no base cell; its places on exactly two tagged cover lines P
// and Q whose base cells belong to at least two base lines. Writes band (c4) and the two
// lines (c5) into the cover table.
inline std::optional<AddedBox> frankenBoxTest(FishRun& run, int B) {
    CellTable& t = run.t;
    if (run.baseInBox(B)) return std::nullopt;
    const Cell* p = run.firstInUnit(1, B, [](const Cell& c) { return c.g[1] > 0; });
    if (!p) return std::nullopt;
    const int P = run.coverOf(*p);
    const Cell* q = run.firstInUnit(1, B, [&](const Cell& c) { return c.g[1] > 0 && run.coverOf(c) != P; });
    if (!q) return std::nullopt;
    const int Q = run.coverOf(*q);
    if (t.anyInUnit(1, B, [&](const Cell& c) { return run.holds(c) && run.coverOf(c) != P && run.coverOf(c) != Q; }))
        return std::nullopt;
    const Cell* b = run.firstInUnit(run.coverKind(), P, [&](const Cell& c) { return run.isBase(c); });
    if (!b) return std::nullopt;
    const int m = run.markOf(*b);
    auto otherMark = [&](const Cell& c) { return run.isBase(c) && run.markOf(c) != m; };
    if (!t.anyInUnit(run.coverKind(), P, otherMark) && !t.anyInUnit(run.coverKind(), Q, otherMark))
        return std::nullopt;
    int k = 0;
    for (FishCoverRecord& r : run.表15.rec) {
        r.c4 = bandOf(++k);
        r.c5 = 0;
    }
    run.表15.cover(P).c5 = 1;
    run.表15.cover(Q).c5 = 1;
    return AddedBox{P, Q};
}
