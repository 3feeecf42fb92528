#pragma once
// Fixtures for the single-digit techniques: boards built from digit patterns, the
// placements of one digit (the oracle for single-digit eliminations), a solver over
// candidate grids, and running a program under the call protocol.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine.h"

namespace sdtest {

// Builds a board from one 81-character pattern per digit, row by row: 'x' the digit is a
// candidate, '.' it is not, 'P' the digit is placed there. Digits without a pattern keep
// every cell that is not filled. A candidate that sees a placed copy of its digit is
// rejected.
inline void patternBoard(Engine& engine, const std::map<int, std::string>& patterns) {
    engine.construct(std::nullopt);
    CellTable& t = engine.表13;
    for (const auto& [d, p] : patterns) {
        if (p.size() != 81) throw std::invalid_argument("pattern needs 81 characters");
        for (int k = 0; k < 81; ++k)
            if (p[k] == 'P') {
                Cell& cell = t.rec[k];
                if (cell.c0) throw std::invalid_argument("two digits placed in one cell");
                for (int x = 1; x <= 9; ++x) cell.a[x] = 1;
                cell.b[0] = 9;
                cell.c0 = d;
                cell.b[1] = 3;
                cell.d0 = 1;
            }
    }
    for (const auto& [d, p] : patterns)
        for (int k = 0; k < 81; ++k) {
            Cell& cell = t.rec[k];
            if (p[k] == '.' && !cell.c0) {
                removeCandidate(cell, d);
                cell.b[1] = 1;
            }
            if (p[k] == 'x') {
                if (cell.c0) throw std::invalid_argument("candidate on a filled cell");
                for (int id : peersOf(cell.a0))
                    if (t.byId(id).c0 == d) throw std::invalid_argument("candidate sees a placed copy");
            }
        }
    for (Cell& cell : t.rec)
        if (!cell.c0)
            for (int id : peersOf(cell.a0))
                if (int v = t.byId(id).c0) {
                    if (removeCandidate(cell, v)) cell.b[1] = 1;
                }
}

inline void patternBoard(Engine& engine, int d, const std::string& pattern) { patternBoard(engine, {{d, pattern}}); }

// Cells that some placement of d (one per row, column and box, on candidates of d or
// cells holding d) uses; the count of placements goes to *count when given.
inline std::array<bool, 81> usableCells(const CellTable& t, int d, long* count = nullptr) {
    std::array<bool, 81> usable{};
    std::array<int, 9> chosen{};
    long n = 0;
    auto allowed = [&](int r, int c) {
        const Cell& cell = t.rec[9 * r + c];
        return cell.c0 == d || (cell.c0 == 0 && cell.a[d] == 0);
    };
    auto go = [&](auto&& self, int r, int cols, int boxes) -> void {
        if (r == 9) {
            ++n;
            for (int k = 0; k < 9; ++k) usable[9 * k + chosen[k]] = true;
            return;
        }
        for (int c = 0; c < 9; ++c) {
            const int b = 3 * (r / 3) + c / 3;
            if ((cols >> c & 1) || (boxes >> b & 1) || !allowed(r, c)) continue;
            chosen[r] = c;
            self(self, r + 1, cols | 1 << c, boxes | 1 << b);
        }
    };
    go(go, 0, 0, 0);
    if (count) *count = n;
    return usable;
}

// Candidate masks per record (bit d), filled cells as their single value.
inline std::array<int, 81> candidateMasks(const CellTable& t) {
    std::array<int, 81> m{};
    for (int k = 0; k < 81; ++k) {
        const Cell& cell = t.rec[k];
        if (cell.c0)
            m[k] = 1 << cell.c0;
        else
            for (int d = 1; d <= 9; ++d)
                if (cell.a[d] == 0) m[k] |= 1 << d;
    }
    return m;
}

// Whether the candidate grid has a solution; backtracking with the fewest-candidates cell first.
inline bool solvable(std::array<int, 81> m) {
    for (;;) {
        bool changed = false;
        for (int k = 0; k < 81; ++k) {
            if (m[k] == 0) return false;
            if (__builtin_popcount(m[k]) != 1) continue;
            for (int id : peersOf(idOfRecord(k))) {
                int& o = m[recordOf(id)];
                if (o & m[k]) {
                    o &= ~m[k];
                    if (!o) return false;
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }
    int best = -1;
    for (int k = 0; k < 81; ++k)
        if (__builtin_popcount(m[k]) > 1 && (best < 0 || __builtin_popcount(m[k]) < __builtin_popcount(m[best])))
            best = k;
    if (best < 0) return true;
    for (int d = 1; d <= 9; ++d)
        if (m[best] >> d & 1) {
            std::array<int, 81> next = m;
            next[best] = 1 << d;
            if (solvable(next)) return true;
        }
    return false;
}

// One removal a program made.
struct Removal {
    int id, d;
};

inline std::vector<Removal> removals(const CellTable& before, const CellTable& after) {
    std::vector<Removal> out;
    for (int k = 0; k < 81; ++k)
        for (int d = 1; d <= 9; ++d)
            if (before.rec[k].a[d] == 0 && after.rec[k].a[d] == 1) out.push_back({before.rec[k].a0, d});
    return out;
}

// Runs one program the way the step driver does and checks the call protocol. Returns
// the success test.
inline bool runChecked(Engine& engine, const std::string& program) {
    const ProtocolSnapshot before(engine.表13);
    const bool step = runRow(engine, program, false, 0, 0);
    for (const std::string& v : protocolViolations(before, engine.表13)) ADD_FAILURE() << program << ": " << v;
    EXPECT_FALSE(engine.表13.hasFilter()) << program;
    return step;
}

// The non-empty slot texts of one cell field family, as "id:text" in record order.
inline std::vector<std::string> slotCells(const CellTable& t, int n, bool linked = false) {
    std::vector<std::string> out;
    for (const Cell& cell : t.rec) {
        const std::string& s = linked ? cell.e[n] : cell.f[n];
        if (!s.empty()) out.push_back(std::to_string(cell.a0) + ":" + s);
    }
    return out;
}

// A random single-digit pattern with at least one placement: a planted placement, some
// of it placed, plus extra candidates that see no placed cell.
inline std::string randomPattern(std::mt19937& rng, double extra, int placed) {
    std::array<int, 9> col{};
    for (;;) {
        bool ok = true;
        int cols = 0, boxes = 0;
        for (int r = 0; r < 9 && ok; ++r) {
            std::vector<int> free;
            for (int c = 0; c < 9; ++c)
                if (!(cols >> c & 1) && !(boxes >> (3 * (r / 3) + c / 3) & 1)) free.push_back(c);
            if (free.empty()) {
                ok = false;
                break;
            }
            col[r] = free[rng() % free.size()];
            cols |= 1 << col[r];
            boxes |= 1 << (3 * (r / 3) + col[r] / 3);
        }
        if (ok) break;
    }
    std::string p(81, '.');
    std::vector<int> rows{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(rows.begin(), rows.end(), rng);
    for (int r = 0; r < 9; ++r) p[9 * r + col[r]] = 'x';
    for (int k = 0; k < placed; ++k) p[9 * rows[k] + col[rows[k]]] = 'P';
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 81; ++k) {
        if (p[k] != '.' || u(rng) >= extra) continue;
        bool seesPlaced = false;
        for (int id : peersOf(idOfRecord(k))) seesPlaced |= p[recordOf(id)] == 'P';
        if (!seesPlaced) p[k] = 'x';
    }
    return p;
}

}  // namespace sdtest

namespace sdtest {

// Runs a program the way the step driver does (result fields cleared first), checks the
// call protocol, and returns the slot counter it ended with.
inline int runForSlots(Engine& engine, const std::string& program) {
    clearResultFields(engine.表13);
    const RegisteredProgram* p = findProgram(program);
    if (!p) {
        ADD_FAILURE() << program << " is not registered";
        return 0;
    }
    RunContext ctx = engine.context();
    ctx.vc40 = 0;
    const ProtocolSnapshot before(engine.表13);
    p->run(ctx);
    for (const std::string& v : protocolViolations(before, engine.表13)) ADD_FAILURE() << program << ": " << v;
    EXPECT_FALSE(engine.表13.hasFilter()) << program;
    return ctx.vc40;
}

// The ids of the cells whose field (f<n> or e<n>) holds digit d, in record order.
inline std::vector<int> cellsWith(const CellTable& t, int n, int d, bool linked = false) {
    std::vector<int> out;
    for (const Cell& cell : t.rec) {
        const std::string& s = linked ? cell.e[n] : cell.f[n];
        if (s.find(static_cast<char>('0' + d)) != std::string::npos) out.push_back(cell.a0);
    }
    return out;
}

// What one result slot of a line-scan run holds for the digit: the cells that lost it
// (record order), their cause list, and the linked cells.
struct Slot {
    std::vector<int> removed;
    std::string cause;
    std::vector<int> linked;
};

// Checks slots 1 to 9 for digit d against `slots`; the slots after them must be empty.
inline void expectSlots(const CellTable& t, int d, const std::vector<Slot>& slots) {
    for (int n = 1; n <= 9; ++n) {
        const Slot none;
        const Slot& s = n <= static_cast<int>(slots.size()) ? slots[n - 1] : none;
        EXPECT_EQ(cellsWith(t, n, d), s.removed) << "slot " << n;
        EXPECT_EQ(cellsWith(t, n, d, true), s.linked) << "slot " << n;
        for (int id : s.removed) EXPECT_EQ(t.byId(id).d[d], s.cause) << "slot " << n << " cell " << id;
    }
}

// Places v in a cell and removes it from the peers' candidates.
inline void placeDigit(Engine& engine, int id, int v) {
    CellTable& t = engine.表13;
    Cell& cell = t.byId(id);
    for (int x = 1; x <= 9; ++x) cell.a[x] = 1;
    cell.b[0] = 9;
    cell.c0 = v;
    cell.b[1] = 3;
    for (int p : peersOf(id))
        if (removeCandidate(t.byId(p), v)) t.byId(p).b[1] = 1;
}

// Leaves a cell with only these candidates.
inline void keepOnly(Engine& engine, int id, const std::string& digits) {
    Cell& cell = engine.表13.byId(id);
    for (int x = 1; x <= 9; ++x)
        if (digits.find(static_cast<char>('0' + x)) == std::string::npos && removeCandidate(cell, x)) cell.b[1] = 1;
}

}  // namespace sdtest
