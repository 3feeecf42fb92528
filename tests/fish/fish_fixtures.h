#pragma once
// Fish test fixtures: boards built from single-digit patterns, the placement oracle, and
// helpers to run a fish row and read its result.

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine.h"

namespace fishtest {

// Pattern rows may be written with blanks between the nine-cell rows.
inline std::string squeeze(const std::string& pattern) {
    std::string s;
    for (char ch : pattern)
        if (ch != ' ' && ch != '\n') s += ch;
    if (s.size() != 81) throw std::invalid_argument("pattern needs 81 cells: " + pattern);
    return s;
}

// A board where each listed digit follows its pattern (x candidate, . not a candidate,
// P placed) and every other empty cell keeps every other digit. Rejects a candidate or a
// placement that sees a placement of the same digit.
inline void patternBoard(Engine& engine, const std::map<int, std::string>& patterns) {
    engine.construct(std::nullopt);
    std::map<int, std::string> p;
    for (const auto& [d, text] : patterns) p[d] = squeeze(text);
    CellTable& t = engine.表13;
    for (Cell& c : t.rec) {
        const int k = recordOf(c.a0);
        int placed = 0;
        for (const auto& [d, s] : p)
            if (s[k] == 'P') {
                if (placed) throw std::invalid_argument("two placements in cell " + std::to_string(c.a0));
                placed = d;
            }
        if (placed) {
            for (int d = 1; d <= 9; ++d) c.a[d] = 1;
            c.b[0] = 9;
            c.c0 = placed;
            c.b[1] = 3;
            c.d0 = 1;
            for (const auto& [d, s] : p)
                if (d != placed && s[k] == 'x') throw std::invalid_argument("candidate in a placed cell");
            continue;
        }
        for (const auto& [d, s] : p)
            if (s[k] == '.') removeCandidate(c, d);
        c.b[1] = c.b[0] > 0 ? 1 : 2;
    }
    for (const auto& [d, s] : p)
        for (int k = 0; k < 81; ++k) {
            if (s[k] != 'x' && s[k] != 'P') continue;
            for (int id : peersOf(idOfRecord(k)))
                if (s[recordOf(id)] == 'P')
                    throw std::invalid_argument("cell " + std::to_string(idOfRecord(k)) + " sees a placed " +
                                                std::to_string(d));
        }
}

inline void patternBoard(Engine& engine, int d, const std::string& pattern) { patternBoard(engine, {{d, pattern}}); }

// Every placement of digit d on the board (one cell per row, column and box among its
// candidates and placed cells): the cells that some placement uses, and how many exist.
struct Placements {
    std::bitset<81> used;
    long count = 0;
};

inline Placements placementsOf(const CellTable& t, int d) {
    Placements out;
    std::array<int, 9> chosen{};
    std::function<void(int, int, int)> go = [&](int row, int cols, int boxes) {
        if (row == 9) {
            ++out.count;
            for (int r = 0; r < 9; ++r) out.used.set(r * 9 + chosen[r]);
            return;
        }
        for (int col = 0; col < 9; ++col) {
            const Cell& c = t.rec[row * 9 + col];
            const int box = c.c1 - 1;
            if ((cols >> col & 1) || (boxes >> box & 1)) continue;
            if (!(c.c0 == d || (c.c0 == 0 && c.a[d] == 0))) continue;
            chosen[row] = col;
            go(row + 1, cols | 1 << col, boxes | 1 << box);
        }
    };
    go(0, 0, 0);
    return out;
}

// The flags of digit d before a run, by record.
inline std::bitset<81> candidatesOf(const CellTable& t, int d) {
    std::bitset<81> s;
    for (int k = 0; k < 81; ++k)
        if (t.rec[k].c0 == 0 && t.rec[k].a[d] == 0) s.set(k);
    return s;
}

// Cells (ids) that lost digit d between two states.
inline std::vector<int> removedIds(const std::bitset<81>& before, const CellTable& after, int d) {
    std::vector<int> out;
    for (int k = 0; k < 81; ++k)
        if (before[k] && after.rec[k].a[d] == 1) out.push_back(idOfRecord(k));
    return out;
}

struct FishRow {
    const char* driver;
    int sub, size;
};

// The nineteen fish rows.
inline const std::vector<FishRow>& allFishRows() {
    static const std::vector<FishRow> rows = {
        {"程序73", 76, 3}, {"程序73", 77, 3}, {"程序73", 78, 3}, {"程序74", 76, 4}, {"程序74", 77, 4},
        {"程序74", 78, 4}, {"程序72", 79, 3}, {"程序72", 80, 3}, {"程序72", 81, 3}, {"程序72", 82, 3},
        {"程序72", 83, 3}, {"程序72", 84, 3}, {"程序73", 79, 4}, {"程序73", 80, 4}, {"程序73", 81, 4},
        {"程序73", 82, 4}, {"程序73", 83, 4}, {"程序73", 84, 4}, {"程序73", 85, 4},
    };
    return rows;
}

inline std::string rowName(const FishRow& r) {
    return std::string(r.driver) + "/" + std::to_string(r.sub) + "/" + std::to_string(r.size);
}

// Runs one fish row under the protocol guard; violations become test failures.
inline bool runFish(Engine& e, const FishRow& r) {
    const ProtocolSnapshot before(e.表13);
    const bool step = runRow(e, r.driver, true, r.sub, r.size);
    for (const std::string& v : protocolViolations(before, e.表13)) ADD_FAILURE() << rowName(r) << ": " << v;
    return step;
}

// Ids of the cells whose slot n (f<n>) is not empty, in row order.
inline std::vector<int> slotCells(const CellTable& t, int n) {
    std::vector<int> out;
    for (const Cell& c : t.rec)
        if (!c.f[n].empty()) out.push_back(c.a0);
    return out;
}

// Ids of the cells linking slot n (e<n>), in row order.
inline std::vector<int> linkedCells(const CellTable& t, int n) {
    std::vector<int> out;
    for (const Cell& c : t.rec)
        if (!c.e[n].empty()) out.push_back(c.a0);
    return out;
}

}  // namespace fishtest
