#pragma once
// One record of the cell table 表13, also the record type of the step history a16
// and of the scratch tables ty1/ty2. Field names follow the table's field names;
// families are arrays indexed the way the names are built (a[d] is field a<d>).

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The fields most scans read come first, so that they share the record's first cache lines.
struct Cell {
    int a0 = 0;                      // cell id 11..99
    int c0 = 0;                      // value, 0 = empty
    int c1 = 0, c2 = 0, c3 = 0;      // box, row, column
    int c4 = 0;                      // display request
    int c9 = 0;                      // paint the big digit in the related-cell colour
    int d0 = 0;                      // givens mark
    std::array<int, 10> a{};         // a[1..9]: 1 = digit eliminated; a[0] unused (see a0)
    std::array<int, 10> b{};         // b[0] = b0 (flags at 1), b[1] = b1 (cell state), b[2..9] marks
    std::array<int, 10> g{};         // g[1..9]
    std::array<int, 10> h{};         // h[1..9]
    int ap0 = 0, ap1 = 0, ap2 = 0;
    std::array<std::array<int, 7>, 6> bk{};  // bk[k][L] = b<k><L>: k 1..4 chain visit flags, k 5 level marks
    std::array<std::array<int, 10>, 4> cu{};  // cu[u][d] = c<u><d>: conjugate-link table
    std::string c5, c6, c7, c8;      // scratch digits, chain label, titles
    std::array<std::string, 10> d;   // d[1..9]: cause lists
    std::array<std::string, 16> e;   // e[1..15]: linked digits of slot n
    std::array<std::string, 17> f;   // f[1..16]: removed digits of slot n
    std::array<std::string, 10> i;   // i[1..9]
    std::string 强弱模式;

    // Unit coordinate of kind 1 box, 2 row, 3 column (field "c" + kind).
    int& unit(int kind) { return kind == 1 ? c1 : kind == 2 ? c2 : c3; }
    int unit(int kind) const { return kind == 1 ? c1 : kind == 2 ? c2 : c3; }

    bool has(int d) const { return a[d] == 0; }           // d still a candidate
    bool empty() const { return c0 == 0; }
    bool dead() const { return c0 == 0 && b[0] == 9; }
    int candidateCount() const { return 9 - b[0]; }

    Cell() = default;
    // Copies take the numeric fields in one block and touch only the texts that hold
    // something: most are empty.
    Cell(const Cell& o);
    Cell& operator=(const Cell& o);
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    // Every field equal.
    bool operator==(const Cell& o) const;
    // No text field holds anything (read from the lengths alone).
    bool textsEmpty() const;

    // Calls fn(x.text, y.text) on the pairs of text fields of two records, in field order,
    // until one call returns false; returns whether every call returned true.
    template <class X, class Y, class Fn>
    static bool eachTextPair(X& x, Y& y, Fn&& fn);
};

// The numeric fields lie together from a0 to cu, so equality compares them in one block;
// the texts follow them. A new text field goes into eachTextPair, which copies and compares them.
inline constexpr size_t kCellNumericBytes = offsetof(Cell, cu) + sizeof(Cell::cu) - offsetof(Cell, a0);
static_assert(std::is_standard_layout_v<Cell> && offsetof(Cell, a0) == 0);
static_assert(kCellNumericBytes == 133 * sizeof(int) && offsetof(Cell, c5) - kCellNumericBytes < alignof(std::string) &&
              sizeof(Cell) == offsetof(Cell, c5) + 58 * sizeof(std::string));

template <class X, class Y, class Fn>
bool Cell::eachTextPair(X& x, Y& y, Fn&& fn) {
    if (!fn(x.c5, y.c5) || !fn(x.c6, y.c6) || !fn(x.c7, y.c7) || !fn(x.c8, y.c8)) return false;
    for (size_t n = 0; n < x.d.size(); ++n)
        if (!fn(x.d[n], y.d[n])) return false;
    for (size_t n = 0; n < x.e.size(); ++n)
        if (!fn(x.e[n], y.e[n])) return false;
    for (size_t n = 0; n < x.f.size(); ++n)
        if (!fn(x.f[n], y.f[n])) return false;
    for (size_t n = 0; n < x.i.size(); ++n)
        if (!fn(x.i[n], y.i[n])) return false;
    return fn(x.强弱模式, y.强弱模式);
}

inline bool Cell::textsEmpty() const {
    size_t lengths = 0;
    eachTextPair(*this, *this, [&](const std::string& x, const std::string&) {
        lengths |= x.size();
        return true;
    });
    return lengths == 0;
}

inline Cell::Cell(const Cell& o) {
    std::memcpy(static_cast<void*>(this), &o, kCellNumericBytes);
    if (o.textsEmpty()) return;
    eachTextPair(*this, o, [](std::string& to, const std::string& from) {
        if (!from.empty()) to = from;
        return true;
    });
}

inline Cell& Cell::operator=(const Cell& o) {
    if (this == &o) return *this;
    std::memcpy(static_cast<void*>(this), &o, kCellNumericBytes);
    eachTextPair(*this, o, [](std::string& to, const std::string& from) {
        if (!to.empty() || !from.empty()) to = from;
        return true;
    });
    return *this;
}

inline bool Cell::operator==(const Cell& o) const {
    if (std::memcmp(this, &o, kCellNumericBytes) != 0) return false;
    if (textsEmpty() && o.textsEmpty()) return true;  // most records hold no text
    // Texts of equal length are compared only when they hold something.
    return eachTextPair(*this, o, [](const std::string& x, const std::string& y) {
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size()) == 0);
    });
}

// Values of the 81 cells by record index (row order, cell 11 first), 0 = empty.
using Grid = std::array<int, 81>;

// Box number of row r, column c (1..9 each).
constexpr int boxOf(int r, int c) { return 3 * ((r - 1) / 3) + (c - 1) / 3 + 1; }

// Record index 0..80 of a cell id (looked up for the ids 0..99 at run time).
constexpr int recordOfId(int id) { return (id / 10 - 1) * 9 + (id % 10 - 1); }
inline constexpr auto kRecordOfId = [] {
    std::array<signed char, 100> table{};
    for (int id = 0; id < 100; ++id) table[id] = static_cast<signed char>(recordOfId(id));
    return table;
}();
constexpr int recordOf(int id) {
    if (!std::is_constant_evaluated() && static_cast<unsigned>(id) < 100) return kRecordOfId[id];
    return recordOfId(id);
}
constexpr int idOfRecord(int rec) { return (rec / 9 + 1) * 10 + rec % 9 + 1; }

// Removes candidate d: flag and count together. Returns false if d was already gone.
inline bool removeCandidate(Cell& cell, int d) {
    if (cell.a[d] != 0) return false;
    cell.a[d] = 1;
    ++cell.b[0];
    return true;
}

// Removes candidate d and marks the cell changed (b1 := 1), the usual technique removal.
inline bool eliminate(Cell& cell, int d) {
    if (!removeCandidate(cell, d)) return false;
    cell.b[1] = 1;
    return true;
}

// The candidates of a cell as ascending digit characters ("137").
std::string candidateDigits(const Cell& cell);

// Two-character id text ("55").
inline std::string idText(int id) {
    if (id < 10 || id > 99) return std::to_string(id);
    return {static_cast<char>('0' + id / 10), static_cast<char>('0' + id % 10)};
}
// The cell ids of a cell list ("115519" -> 11, 55, 19); an odd tail is ignored.
std::vector<int> cellIds(std::string_view list);

// Text helpers: comparisons ignore trailing blanks, shown texts are trimmed.
std::string trimRight(std::string_view s);
std::string trimmed(std::string_view s);
inline bool blank(std::string_view s) {
    for (char ch : s)
        if (ch != ' ' && ch != '\t') return false;
    return true;
}
bool sameText(std::string_view x, std::string_view y);
void appendDigit(std::string& s, int d);
