// Strong step of the grouped searches: from a near cell reached by a weak link, along
// the link of the carried digit in the near cell's unit (a pair or a three-place link).

#include "techniques/matching_chains/grouped_search.h"

namespace match {

bool 程序011(GroupedSearch& g, int level, int near, int kind, ChainNode& out, int& code) {
    const ChainNode& prev = g.node(level - 1);
    const int d = prev.digit;
    CellSet& flagged = g.m.flag[kind + 1][level];
    const CellSet& mark = g.markOf(level);
    const LinkTable::Places& p = g.links.of(near, kind, d);
    flagged.set(near);
    // The next place in cell order that is neither in the chain nor flagged.
    auto nextFree = [&]() {
        for (int i = 0; i < p.n; ++i)
            if (!mark.test(p.at[i]) && !flagged.test(p.at[i])) return p.at[i];
        return -1;
    };
    auto firstUnflagged = [&]() {
        for (int i = 0; i < p.n; ++i)
            if (!flagged.test(p.at[i])) return p.at[i];
        return -1;
    };
    const int e = g.chain[prev.len - 1];  // the previous end
    uint8_t* added = &g.chain[prev.len];
    int count = 0, end = -1;
    out = ChainNode{};
    out.digit = d;
    out.kind = kind;
    code = 0;

    const int y = nextFree();
    if (y >= 0) {
        flagged.set(y);
        if (p.n == 2) {
            added[count++] = near;
            added[count++] = y;
            end = y;
            code = 4;
        } else {
            const int z = nextFree();
            if (z < 0) {
                // Back to the start through the three-place link: only when the previous
                // end sees both near places, so that its digit rules them both out.
                if (firstUnflagged() != g.start || d != g.startDigit() || !g.regionOf(prev).test(y)) return false;
                added[count++] = near;
                added[count++] = y;
                out.endFlag = 2;
                end = g.start;
            } else if (kind == 1) {
                const int er = rowOf(e), ec = colOf(e);
                int second, far;
                if (ec == colOf(near) && ec == colOf(y)) {
                    second = y, far = z, code = 3;
                } else if (ec == colOf(near) && ec == colOf(z)) {
                    second = z, far = y, code = 3;
                } else if (er == rowOf(near) && er == rowOf(y)) {
                    second = y, far = z, code = 2;
                } else if (er == rowOf(near) && er == rowOf(z)) {
                    second = z, far = y, code = 2;
                } else {
                    return false;
                }
                added[count++] = near;
                added[count++] = second;
                added[count++] = far;
                end = far;
            } else {
                if (boxOfRec(near) != boxOfRec(e)) return false;
                const int nb = boxOfRec(near);
                if (boxOfRec(z) == nb) {
                    added[count++] = near, added[count++] = z, added[count++] = y;
                    end = y, code = 4;
                } else if (boxOfRec(y) == nb) {
                    added[count++] = near, added[count++] = y, added[count++] = z;
                    end = z, code = 4;
                } else if (boxOfRec(y) == boxOfRec(z)) {
                    added[count++] = near, added[count++] = y, added[count++] = z;
                    end = z, code = 1;
                    out.endFlag = 1;
                    out.groupMate = y;
                } else {
                    return false;
                }
            }
        }
    } else {
        if (p.n != 2 || firstUnflagged() != g.start || d != g.startDigit()) return false;
        added[count++] = near;
        out.endFlag = 2;
        end = g.start;
    }
    for (int i = 0; i < count; ++i) setLabel(g.t.rec[added[i]], d);
    out.cell = end;
    out.linkSize = p.n;
    out.filter = filterOfCode(code);
    out.len = prev.len + count;
    return true;
}

}  // namespace match
