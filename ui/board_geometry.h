#pragma once
// Board geometry and the names of the board's controls, derived from row, column and
// digit alone.

#include <array>
#include <QString>

namespace geo {

inline constexpr int kCell = 72;       // side of a cell
inline constexpr int kCandidate = 24;  // side of a candidate
inline constexpr int kOrigin = 24;     // top and left of cell 11

constexpr int cellTop(int r) { return kOrigin + (r - 1) * kCell; }
constexpr int cellLeft(int c) { return kOrigin + (c - 1) * kCell; }
// Sub-row k (0..2) and sub-column j (1..3) of digit d inside its cell.
constexpr int subRow(int d) { return (d - 1) / 3; }
constexpr int subColumn(int d) { return (d - 1) % 3 + 1; }
// Where the candidate label of digit d sits.
constexpr int candidateTop(int r, int d) { return cellTop(r) + kCandidate * subRow(d); }
constexpr int candidateLeft(int c, int d) { return cellLeft(c) + kCandidate * (subColumn(d) - 1); }
// Where a mouse move puts the candidate frame: j - 1 pixels lower per sub-column.
constexpr int candidateFrameTop(int r, int d) { return candidateTop(r, d) + (subColumn(d) - 1); }
constexpr int candidateFrameLeft(int c, int d) { return candidateLeft(c, d); }

constexpr int cellId(int r, int c) { return 10 * r + c; }

// The nine cells of row r, of column c, and of the box of (r, c) (box rows top down,
// left to right within a box row).
inline std::array<int, 9> rowCells(int r) {
    std::array<int, 9> out{};
    for (int j = 1; j <= 9; ++j) out[j - 1] = cellId(r, j);
    return out;
}
inline std::array<int, 9> columnCells(int c) {
    std::array<int, 9> out{};
    for (int i = 1; i <= 9; ++i) out[i - 1] = cellId(i, c);
    return out;
}
inline std::array<int, 9> boxCells(int r, int c) {
    const int R = (r - 1) / 3, C = (c - 1) / 3;
    std::array<int, 9> out{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) out[(i - 1) * 3 + (j - 1)] = 10 * i + 30 * R + 3 * C + j;
    return out;
}

inline QString cellLabelName(int id) { return QStringLiteral("Label%1").arg(id); }
inline QString candidateLabelName(int id, int d) { return QStringLiteral("Label%1%2").arg(id).arg(d); }
inline QString keyboardCellName(int id) { return QStringLiteral("Text%1").arg(id); }
inline QString buttonName(int n) { return QStringLiteral("Command%1").arg(n); }

}  // namespace geo
