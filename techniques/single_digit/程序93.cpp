// Simple and multi colouring of one digit: the conjugate pairs of the digit are coloured
// cluster by cluster in two alternating colours. One cluster: a colour whose cells see
// each other is false (rule 2), or an outside cell seeing both colours loses the digit
// (rule 1). Two clusters joined by bridges (cells of both that see each other): rule 1
// removes the digit from outside cells that see two colours of which one must be true;
// rule 2 removes a colour that sees both colours of the other cluster.

#include "techniques/single_digit/single_digit_colouring.h"

using namespace single_digit;

namespace {

struct Titles {
    const char* c7;
    const char* c8;
};
constexpr Titles kTitles[4] = {
    {"1D 单强单链色配法(规则1)", "Simple C0lors   1.Color Trap"},
    {"1D 单强单链色配法(规则2)", "Simple C0lors   2.Color Wrap"},
    {"2D 单强双链色配法(规则1)", "Multi C0lors   1.Color Trap"},
    {"2D 单强双链色配法(规则2)", "Multi C0lors   2.Color Wrap"},
};
enum Rule { kTrap1D, kWrap1D, kTrap2D, kWrap2D };

bool tryDigit(CellTable& t, int d) {
    for (Cell& cell : t.rec) cell.ap1 = cell.ap2 = 0;
    if (markConjugates(t, d) <= 3) return false;

    ClusterColouring col;
    col.d = d;
    col.firstCluster(t);
    int clusters = 1;
    std::string clusterList = col.list;
    for (;;) {
        auto free1 = [&](const Cell& c) { return c.g[4] == 1 && c.ap1 == 0; };
        int ref = col.last;
        int next = firstInColumns(t, [&](const Cell& c, int) { return free1(c) && sees(c, t.rec[ref]); });
        if (next < 0) {
            ref = -1;
            if (t.rec[col.last].g[4] > 1)
                ref = firstInColumns(t, [](const Cell& c, int) { return c.ap1 == 1 && c.g[4] == 1 && c.ap2 > 1; });
            if (ref < 0)
                ref = firstInColumns(t, [](const Cell& c, int) { return c.ap1 == 1 && c.g[4] == 1 && c.ap2 == 1; });
            if (ref >= 0)
                next = firstInColumns(t, [&](const Cell& c, int) { return free1(c) && sees(c, t.rec[ref]); });
        }
        if (next < 0) break;
        col.start(t, next, 3 - col.colour[ref]);
        col.spread(t, ++clusters);
        clusterList += col.list;
    }
    // Linked cells that no cluster reached take no further part.
    int inClusters = 0;
    for (Cell& cell : t.rec) {
        if (cell.g[4] > 0 && cell.ap1 == 0) cell.g[1] = cell.g[2] = cell.g[3] = cell.g[4] = 0;
        inClusters += cell.g[4] > 0;
    }
    if (inClusters <= 3 || clusters >= 3) return false;
    auto inCluster = [&](int r, int n) { return t.rec[r].g[4] > 0 && t.rec[r].ap1 == n; };
    for (Cell& cell : t.rec) cell.c4 = 0;

    // Bridges between the clusters: per cluster-1 cell with one link, the first
    // cluster-2 cell that sees it with the other colour and one link, or with its colour.
    int opposite = 0, same = 0;
    bool bridged[3][3] = {};  // [cluster-1 colour][cluster-2 colour]
    std::vector<std::pair<int, int>> oppositeBridges;
    if (clusters == 2) {
        for (int p : columnOrder()) {
            if (!inCluster(p, 1) || t.rec[p].g[4] != 1) continue;
            for (int q : columnOrder()) {
                if (!inCluster(q, 2) || !sees(t.rec[p], t.rec[q])) continue;
                const bool opp = col.colour[q] != col.colour[p];
                if (opp && t.rec[q].g[4] != 1) continue;
                t.rec[p].c4 = t.rec[q].c4 = 1;
                ++(opp ? opposite : same);
                bridged[col.colour[p]][col.colour[q]] = true;
                if (opp) oppositeBridges.emplace_back(col.colour[p], col.colour[q]);
                break;
            }
        }
        if (!opposite) return false;
    }
    const bool wrap = clusters == 2 && same > 0;

    // What the outside cells see, and colour conflicts inside the clusters.
    std::array<std::array<std::array<bool, 3>, 3>, 81> seen{};  // [record][cluster][colour]
    std::array<bool, 81> seesBridge{}, conflict{};
    int conflictColour = 0;
    std::array<bool, 81> taken{};
    for (int x : columnOrder()) {
        if (t.rec[x].g[4] == 0) continue;
        const Cell& cx = t.rec[x];
        for (int r = 0; r < 81; ++r) {
            const Cell& c = t.rec[r];
            if (c.g[4] != 0 || !c.has(d) || !sees(c, cx)) continue;
            seen[r][cx.ap1][col.colour[x]] = true;
            if (cx.c4 == 1) seesBridge[r] = true;
        }
        taken[x] = true;
        for (int y : columnOrder()) {
            if (taken[y] || t.rec[y].g[4] == 0 || col.colour[y] != col.colour[x] || !sees(t.rec[y], cx)) continue;
            conflict[x] = conflict[y] = true;
            conflictColour = col.colour[x];
            break;
        }
    }
    auto seesColour = [&](int r, int c) { return seen[r][1][c] || seen[r][2][c]; };
    auto trap = [&](int r) { return seesColour(r, 1) && seesColour(r, 2); };
    bool anyConflict = false, anyTrap = false;
    for (int r = 0; r < 81; ++r) {
        anyConflict |= conflict[r];
        anyTrap |= trap(r);
    }

    Rule rule;
    std::vector<int> removal;
    if (clusters == 1 && anyConflict) {
        rule = kWrap1D;
        for (int r = 0; r < 81; ++r)
            if (conflict[r]) t.rec[r].c4 = 1;
        for (int r : columnOrder())
            if (inCluster(r, 1) && col.colour[r] == conflictColour) removal.push_back(r);
    } else if (clusters == 1 && anyTrap) {
        rule = kTrap1D;
        for (int r : columnOrder())
            if (trap(r)) removal.push_back(r);
    } else if (clusters == 2 && !wrap && anyTrap) {
        rule = kTrap2D;
        // A trap cell goes only when two colours it sees cannot both be false: the two
        // colours of one cluster, or the far colours of an opposite bridge.
        for (int r : columnOrder()) {
            if (!trap(r) || seesBridge[r]) continue;
            bool proven = (seen[r][1][1] && seen[r][1][2]) || (seen[r][2][1] && seen[r][2][2]);
            for (auto [p, q] : oppositeBridges) proven |= seen[r][1][3 - p] && seen[r][2][3 - q];
            if (proven) removal.push_back(r);
        }
    } else if (wrap) {
        rule = kWrap2D;
        // The false colour is one whose bridges reach both colours of the other cluster;
        // cluster 2's conflict colour is taken first when the bridges prove it.
        int cluster = 0, colour = 0;
        for (int c : {conflictColour, 3 - conflictColour})
            if (!cluster && c >= 1 && c <= 2 && bridged[1][c] && bridged[2][c]) cluster = 2, colour = c;
        for (int c : {1, 2})
            if (!cluster && bridged[c][1] && bridged[c][2]) cluster = 1, colour = c;
        if (cluster)
            for (int r : columnOrder())
                if (inCluster(r, cluster) && col.colour[r] == colour) removal.push_back(r);
    } else {
        return false;
    }
    if (removal.empty()) return false;

    for (int r : removal) {
        Cell& cell = t.rec[r];
        eliminate(cell, d);
        cell.f[1] = std::string(1, static_cast<char>('0' + d));
        cell.d[d] = clusterList;
    }
    if (rule != kWrap1D)
        for (int r = 0; r < 81; ++r)
            if (t.rec[r].g[4] > 0 && col.colour[r] == 1) t.rec[r].e[1] = std::string(1, static_cast<char>('0' + d));
    t.rec[removal.front()].c7 = kTitles[rule].c7;
    t.rec[removal.front()].c8 = kTitles[rule].c8;
    return true;
}

}  // namespace

void 程序93(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& cell : t.rec) cell.g[1] = cell.g[2] = cell.g[3] = cell.g[4] = 0;
    for (int d : digitsByPlacement(t, 3))
        if (tryDigit(t, d)) return;
    t.openAfresh();
}

REGISTER_PROGRAM(程序93, Args::None);
