#pragma once
// The cell table 表13: 81 records in row order, with a controlling order and an
// optional live filter. Every first/next search follows the controlling order; the
// filter is tested while iterating, so a record that stops matching drops out at once.

#include <array>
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

// The cell ids of unit `number` (1..9) of kind 1 box, 2 row, 3 column, in row order.
const std::array<int, 9>& unitCells(int kind, int number);
// True when two cells share a box, row or column (a cell does not see itself).
bool sees(const Cell& x, const Cell& y);
bool sees(int idX, int idY);
// The 20 peers of a cell, in row order.
const std::array<int, 20>& peersOf(int id);
