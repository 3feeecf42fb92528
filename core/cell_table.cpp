#include "core/cell_table.h"

#include <algorithm>
#include <numeric>

std::string candidateDigits(const Cell& cell) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (cell.a[d] == 0) s += static_cast<char>('0' + d);
    return s;
}

std::string idText(int id) { return std::to_string(id); }

std::vector<int> cellIds(std::string_view list) {
    std::vector<int> ids;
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

bool blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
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
    openAfresh();
}

void CellTable::openAfresh() {
    filter_ = nullptr;
    setOrder(Order::Record);
}

void CellTable::setOrder(Order order) {
    order_ = order;
    std::iota(seq_.begin(), seq_.end(), 0);
    auto key = [&](int k) -> int {
        switch (order) {
            case Order::Box: return rec[k].c1;
            case Order::Column: return rec[k].c3;
            case Order::Value: return rec[k].c0;
            case Order::Row: return rec[k].c2;
            case Order::Record: break;
        }
        return 0;
    };
    if (order != Order::Record)
        std::stable_sort(seq_.begin(), seq_.end(), [&](int x, int y) { return key(x) < key(y); });
    for (int p = 0; p < 81; ++p) pos_[seq_[p]] = p;
}

namespace {

struct Geometry {
    std::array<std::array<std::array<int, 9>, 10>, 4> units{};
    std::array<std::array<int, 20>, 100> peers{};
    Geometry() {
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
                    if (other != id && sees(id, other)) peers[id][n++] = other;
                }
            }
    }
};

const Geometry& geometry() {
    static const Geometry g;
    return g;
}

}  // namespace

const std::array<int, 9>& unitCells(int kind, int number) { return geometry().units[kind][number]; }

bool sees(int x, int y) {
    if (x == y) return false;
    int rx = x / 10, cx = x % 10, ry = y / 10, cy = y % 10;
    return rx == ry || cx == cy || boxOf(rx, cx) == boxOf(ry, cy);
}

bool sees(const Cell& x, const Cell& y) { return sees(x.a0, y.a0); }

const std::array<int, 20>& peersOf(int id) { return geometry().peers[id]; }
