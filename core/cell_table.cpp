/*
 * Builds the 81-record table and keeps the two arrays that give it an order: seq_ maps a position
 * to a record and pos_ is the inverse. setOrder fills both together, and searches, scans and
 * unitInOrder go through them, so records never move when the order changes. An order is fixed
 * from the keys as they stand when it is set, whereas the filter is tested on each visit. Small
 * text helpers turn digits and cell lists into strings and back.
 */
#include "core/cell_table.h"

#include <algorithm>
#include <numeric>

std::string candidateDigits(const Cell& cell) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (cell.a[d] == 0) s += static_cast<char>('0' + d);
    return s;
}

std::vector<int> cellIds(std::string_view list) {
    std::vector<int> ids;
    // A pair with a character outside 1 to 9 is skipped whole, so "110519" gives 11 and 19.
    for (size_t k = 0; k + 1 < list.size(); k += 2) {
        char r = list[k], c = list[k + 1];
        if (r >= '1' && r <= '9' && c >= '1' && c <= '9') ids.push_back((r - '0') * 10 + (c - '0'));
    }
    return ids;
}

std::string trimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
    return std::string(s.substr(0, n));
}

std::string trimmed(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return trimRight(s.substr(b));
}

bool sameText(std::string_view x, std::string_view y) { return trimRight(x) == trimRight(y); }

void appendDigit(std::string& s, int d) { s += static_cast<char>('0' + d); }

Order orderOfKind(int kind) { return kind == 1 ? Order::Box : kind == 2 ? Order::Row : Order::Column; }

CellTable::CellTable() {
    for (int k = 0; k < 81; ++k) {
        Cell& cell = rec[k];
        cell.a0 = idOfRecord(k);
        cell.c2 = k / 9 + 1;
        cell.c3 = k % 9 + 1;
        cell.c1 = boxOf(cell.c2, cell.c3);
    }
    setOrder(Order::Record);
}

int CellTable::unitInOrder(int kind, int number, std::array<Cell*, 9>& out) {
    int n = 0;
    for (int id : unitCells(kind, number)) {
        Cell& c = byId(id);
        if (!visible(c)) continue;
        // Insertion by position, since ids arrive in row order. For box 1 in column order, 11, 12,
        // 13 sit at positions 0, 9, 18; then 21 at position 1 shifts 13 and 12 up and lands
        // second.
        int k = n++;
        for (; k > 0 && positionOf(*out[k - 1]) > positionOf(c); --k) out[k] = out[k - 1];
        out[k] = &c;
    }
    return n;
}

void CellTable::openAfresh() {
    filter_ = nullptr;
    // Record order is the same sequence whenever it is set.
    if (order_ != Order::Record) setOrder(Order::Record);
}

namespace {

// Box, row and column orders of a table whose records hold their own coordinates (as
// every table does): positions of each record, fixed once.
struct FixedOrder {
    std::array<int, 81> key{}, seq{}, pos{};
};
constexpr FixedOrder fixedOrder(int kind) {
    FixedOrder o;
    for (int k = 0; k < 81; ++k) {
        const int r = k / 9 + 1, c = k % 9 + 1;
        o.key[k] = kind == 1 ? boxOf(r, c) : kind == 2 ? r : c;
    }
    int p = 0;
    for (int u = 1; u <= 9; ++u)
        for (int k = 0; k < 81; ++k)
            if (o.key[k] == u) o.seq[p++] = k;
    for (int q = 0; q < 81; ++q) o.pos[o.seq[q]] = q;
    return o;
}
constexpr FixedOrder kFixedOrders[4] = {{}, fixedOrder(1), fixedOrder(2), fixedOrder(3)};
constexpr std::array<int, 81> kRecordOrder = fixedOrder(2).seq;  // row by row

}  // namespace

void CellTable::setOrder(Order order) {
    order_ = order;
    if (order == Order::Record) {
        seq_ = kRecordOrder;
        // Record order is the identity sequence, which is its own inverse, so one array serves
        // both.
        pos_ = kRecordOrder;
        return;
    }
    const int kind = order == Order::Box ? 1 : order == Order::Row ? 2 : order == Order::Column ? 3 : 0;
    if (kind) {
        const FixedOrder& fixed = kFixedOrders[kind];
        int k = 0;
        while (k < 81 && rec[k].unit(kind) == fixed.key[k]) ++k;
        if (k == 81) {
            seq_ = fixed.seq;
            pos_ = fixed.pos;
            return;
        }
    }
    std::array<int, 81> keys;
    for (int k = 0; k < 81; ++k) keys[k] = kind ? rec[k].unit(kind) : rec[k].c0;
    if (std::all_of(keys.begin(), keys.end(), [](int key) { return key >= 0 && key < 16; })) {
        // Keys are small: a counting sort keeps record order within a key, as a stable sort.
        std::array<int, 17> start{};
        // Counting one place up makes the running sums give the first position of each key. With
        // 51 empty cells in value order, start[1] becomes 51, so the first cell holding 1 goes to
        // position 51.
        for (int k = 0; k < 81; ++k) ++start[keys[k] + 1];
        for (int v = 1; v < 17; ++v) start[v] += start[v - 1];
        for (int k = 0; k < 81; ++k) seq_[start[keys[k]]++] = k;
    } else {
        std::iota(seq_.begin(), seq_.end(), 0);
        std::stable_sort(seq_.begin(), seq_.end(), [&](int x, int y) { return keys[x] < keys[y]; });
    }
    for (int p = 0; p < 81; ++p) pos_[seq_[p]] = p;
}
