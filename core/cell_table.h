#pragma once
// The cell table 表13: 81 records in row order, with a controlling order and an
// optional live filter. Every first/next search follows the controlling order; the
// filter is tested while iterating, so a record that stops matching drops out at once.

#include <array>
#include <cstdint>
#include <functional>

#include "core/cell.h"

enum class Order {
    Record,  // physical order = row by row
    Box,     // by box number, ties in record order
    Row,     // by row number (the same sequence as Record)
    Column,  // by column number, ties in record order
    Value,   // by the value c0 as it stood when the order was set, ties in record order
};

// Order of a unit kind: 1 box, 2 row, 3 column.
Order orderOfKind(int kind);

class CellTable {
public:
    using Filter = std::function<bool(const Cell&)>;

    CellTable();

    std::array<Cell, 81> rec;  // physical records, rec[k] = cell idOfRecord(k)

    Cell& byId(int id) { return rec[recordOf(id)]; }
    const Cell& byId(int id) const { return rec[recordOf(id)]; }

    // "Open afresh": record order, no filter.
    void openAfresh();
    void setOrder(Order order);
    Order order() const { return order_; }
    void setFilter(Filter filter) { filter_ = std::move(filter); }
    void clearFilter() { filter_ = nullptr; }
    bool hasFilter() const { return static_cast<bool>(filter_); }
    bool visible(const Cell& cell) const { return !filter_ || filter_(cell); }

    // Record index at position p (0..80) of the controlling order.
    int recordAt(int p) const { return seq_[p]; }
    int positionOf(const Cell& cell) const { return pos_[&cell - rec.data()]; }

    // First visible record matching pred, in controlling order.
    template <class Pred>
    Cell* first(Pred&& pred) {
        return scanFrom(0, pred);
    }
    // Next visible record after `after` matching pred ("continue").
    template <class Pred>
    Cell* next(const Cell* after, Pred&& pred) {
        return scanFrom(positionOf(*after) + 1, pred);
    }
    template <class Pred>
    int count(Pred&& pred) {
        int n = 0;
        for (int p = 0; p < 81; ++p) {
            Cell& cell = rec[seq_[p]];
            if (visible(cell) && pred(cell)) ++n;
        }
        return n;
    }
    // The first search over the records of the cell ids `ids` only (for a pred no other
    // record can meet): the first visible match in controlling order.
    template <class Ids, class Pred>
    Cell* firstAmong(const Ids& ids, Pred&& pred);
    // The same searches over the nine cells of one unit (kind 1 box, 2 row, 3 column): the
    // first visible match in controlling order, and whether there is one.
    template <class Pred>
    Cell* firstInUnit(int kind, int number, Pred&& pred);
    template <class Pred>
    bool anyInUnit(int kind, int number, Pred&& pred);
    // The visible records of one unit in controlling order; returns how many.
    int unitInOrder(int kind, int number, std::array<Cell*, 9>& out);
    // Calls fn on every visible record in controlling order; the filter is re-tested at
    // every step, so changes made by fn are seen by the rest of the scan.
    template <class Fn>
    void scan(Fn&& fn) {
        for (int p = 0; p < 81; ++p) {
            Cell& cell = rec[seq_[p]];
            if (visible(cell)) fn(cell);
        }
    }

private:
    template <class Pred>
    Cell* scanFrom(int p, Pred& pred) {
        for (; p < 81; ++p) {
            Cell& cell = rec[seq_[p]];
            if (visible(cell) && pred(cell)) return &cell;
        }
        return nullptr;
    }

    Order order_ = Order::Record;
    std::array<int, 81> seq_{};
    std::array<int, 81> pos_{};
    Filter filter_;
};

inline constexpr auto anyCell = [](const Cell&) { return true; };

// True when two cells share a box, row or column (a cell does not see itself).
constexpr bool seesByCoordinates(int x, int y) {
    if (x == y) return false;
    int rx = x / 10, cx = x % 10, ry = y / 10, cy = y % 10;
    return rx == ry || cx == cy || boxOf(rx, cx) == boxOf(ry, cy);
}

// Units, peers and the sees relation of the ids 0..99, computed once at compile time.
struct BoardGeometry {
    std::array<std::array<std::array<int, 9>, 10>, 4> units{};
    std::array<std::array<int, 20>, 100> peers{};
    std::array<std::array<unsigned long long, 2>, 100> sees{};  // bit y of id x
    constexpr BoardGeometry() {
        std::array<std::array<int, 10>, 4> fill{};
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                int id = 10 * r + c;
                int num[4] = {0, boxOf(r, c), r, c};
                for (int kind = 1; kind <= 3; ++kind) units[kind][num[kind]][fill[kind][num[kind]]++] = id;
            }
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                int id = 10 * r + c, n = 0;
                for (int k = 0; k < 81; ++k) {
                    int other = idOfRecord(k);
                    if (other != id && seesByCoordinates(id, other)) peers[id][n++] = other;
                }
            }
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y)
                if (seesByCoordinates(x, y)) sees[x][y / 64] |= 1ULL << (y % 64);
    }
};
inline constexpr BoardGeometry kBoardGeometry{};

// Unit numbers of each record by kind (1 box, 2 row, 3 column).
inline constexpr std::array<std::array<std::int8_t, 81>, 4> kRecordUnits = [] {
    std::array<std::array<std::int8_t, 81>, 4> u{};
    for (int k = 0; k < 81; ++k) {
        u[1][k] = static_cast<std::int8_t>(boxOf(k / 9 + 1, k % 9 + 1));
        u[2][k] = static_cast<std::int8_t>(k / 9 + 1);
        u[3][k] = static_cast<std::int8_t>(k % 9 + 1);
    }
    return u;
}();

// Row, column, box and unit coordinate of record k.
inline int rowOfRecord(int k) { return kRecordUnits[2][k]; }
inline int colOfRecord(int k) { return kRecordUnits[3][k]; }
inline int boxOfRecord(int k) { return kRecordUnits[1][k]; }
inline int unitOfRecord(int k, int kind) { return kRecordUnits[kind][k]; }

// The cell ids of unit `number` (1..9) of kind 1 box, 2 row, 3 column, in row order.
inline const std::array<int, 9>& unitCells(int kind, int number) { return kBoardGeometry.units[kind][number]; }
inline bool sees(int idX, int idY) {
    if (idX >= 0 && idX < 100 && idY >= 0 && idY < 100) return (kBoardGeometry.sees[idX][idY / 64] >> (idY % 64)) & 1;
    return seesByCoordinates(idX, idY);
}
inline bool sees(const Cell& x, const Cell& y) { return sees(x.a0, y.a0); }
// The 20 peers of a cell, in row order.
inline const std::array<int, 20>& peersOf(int id) { return kBoardGeometry.peers[id]; }

template <class Ids, class Pred>
Cell* CellTable::firstAmong(const Ids& ids, Pred&& pred) {
    Cell* best = nullptr;
    int bestAt = 81;
    for (int id : ids) {
        Cell& c = byId(id);
        const int at = positionOf(c);
        if (at < bestAt && visible(c) && pred(c)) {
            best = &c;
            bestAt = at;
        }
    }
    return best;
}

template <class Pred>
Cell* CellTable::firstInUnit(int kind, int number, Pred&& pred) {
    return firstAmong(unitCells(kind, number), pred);
}

template <class Pred>
bool CellTable::anyInUnit(int kind, int number, Pred&& pred) {
    for (int id : unitCells(kind, number)) {
        Cell& c = byId(id);
        if (visible(c) && pred(c)) return true;
    }
    return false;
}
