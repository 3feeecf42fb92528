/*
 * Enumerates the fillings of a few cells by backtracking and looks for a twin of each one. The
 * first filling without a twin settles the answer as false. Both searches draw on one step budget,
 * and running out of it also gives false, so true is returned only after a completed search.
 */
#include "techniques/uniqueness/deadly_filling.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "core/cell.h"

namespace {

using Units = std::array<int, 27>;  // digit mask per unit: boxes, rows, columns

class TwinSearch {
public:
    TwinSearch(const std::vector<int>& ids, const std::vector<int>& masks) : n_(static_cast<int>(ids.size())) {
        // Fewest candidates first keeps the filling search small.
        std::vector<int> order(n_);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
            return __builtin_popcount(masks[p]) < __builtin_popcount(masks[q]);
        });
        for (int k : order) {
            // Cell 47 gets unit index 12 for row 4 and 24 for column 7.
            const int r = ids[k] / 10, c = ids[k] % 10;
            cells_.push_back({masks[k], {boxOf(r, c) - 1, 9 + r - 1, 18 + c - 1}});
        }
        value_.assign(n_, 0);
    }

    bool run() {
        used_.fill(0);
        fill(0);
        return ok_ && !exhausted_;
    }

private:
    struct Slot {
        int mask;
        std::array<int, 3> units;
    };

    // Once the budget is gone the flag stays set, and both recursions unwind without further work.
    bool spend() { return ++steps_ > kBudget ? (exhausted_ = true, false) : true; }

    void fill(int k) {
        if (!ok_ || exhausted_ || !spend()) return;
        if (k == n_) {
            if (!hasTwin()) ok_ = false;
            return;
        }
        const Slot& s = cells_[k];
        const int free = s.mask & ~(used_[s.units[0]] | used_[s.units[1]] | used_[s.units[2]]);
        for (int d = 1; d <= 9; ++d) {
            if (!(free >> d & 1)) continue;
            value_[k] = d;
            for (int u : s.units) used_[u] |= 1 << d;
            fill(k + 1);
            for (int u : s.units) used_[u] &= ~(1 << d);
            if (!ok_ || exhausted_) return;
        }
    }

    bool hasTwin() {
        // The digit sets alone suffice as key: two different fillings with equal sets are twins of
        // each other, so a cached answer holds for both.
        auto found = cache_.find(used_);
        if (found != cache_.end()) return found->second;
        twinUsed_.fill(0);
        const bool twin = seekTwin(0, false);
        cache_.emplace(used_, twin);
        return twin;
    }

    // Another filling with the same digits in every unit: digits come from the units' sets.
    bool seekTwin(int k, bool differs) {
        if (exhausted_ || !spend()) return false;
        // Each unit has as many pattern cells as digits in its set, so a complete assignment uses
        // every set up exactly. It counts only if some cell differs from value_. The candidate
        // masks are not consulted here.
        if (k == n_) return differs;
        const Slot& s = cells_[k];
        int free = ~0;
        for (int u : s.units) free &= used_[u] & ~twinUsed_[u];
        for (int d = 1; d <= 9; ++d) {
            if (!(free >> d & 1)) continue;
            for (int u : s.units) twinUsed_[u] |= 1 << d;
            const bool found = seekTwin(k + 1, differs || d != value_[k]);
            for (int u : s.units) twinUsed_[u] &= ~(1 << d);
            if (found) return true;
        }
        return false;
    }

    static constexpr long kBudget = 400000;
    int n_;
    std::vector<Slot> cells_;
    std::vector<int> value_;
    Units used_{}, twinUsed_{};
    std::map<Units, bool> cache_;
    long steps_ = 0;
    bool ok_ = true, exhausted_ = false;
};

}  // namespace

bool noUniqueFilling(const std::vector<int>& ids, const std::vector<int>& masks) {
    return TwinSearch(ids, masks).run();
}
