// Relation writer: the strong links of one almost locked set (the cells marked b3).

#include "techniques/als/als_builder.h"

namespace {

// False (and the unit closed for further sets) when all 30 slots are used.
bool slotLeft(AlsBuild& s) {
    if (s.bc6 <= kMaxRelationSlots) return true;
    s.bc5 = 10;
    return false;
}

}  // namespace

void 程序003(AlsBuild& s) {
    表11& t = s.t;
    const int kind = s.bc1;
    int members[9], size = 0;
    for (int k : s.cells())
        if (t.rec[k].b3 == 1) members[size++] = k;

    std::array<int, 10> holders{}, holderOf{};
    int digits = 0;
    for (int d = 1; d <= 9; ++d) {
        for (int j = 0; j < size; ++j)
            if (t.rec[members[j]].has(d)) {
                ++holders[d];
                holderOf[d] = members[j];
            }
        digits += holders[d] > 0;
    }
    // The relations hold only for a set of N cells with N + 1 digits.
    if (digits != size + 1) return;

    int unique[10], uniques = 0;
    for (int d = 1; d <= 9; ++d)
        if (holders[d] == 1) unique[uniques++] = d;
    if (uniques == 0) return;
    const int u1 = unique[0], a = holderOf[u1];

    if (uniques >= 2) {
        for (int j = 1; j < uniques; ++j) {
            const int b = holderOf[unique[j]];
            if (b == a) continue;
            if (!slotLeft(s)) return;
            for (int m = 0; m < size; ++m) t.rec[members[m]].node[kind][s.bc6] = 5;
            t.rec[a].rel[kind][s.bc6] = static_cast<std::int8_t>(u1);
            t.rec[b].rel[kind][s.bc6] = static_cast<std::int8_t>(unique[j]);
            ++s.bc6;
        }
        return;
    }

    for (int d = 1; d <= 9; ++d) {
        if (d == u1 || holders[d] < 2 || holders[d] > 4) continue;
        if (!slotLeft(s)) return;
        int held[4], n = 0;
        for (int m = 0; m < size; ++m)
            if (t.rec[members[m]].has(d)) held[n++] = members[m];
        const int type = groupType(kind, held, n);
        for (int m = 0; m < size; ++m) {
            AlsRecord& r = t.rec[members[m]];
            if (r.has(d)) r.rel[kind][s.bc6] = static_cast<std::int8_t>(d);
            r.node[kind][s.bc6] = static_cast<std::int8_t>(type);
        }
        t.rec[a].rel[kind][s.bc6] = static_cast<std::int8_t>(u1);
        t.rec[a].node[kind][s.bc6] = 5;
        ++s.bc6;
    }
}
