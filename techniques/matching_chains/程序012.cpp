// In-cell switch of the grouped searches: the end cell changes to another digit of which
// it is one place of a two- or three-place link, and the chain follows that link.

#include "techniques/matching_chains/grouped_search.h"

namespace match {

bool 程序012(GroupedSearch& g, int level, int field, ChainNode& out, int& code) {
    const ChainNode& prev = g.node(level - 1);
    const int u = field / 10, d = field % 10, e = prev.cell;
    if (d == 0 || d == prev.digit || !g.links.value(e, u, d)) return false;
    CellSet& mark = g.markOf(level);
    const LinkTable::Places& p = g.links.of(e, u, d);
    auto nextUnmarked = [&]() {
        for (int i = 0; i < p.n; ++i)
            if (!mark.test(p.at[i])) return p.at[i];
        return -1;
    };
    uint8_t* added = &g.chain[prev.len];
    int count = 0;
    out = ChainNode{};
    out.digit = d;
    out.kind = 5;
    code = 0;

    const int p1 = nextUnmarked();
    if (p1 < 0) return false;
    if (p.n == 2) {
        added[count++] = p1;
        out.cell = p1;
        code = 4;
    } else {
        mark.set(p1);  // stays marked for the rest of the level entry, step or not
        const int p2 = nextUnmarked();
        if (p2 < 0 || boxOfRec(p2) != boxOfRec(p1)) return false;
        if (u >= 2) {
            // Row or column from its lone place: the nearer group cell first, the farther
            // one stands for the group in the other box.
            const int first = e < p1 ? p1 : p2, second = e < p1 ? p2 : p1;
            added[count++] = first;
            added[count++] = second;
            out.cell = second;
            out.groupMate = first;
            out.endFlag = 1;
            code = 1;
        } else {
            added[count++] = p1;
            added[count++] = p2;
            out.cell = p2;
            out.groupMate = p1;
            if (rowOf(e) == rowOf(p1) && colOf(p1) == colOf(p2))
                code = 3;
            else if (colOf(e) == colOf(p1) && rowOf(p1) == rowOf(p2))
                code = 2;
        }
    }
    for (int i = 0; i < count; ++i) setLabel(g.t.rec[added[i]], d);
    appendLabel(g.t.rec[e], d);
    out.linkSize = p.n;
    out.filter = filterOfCode(code);
    out.len = prev.len + count;
    return true;
}

}  // namespace match
