#pragma once
// The step history a16: one snapshot of the 81 cell records per single or technique
// step, stamped 1..zc4 in ap0. Held in memory; empty at start-up.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/cell.h"

// One snapshot. It keeps the records as the table held them, and shares every record
// that equals the one of the snapshot before it; the stamp is applied when read.
class Snapshot {
public:
    using Records = std::array<Cell, 81>;

    Snapshot() = default;  // 81 blank records, stamp 0
    // The table's records now. Read back, every record whose ap0 is 0 carries ap0 = stamp
    // and, when a display kind is given, ap1 = displayKind.
    Snapshot(const Records& table, int stamp, std::optional<int> displayKind, const Snapshot* previous);

    // Record k (physical row order) as the history holds it.
    Cell record(int k) const;
    // All 81 records as the history holds them.
    void restore(Records& out) const;
    // The stamp on the first record.
    int stamp() const;

    int zc14 = 0, zc15 = 0;  // grade counters after the step, restored by a step back

private:
    void stampInto(Cell& c) const;

    std::array<std::shared_ptr<const Cell>, 81> taken_;  // null: a blank record
    int stamp_ = 0;
    std::optional<int> displayKind_;
};

class StepHistory {
public:
    const std::vector<Snapshot>& snapshots() const { return snapshots_; }
    bool empty() const { return snapshots_.empty(); }
    size_t size() const { return snapshots_.size(); }
    void clear() { snapshots_.clear(); }
    // The newest snapshot, or nullptr when the history is empty.
    const Snapshot* newest() const { return snapshots_.empty() ? nullptr : &snapshots_.back(); }
    void append(Snapshot s) { snapshots_.push_back(std::move(s)); }
    void dropNewest() {
        if (!snapshots_.empty()) snapshots_.pop_back();
    }
    // The snapshot stamped `stamp`, or nullptr when the history holds none.
    const Snapshot* stamped(int stamp) const {
        for (const Snapshot& s : snapshots_)
            if (s.stamp() == stamp) return &s;
        return nullptr;
    }

private:
    std::vector<Snapshot> snapshots_;
};
