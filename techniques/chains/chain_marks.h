#pragma once
// Scratch marks of the chain searches: a field b<k> or g<k> of every cell, cleared on the
// whole table or, when a search sets it through a TryMark, on the cells it set. Also the
// look-up the searches make among a few cells (peers, a unit, the places of a digit).

#include <array>
#include <bit>
#include <cstdint>

#include "core/cell_table.h"

namespace chains {

// Record indexes of the cells of every unit and of the peers of every cell, in row order.
struct RecordLists {
    std::array<std::array<std::array<unsigned char, 9>, 10>, 4> units{};
    std::array<std::array<unsigned char, 20>, 81> peers{};
    constexpr RecordLists() {
        for (int kind = 1; kind <= 3; ++kind)
            for (int number = 1; number <= 9; ++number)
                for (int j = 0; j < 9; ++j)
                    units[kind][number][j] = static_cast<unsigned char>(recordOfId(kBoardGeometry.units[kind][number][j]));
        for (int r = 0; r < 81; ++r)
            for (int j = 0; j < 20; ++j)
                peers[r][j] = static_cast<unsigned char>(recordOfId(kBoardGeometry.peers[idOfRecord(r)][j]));
    }
};
inline constexpr RecordLists kRecordLists{};
inline const std::array<unsigned char, 9>& unitRecords(int kind, int number) { return kRecordLists.units[kind][number]; }
inline const std::array<unsigned char, 20>& peerRecords(int id) { return kRecordLists.peers[recordOf(id)]; }

// A cell of a look-up list: a cell id or a record index.
inline Cell& cellOf(CellTable& t, int id) { return t.byId(id); }
inline Cell& cellOf(CellTable& t, unsigned char record) { return t.rec[record]; }

// Number of places of digit d in unit `number` of `kind`, as placesOf.
inline int countPlaces(const CellTable& t, int kind, int number, int d) {
    const std::array<unsigned char, 9>& r = unitRecords(kind, number);
    int n = 0;
    for (int j = 0; j < 9; ++j) n += t.rec[r[j]].a[d] == 0;
    return n;
}

// A set of cells as bits by record index.
struct CellBits {
    uint64_t w[2] = {0, 0};
    void set(int r) { w[r >> 6] |= uint64_t{1} << (r & 63); }
    CellBits operator&(const CellBits& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
};
inline constexpr auto kPeerBits = [] {
    std::array<CellBits, 81> bits{};
    for (int r = 0; r < 81; ++r)
        for (unsigned char p : kRecordLists.peers[r]) bits[r].w[p >> 6] |= uint64_t{1} << (p & 63);
    return bits;
}();

// The record indexes of a set of cells, ascending (row order).
struct RecordSet {
    unsigned char r[81];
    int n = 0;
    explicit RecordSet(const CellBits& bits) {
        for (int k = 0; k < 2; ++k)
            for (uint64_t w = bits.w[k]; w; w &= w - 1) r[n++] = static_cast<unsigned char>(64 * k + std::countr_zero(w));
    }
    const unsigned char* begin() const { return r; }
    const unsigned char* end() const { return r + n; }
};

// The place counts of one table kept while a PlaceCountScope lives, with the cells that
// hold each digit and the bivalue cells: each, once made, holds until a candidate of the
// table is removed (candidatesRemoved() forgets them all).
struct PlaceCounts {
    const CellTable* table = nullptr;
    std::array<unsigned char, 4 * 10 * 10> known{};  // count + 1, 0 = not counted
    unsigned bitsKnown = 0;                           // bit d: holding[d]; bit 0: bivalue
    CellBits holding[10];
    CellBits bivalue;
};
inline thread_local PlaceCounts placeCounts;

// Keeps the place counts of table t for a search in which candidates are removed only
// through candidatesRemoved()'s callers (the chain deductions and removeInSlot).
class PlaceCountScope {
public:
    explicit PlaceCountScope(const CellTable& t) : saved_(placeCounts.table) {
        placeCounts.table = &t;
        placeCounts.known.fill(0);
        placeCounts.bitsKnown = 0;
    }
    ~PlaceCountScope() { placeCounts.table = saved_; }
    PlaceCountScope(const PlaceCountScope&) = delete;
    PlaceCountScope& operator=(const PlaceCountScope&) = delete;

private:
    const CellTable* saved_;
};

inline void candidatesRemoved() {
    if (placeCounts.table) {
        placeCounts.known.fill(0);
        placeCounts.bitsKnown = 0;
    }
}

// The cells of t holding d, and the bivalue cells (b0 = 7), while a PlaceCountScope keeps
// t's counts; nullptr otherwise.
inline const CellBits* holdingBits(const CellTable& t, int d) {
    PlaceCounts& pc = placeCounts;
    if (pc.table != &t) return nullptr;
    if (!(pc.bitsKnown >> d & 1)) {
        CellBits bits;
        for (int r = 0; r < 81; ++r)
            if (t.rec[r].a[d] == 0) bits.set(r);
        pc.holding[d] = bits;
        pc.bitsKnown |= 1u << d;
    }
    return &pc.holding[d];
}
inline const CellBits* bivalueBits(const CellTable& t) {
    PlaceCounts& pc = placeCounts;
    if (pc.table != &t) return nullptr;
    if (!(pc.bitsKnown & 1)) {
        CellBits bits;
        for (int r = 0; r < 81; ++r)
            if (t.rec[r].b[0] == 7) bits.set(r);
        pc.bivalue = bits;
        pc.bitsKnown |= 1;
    }
    return &pc.bivalue;
}

// The peers of cell `id` that a look-up for a cell holding d needs to try: those holding
// d while t's counts are kept, else all; and of them the bivalue ones.
inline RecordSet peersHolding(const CellTable& t, int id, int d) {
    const CellBits& peers = kPeerBits[recordOf(id)];
    const CellBits* holding = holdingBits(t, d);
    return RecordSet(holding ? peers & *holding : peers);
}
inline RecordSet bivaluePeersHolding(const CellTable& t, int id, int d) {
    const CellBits& peers = kPeerBits[recordOf(id)];
    const CellBits* holding = holdingBits(t, d);
    return RecordSet(holding ? peers & *holding & *bivalueBits(t) : peers);
}

inline int placesIn(const CellTable& t, int kind, int number, int d) {
    PlaceCounts& pc = placeCounts;
    if (pc.table != &t) return countPlaces(t, kind, number, d);
    unsigned char& known = pc.known[(kind * 10 + number) * 10 + d];
    if (known == 0) known = static_cast<unsigned char>(countPlaces(t, kind, number, d) + 1);
    return known - 1;
}

// The first visible cell, in the table's controlling order, among `cells` (ids or record
// indexes, in row order, none twice) that matches pred, as CellTable::firstAmong for a
// pred without side effects: pred is tested first, and in record order the first match
// is the answer.
template <class Cells, class Pred>
Cell* firstMatch(CellTable& t, const Cells& cells, Pred& pred) {
    const bool recordOrder = t.order() == Order::Record || t.order() == Order::Row;
    Cell* best = nullptr;
    int bestAt = 81;
    for (auto e : cells) {
        Cell& c = cellOf(t, e);
        if (!pred(c)) continue;
        if (recordOrder) return &c;
        const int at = t.positionOf(c);
        if (at < bestAt) {
            best = &c;
            bestAt = at;
        }
    }
    return best;
}
template <class Cells, class Pred>
Cell* firstOf(CellTable& t, const Cells& cells, Pred&& pred) {
    if (!t.hasFilter()) return firstMatch(t, cells, pred);
    auto shown = [&](Cell& c) { return t.visible(c) && pred(c); };
    return firstMatch(t, cells, shown);
}

// A 0/1 scratch mark: field b<k> or g<k> of the cell.
struct Mark {
    bool g = false;
    int k = 0;
    int& of(Cell& c) const { return g ? c.g[k] : c.b[k]; }
    int of(const Cell& c) const { return g ? c.g[k] : c.b[k]; }
};
constexpr Mark B(int k) { return Mark{false, k}; }
constexpr Mark G(int k) { return Mark{true, k}; }

inline void clearMark(CellTable& t, Mark m) {
    const int k = m.k;
    if (m.g)
        for (Cell& c : t.rec) c.g[k] = 0;
    else
        for (Cell& c : t.rec) c.b[k] = 0;
}

// A mark cleared at the top of every try of a loop. A try that ends before it writes
// anything leaves the mark clear, so the next try's clear is skipped; call writing() once
// a try goes on to write (or to run code that may). A try that sets the mark only through
// set(), while nothing else writes it, is undone on the cells it set. The first clear is
// on every cell.
class TryMark {
public:
    TryMark(CellTable& t, Mark m) : t_(t), m_(m) {}
    void clear() {
        if (clear_) return;
        if (anywhere_) {
            clearMark(t_, m_);
        } else {
            for (int k = 0; k < count_; ++k) m_.of(t_.rec[set_[k]]) = 0;
        }
        clear_ = true;
        anywhere_ = false;
        count_ = 0;
    }
    void writing() {
        clear_ = false;
        anywhere_ = true;
    }
    const Mark& mark() const { return m_; }
    void set(Cell& c) {
        m_.of(c) = 1;
        clear_ = false;
        if (count_ < static_cast<int>(set_.size()))
            set_[count_++] = static_cast<unsigned char>(&c - t_.rec.data());
        else
            anywhere_ = true;
    }

private:
    CellTable& t_;
    Mark m_;
    bool clear_ = false;
    bool anywhere_ = true;
    int count_ = 0;
    std::array<unsigned char, 81> set_{};  // record indexes
};
}  // namespace chains
