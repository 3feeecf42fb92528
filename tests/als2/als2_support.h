#pragma once
// Helpers for the box/line and fixed-shape ALS tests: pencil-mark boards, a run checked
// against a known solution, and the run's results as short texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/engine.h"
#include "tests/support/als_fixtures.h"
#include "tests/support/fixtures.h"

namespace als2_test {

inline const std::vector<std::string>& programs() {
    static const std::vector<std::string> names{"程序39", "程序41", "程序42",  "程序64",  "程序65",  "程序66",
                                                "程序45", "程序024", "程序027", "程序025", "程序023", "程序029"};
    return names;
}

// A board from a pencil-mark grid: 81 tokens, a digit for a filled cell, "[137]" for an
// empty cell's candidates, "." for all nine. Blanks and line breaks between tokens are free.
inline void pencilBoard(Engine& e, const std::string& grid) { candidateBoard(e, grid, false); }

using als_fixtures::boardText;
using als_fixtures::plantedBoard;

// "id:text" for every cell whose field is not blank, in cell order.
template <class Field>
std::string fieldText(const CellTable& t, Field field) {
    std::string s;
    for (const Cell& c : t.rec) {
        const std::string v = field(c);
        if (blank(v)) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(c.a0) + ":" + v;
    }
    return s;
}
inline std::string removed(const CellTable& t, int n) {
    return fieldText(t, [n](const Cell& c) { return c.f[n]; });
}
inline std::string linked(const CellTable& t, int n) {
    return fieldText(t, [n](const Cell& c) { return c.e[n]; });
}
inline std::string causes(const CellTable& t, int d) {
    return fieldText(t, [d](const Cell& c) { return c.d[d]; });
}
inline std::string titles(const CellTable& t) {
    return fieldText(t, [](const Cell& c) { return blank(c.c7) && blank(c.c8) ? std::string() : c.c7 + "|" + c.c8; });
}
// Number of result slots in use.
inline int slots(const CellTable& t) {
    int n = 0;
    for (int k = 1; k <= 15; ++k)
        for (const Cell& c : t.rec)
            if (!blank(c.f[k]) || !blank(c.e[k])) n = k;
    return n;
}

// One run of a program under the driver's protocol, checked: protocol rules, cell order
// and no filter on return, b1 = 1 on every changed cell, nothing but candidates and result
// fields changed, and (when a solution is given) no solution digit removed.
struct Checked {
    bool step = false;
    std::vector<std::string> faults;
};
inline Checked checkedRun(Engine& e, const std::string& program, const Grid* solution = nullptr) {
    CellTable& t = e.表13;
    const std::array<Cell, 81> before = t.rec;
    const std::string start = boardText(t);
    const ProtocolSnapshot snap(t);
    Checked out;
    out.step = runRow(e, program, false, 0, 0);
    for (const std::string& v : protocolViolations(snap, t)) out.faults.push_back(program + " " + v);
    if (t.order() != Order::Record || t.hasFilter()) out.faults.push_back(program + " left an order or a filter");
    for (int k = 0; k < 81; ++k) {
        const Cell& was = before[k];
        const Cell& now = t.rec[k];
        const std::string at = program + " cell " + std::to_string(now.a0) + ": ";
        if (now.a != was.a && now.b[1] != 1) out.faults.push_back(at + "changed without b1 = 1");
        if (solution && now.c0 == 0 && now.a[(*solution)[k]] == 1)
            out.faults.push_back(at + "removed its solution digit " + std::to_string((*solution)[k]) + "\nboard before:\n" +
                                 start + "removed: " + removed(t, 1) + " | " + removed(t, 2) + "\ncauses: " + causes(t, (*solution)[k]) + "\nlinked: " + linked(t, 1) + " | " + linked(t, 2));
        for (int d = 1; d <= 9; ++d)
            if (was.a[d] == 0 && now.a[d] == 1 && blank(now.d[d]))
                out.faults.push_back(at + "no cause list for " + std::to_string(d));
    }
    return out;
}

// A board keeping `solution` (81 digits): the listed cells get their candidates (each set
// holding the cell's solution digit), a peer whose solution digit a listed cell holds
// besides its own stays open with that digit alone, and every other cell is placed.
inline void plantedCells(Engine& e, const std::string& solution, const std::map<int, std::string>& cells) {
    std::array<std::string, 81> sets;
    for (const auto& [id, digits] : cells) {
        const char own = solution[recordOf(id)];
        if (digits.find(own) == std::string::npos) ADD_FAILURE() << id << " lacks its solution digit " << own;
        sets[recordOf(id)] = digits;
    }
    for (const auto& [id, digits] : cells)
        for (int peer : peersOf(id)) {
            const int k = recordOf(peer);
            if (sets[k].empty() && digits.find(solution[k]) != std::string::npos) sets[k] = solution[k];
        }
    std::string tokens;
    for (int k = 0; k < 81; ++k) {
        if (sets[k].empty()) {
            tokens += solution[k];
        } else {
            tokens += '[';
            tokens += sets[k];
            tokens += ']';
        }
        tokens += ' ';
    }
    candidateBoard(e, tokens, false);
}

// Cells breaking the planted rule: an empty cell without its solution digit, or holding a
// digit placed in its row, column or box.
inline std::vector<int> unplanted(const CellTable& t, const std::string& solution) {
    std::vector<int> out;
    for (const Cell& c : t.rec) {
        if (c.c0) continue;
        bool bad = !c.has(solution[recordOf(c.a0)] - '0');
        for (int peer : peersOf(c.a0)) bad |= t.byId(peer).c0 && c.has(t.byId(peer).c0);
        if (bad) out.push_back(c.a0);
    }
    return out;
}

// A fixture: a board that keeps the solution of pool puzzle `puzzle`, given either as a
// pencil-mark grid or as planted cells.
struct Fixture {
    const char* name;
    int puzzle;
    const char* grid = nullptr;
    std::map<int, std::string> cells{};
};

// What a run leaves: the removed and linked digits of each slot, the cause lists by digit,
// the titles. No slot at all means the program must not fire.
struct Expected {
    std::vector<std::string> removed{};
    std::vector<std::string> linked{};
    std::map<int, std::string> causes{};
    std::string titles{};
};

inline Engine fixtureBoard(const Fixture& f) {
    Engine e;
    if (f.grid)
        pencilBoard(e, f.grid);
    else
        plantedCells(e, puzzlePool()[f.puzzle].solution, f.cells);
    return e;
}

// A random variation of a board that keeps solution g: placed cells opened, candidates
// dropped, candidates added where no placed peer holds them.
inline void vary(Engine& e, const Grid& g, std::mt19937& rng) {
    CellTable& t = e.表13;
    std::uniform_real_distribution<double> u(0, 1);
    for (Cell& c : t.rec)
        if (c.c0 && u(rng) < 0.04) {
            c.c0 = 0;
            c.a.fill(1);
            c.a[g[recordOf(c.a0)]] = 0;
            c.b[0] = 8;
            c.b[1] = 2;
        }
    for (Cell& c : t.rec) {
        if (c.c0) continue;
        for (int d = 1; d <= 9; ++d) {
            if (d == g[recordOf(c.a0)]) continue;
            bool placed = false;
            for (int peer : peersOf(c.a0)) placed |= t.byId(peer).c0 == d;
            if (c.a[d] == 0 && u(rng) < 0.15) {
                c.a[d] = 1;
                ++c.b[0];
            } else if (c.a[d] == 1 && !placed && u(rng) < 0.08) {
                c.a[d] = 0;
                --c.b[0];
            }
        }
    }
}

// A random symmetry of the grid: digits relabelled, bands, stacks, the rows of a band and
// the columns of a stack reordered, rows and columns exchanged. A fixture's shape keeps its
// kind under it; which of its cells comes first in cell order may change.
class Symmetry {
public:
    explicit Symmetry(std::mt19937& rng) {
        for (std::array<int, 9>* lines : {&row_, &col_}) {
            std::array<int, 3> bands{0, 1, 2};
            std::shuffle(bands.begin(), bands.end(), rng);
            for (int b = 0; b < 3; ++b) {
                std::array<int, 3> within{0, 1, 2};
                std::shuffle(within.begin(), within.end(), rng);
                for (int j = 0; j < 3; ++j) (*lines)[3 * b + j] = 3 * bands[b] + within[j];
            }
        }
        std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin(), digits.end(), rng);
        for (int d = 1; d <= 9; ++d) digit_[d] = static_cast<char>('0' + digits[d - 1]);
        transpose_ = rng() % 2;
    }

    int record(int k) const {
        const int r = row_[k / 9], c = col_[k % 9];
        return transpose_ ? 9 * c + r : 9 * r + c;
    }
    int id(int cellId) const { return idOfRecord(record(recordOf(cellId))); }
    // Digit characters relabelled; anything else kept.
    std::string digits(const std::string& s) const {
        std::string out = s;
        for (char& ch : out)
            if (ch >= '1' && ch <= '9') ch = digit_[ch - '0'];
        return out;
    }

private:
    std::array<int, 9> row_{}, col_{};
    std::array<char, 10> digit_{};
    bool transpose_ = false;
};

// A fixture's board moved by a symmetry; `solution` receives the moved solution.
inline Engine movedBoard(const Fixture& f, const Symmetry& s, std::string& solution) {
    const std::string& original = puzzlePool()[f.puzzle].solution;
    solution.assign(81, '0');
    for (int k = 0; k < 81; ++k) solution[s.record(k)] = s.digits(std::string(1, original[k]))[0];
    Engine e;
    if (!f.grid) {
        std::map<int, std::string> cells;
        for (const auto& [id, digits] : f.cells) cells[s.id(id)] = s.digits(digits);
        plantedCells(e, solution, cells);
        return e;
    }
    std::array<std::string, 81> tokens;
    const std::string grid = f.grid;
    int k = 0;
    for (size_t p = 0; p < grid.size() && k < 81;) {
        if (grid[p] == ' ' || grid[p] == '\n') {
            ++p;
            continue;
        }
        const size_t end = grid[p] == '[' ? grid.find(']', p) + 1 : p + 1;
        tokens[s.record(k++)] = s.digits(grid.substr(p, end - p));
        p = end;
    }
    std::string moved;
    for (const std::string& t : tokens) moved += t + " ";
    pencilBoard(e, moved);
    return e;
}

// Random variations of a fixture that keep its solution, each run through every program:
// every removal must keep the solution. Catches rules that only the fixture's exact shape
// hides.
inline void expectSoundVariations(const Fixture& f, int rounds = 60) {
    SCOPED_TRACE(std::string("variations of ") + f.name);
    const std::string& solution = puzzlePool()[f.puzzle].solution;
    const Grid g = gridOf(solution);
    const Engine base = fixtureBoard(f);
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(f.name)));
    for (int round = 0; round < rounds; ++round) {
        Engine e = base;
        vary(e, g, rng);
        for (const std::string& program : programs()) {
            Engine copy = e;
            for (const std::string& fault : checkedRun(copy, program, &g).faults) {
                ADD_FAILURE() << fault;
                return;
            }
        }
    }
}

// Runs the program on the fixture (started in column order, which the program must undo)
// and compares everything it wrote; then checks every program on variations of the board.
inline void expectRun(const std::string& program, const Fixture& f, const Expected& x) {
    SCOPED_TRACE(program + " on " + f.name);
    const std::string& solution = puzzlePool()[f.puzzle].solution;
    Engine e = fixtureBoard(f);
    ASSERT_TRUE(unplanted(e.表13, solution).empty()) << "the fixture breaks its solution\n" << boardText(e.表13);
    for (Cell& c : e.表13.rec)
        if (c.c0 == 0) c.b[1] = 2;  // so that b1 = 1 shows a change
    e.表13.setOrder(Order::Column);
    const Grid g = gridOf(solution);
    const Checked r = checkedRun(e, program, &g);
    for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
    const CellTable& t = e.表13;
    EXPECT_EQ(r.step, !x.removed.empty());
    ASSERT_EQ(slots(t), static_cast<int>(x.removed.size())) << boardText(t);
    for (size_t n = 0; n < x.removed.size(); ++n) {
        EXPECT_EQ(removed(t, static_cast<int>(n) + 1), x.removed[n]) << "slot " << n + 1;
        EXPECT_EQ(linked(t, static_cast<int>(n) + 1), x.linked[n]) << "slot " << n + 1;
    }
    for (int d = 1; d <= 9; ++d) {
        const auto it = x.causes.find(d);
        EXPECT_EQ(causes(t, d), it == x.causes.end() ? "" : it->second) << "cause lists of " << d;
    }
    EXPECT_EQ(titles(t), x.titles);
    expectSoundVariations(f);
}

// A fixture and what the program must leave on it.
struct Case {
    Fixture f;
    Expected x;
};

// expectRun for each case in turn.
inline void expectRuns(const std::string& program, std::span<const Case> cases) {
    for (const Case& c : cases) expectRun(program, c.f, c.x);
}

}  // namespace als2_test
