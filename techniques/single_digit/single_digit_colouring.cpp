/*
 * Links the cells of one digit into clusters through conjugate pairs, the two places left for it
 * in a row, column or box, and gives linked cells alternating colours. markConjugates has to run
 * first: it leaves the link flags in g[1] to g[3] and their sum in g[4], which the colouring reads
 * to pick cells. start seeds a cluster with one cell, and spread grows it until no coloured cell
 * is left to expand.
 */
#include "techniques/single_digit/single_digit_colouring.h"

#include <algorithm>

namespace single_digit {

// Entry k is the row-major index of the k-th cell going down the columns: entry 1 is 9, entry 9 is
// 1.
const std::array<int, 81>& columnOrder() {
    static const std::array<int, 81> order = [] {
        std::array<int, 81> o{};
        int k = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) o[k++] = 9 * r + c;
        return o;
    }();
    return order;
}

// Digits not placed at all are left out. The stable sort keeps ties ascending: with 3 and 5 placed
// twice, 7 once and maxCount 2, the result is 7, 3, 5.
std::vector<int> digitsByPlacement(const CellTable& t, int maxCount) {
    std::array<int, 10> count{};
    for (const Cell& cell : t.rec)
        if (cell.c0 >= 1 && cell.c0 <= 9) ++count[cell.c0];
    std::vector<int> digits;
    for (int v = 1; v <= 9; ++v)
        if (count[v] >= 1 && count[v] <= maxCount) digits.push_back(v);
    std::stable_sort(digits.begin(), digits.end(), [&](int x, int y) { return count[x] < count[y]; });
    return digits;
}

// Returns 0 unless the unit has exactly two places (a[d] == 0) and id is one of them.
int conjugateOf(const CellTable& t, int id, int kind, int d) {
    const Cell& self = t.byId(id);
    const int number = self.unit(kind);
    int other = 0, n = 0;
    for (int c : unitCells(kind, number))
        if (t.byId(c).a[d] == 0) {
            ++n;
            if (c != id) other = c;
        }
    return n == 2 && self.a[d] == 0 ? other : 0;
}

int markConjugates(CellTable& t, int d) {
    for (Cell& cell : t.rec) cell.g[1] = cell.g[2] = cell.g[3] = cell.g[4] = 0;
    // The two places of each unit holding exactly two (a cell's partner there is the other).
    std::array<std::array<std::array<int, 2>, 10>, 4> pair{};
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
            int n = 0;
            std::array<int, 2> ids{};
            // n counts past two while only the first two ids are stored, so a third place rules
            // the unit out.
            for (int c : unitCells(kind, u))
                if (t.byId(c).a[d] == 0 && n++ < 2) ids[n - 1] = c;
            if (n != 2) continue;
            pair[kind][u] = ids;
            for (int c : ids) t.byId(c).g[kind] = 1;
        }
    t.setOrder(Order::Column);
    for (Cell& cell : t.rec) cell.g[4] = cell.g[1] + cell.g[2] + cell.g[3];
    // A two-cell cluster: two cells that are each other's only partner.
    auto onlyPartner = [&](const Cell& cell) {
        int partner = 0;
        for (int kind = 1; kind <= 3; ++kind) {
            if (!cell.g[kind]) continue;
            const std::array<int, 2>& ids = pair[kind][cell.unit(kind)];
            const int p = ids[0] == cell.a0 ? ids[1] : ids[0];
            // A pair sharing both a line and a box yields the same partner twice, which still
            // counts as one.
            if (partner && p != partner) return 0;
            partner = p;
        }
        return partner;
    };
    // Drops are collected before any flag is cleared; otherwise the second cell of a pair would
    // find its partner unlinked and stay marked.
    std::array<bool, 81> drop{};
    for (int r = 0; r < 81; ++r) {
        const Cell& cell = t.rec[r];
        if (!cell.g[4]) continue;
        const int p = onlyPartner(cell);
        if (p && onlyPartner(t.byId(p)) == cell.a0) drop[r] = true;
    }
    int linked = 0;
    for (int r = 0; r < 81; ++r) {
        Cell& cell = t.rec[r];
        if (drop[r]) cell.g[1] = cell.g[2] = cell.g[3] = cell.g[4] = 0;
        linked += cell.g[4] > 0;
    }
    return linked;
}

void ClusterColouring::start(CellTable& t, int r, int c) {
    colour[r] = c;
    visit = 1;
    t.rec[r].ap2 = 1;
    list = idText(t.rec[r].a0);
}

// Needs at least one linked cell, as r indexes the records. A cell with a single link is preferred
// as the start.
void ClusterColouring::firstCluster(CellTable& t) {
    int r = firstInColumns(t, [](const Cell& c, int) { return c.g[4] == 1; });
    if (r < 0) r = firstInColumns(t, [](const Cell& c, int) { return c.g[4] > 0; });
    start(t, r, 1);
    spread(t, 1);
}

// Each pass rescans in column order, so cells expand by position, not by when they were coloured.
void ClusterColouring::spread(CellTable& t, int n) {
    for (;;) {
        const int x = firstInColumns(t, [&](const Cell& cell, int r) { return cell.g[4] > 0 && colour[r] && !expanded[r]; });
        if (x < 0) return;
        expanded[x] = true;
        Cell& cell = t.rec[x];
        cell.ap1 = n;
        last = x;
        for (int kind = 1; kind <= 3; ++kind) {
            if (!cell.g[kind]) continue;
            const int p = conjugateOf(t, cell.a0, kind, d);
            if (!p) continue;
            const int y = recordOf(p);
            if (t.rec[y].g[4] == 0 || expanded[y] || colour[y]) continue;
            // Colours are 1 and 2, so 3 minus one gives the other.
            colour[y] = 3 - colour[x];
            t.rec[y].ap2 = ++visit;
            list += idText(p);
        }
    }
}

}  // namespace single_digit
