/*
 * Freezes the 81 records as one history step and reads them back. The stamp goes onto the copy
 * handed out, never into the stored record, since a stamp differing per step would make unchanged
 * records unequal and stop them being shared.
 */
#include "core/step_history.h"

Snapshot::Snapshot(const Records& table, int stamp, std::optional<int> displayKind, const Snapshot* previous)
    : stamp_(stamp), displayKind_(displayKind) {
    for (int k = 0; k < 81; ++k) {
        const std::shared_ptr<const Cell>& before = previous ? previous->taken_[k] : nullptr;
        if (before && *before == table[k])
            taken_[k] = before;
        else
            taken_[k] = std::make_shared<const Cell>(table[k]);
    }
}

void Snapshot::stampInto(Cell& c) const {
    // A record that already had a stamp in the table keeps its own ap0 and ap1.
    if (c.ap0 != 0) return;
    c.ap0 = stamp_;
    if (displayKind_) c.ap1 = *displayKind_;
}

Cell Snapshot::record(int k) const {
    Cell c = taken_[k] ? *taken_[k] : Cell{};
    stampInto(c);
    return c;
}

void Snapshot::restore(Records& out) const {
    for (int k = 0; k < 81; ++k) {
        out[k] = taken_[k] ? *taken_[k] : Cell{};
        stampInto(out[k]);
    }
}

int Snapshot::stamp() const {
    const int taken = taken_[0] ? taken_[0]->ap0 : 0;
    return taken != 0 ? taken : stamp_;
}
