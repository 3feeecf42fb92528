/*
 * Counts solutions by depth-first search, keeping the grid and a bit mask of used digits for each
 * row, column and box. solve places the givens, runs the search up to the limit and hands out the
 * first solution found.
 */
#include "tests/support/solver.h"

namespace {

struct Search {
    Grid g;
    int rows[9] = {}, cols[9] = {}, boxes[9] = {};
    int found = 0, limit = 2;
    Grid first{};

    bool place(int k, int v, bool on) {
        int r = k / 9, c = k % 9, b = (r / 3) * 3 + c / 3, bit = 1 << v;
        if (on) {
            // A conflict returns before anything is written, so a refused digit needs no undo.
            if ((rows[r] | cols[c] | boxes[b]) & bit) return false;
            rows[r] |= bit, cols[c] |= bit, boxes[b] |= bit, g[k] = v;
        } else {
            rows[r] &= ~bit, cols[c] &= ~bit, boxes[b] &= ~bit, g[k] = 0;
        }
        return true;
    }

    void run() {
        int best = -1, bestCount = 10;
        for (int k = 0; k < 81; ++k) {
            if (g[k]) continue;
            int r = k / 9, c = k % 9, b = (r / 3) * 3 + c / 3;
            int used = rows[r] | cols[c] | boxes[b], n = 0;
            for (int v = 1; v <= 9; ++v) n += !(used & (1 << v));
            // A cell with no digit left wins with n = 0; the loop below then places nothing and
            // the branch ends.
            if (n < bestCount) best = k, bestCount = n;
        }
        if (best < 0) {
            if (found++ == 0) first = g;
            return;
        }
        for (int v = 1; v <= 9 && found < limit; ++v)
            if (place(best, v, true)) {
                run();
                place(best, v, false);
            }
    }
};

}  // namespace

static int solve(const Grid& givens, int limit, Grid* out) {
    Search s;
    s.g = Grid{};
    s.limit = limit;
    for (int k = 0; k < 81; ++k)
        if (givens[k] && !s.place(k, givens[k], true)) return 0;
    s.run();
    if (out && s.found) *out = s.first;
    return s.found;
}

int countSolutions(const Grid& givens, int limit) { return solve(givens, limit, nullptr); }

std::optional<Grid> uniqueSolution(const Grid& givens) {
    Grid out{};
    // A limit of 2 is enough to tell one solution from several.
    if (solve(givens, 2, &out) != 1) return std::nullopt;
    return out;
}
