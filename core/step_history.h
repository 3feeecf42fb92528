#pragma once
// The step history a16: one snapshot of the 81 cell records per single or technique
// step, stamped 1..zc4 in ap0. Held in memory; empty at start-up.

#include <array>
#include <vector>

#include "core/cell.h"

struct Snapshot {
    std::array<Cell, 81> records;  // physical row order
    int zc14 = 0, zc15 = 0;        // grade counters after the step, restored by a step back
};

class StepHistory {
public:
    const std::vector<Snapshot>& snapshots() const { return snapshots_; }
    bool empty() const { return snapshots_.empty(); }
    size_t size() const { return snapshots_.size(); }
    void clear() { snapshots_.clear(); }
    void append(Snapshot s) { snapshots_.push_back(std::move(s)); }
    void dropNewest() {
        if (!snapshots_.empty()) snapshots_.pop_back();
    }
    // The snapshot stamped `stamp`, or nullptr when the history holds none.
    const Snapshot* stamped(int stamp) const {
        for (const Snapshot& s : snapshots_)
            if (s.records[0].ap0 == stamp) return &s;
        return nullptr;
    }

private:
    std::vector<Snapshot> snapshots_;
};
