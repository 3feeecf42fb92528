#pragma once
// Boards for the matching-chain tests: a planted solution with every candidate, shaped by
// removing a digit from chosen cells, and a checked run that holds every removal against
// the solution.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "tests/support/fixtures.h"

namespace match_test {

using Removals = std::set<std::pair<int, int>>;  // (cell id, digit)

// A valid full grid, row by row.
inline const char* const kSolution =
    "126594738347628951598137642265879413784312569913465287832746195471953826659281374";

// Runs a row under the call protocol and checks the run: no solution digit removed, no
// value written, counts consistent, every removal recorded in a slot of its cell, table
// left in cell order without a filter. Returns the removals.
inline Removals checkedRun(Engine& e, const std::string& program, const std::string& solution) {
    const CellTable before = e.表13;
    runRow(e, program, false, 0, 0);
    Removals out;
    const CellTable& after = e.表13;
    EXPECT_EQ(after.order(), Order::Record) << program;
    EXPECT_FALSE(after.hasFilter()) << program;
    EXPECT_TRUE(invariantViolations(after).empty()) << program;
    for (int k = 0; k < 81; ++k) {
        const Cell &b = before.rec[k], &a = after.rec[k];
        EXPECT_EQ(a.c0, b.c0);
        for (int d = 1; d <= 9; ++d) {
            EXPECT_FALSE(b.a[d] == 1 && a.a[d] == 0) << "flag reset " << a.a0 << " " << d;
            if (b.a[d] == 0 && a.a[d] == 1) {
                out.insert({a.a0, d});
                EXPECT_NE(d, solution[k] - '0') << program << " removes the solution digit " << d << " from " << a.a0;
                bool recorded = false;
                for (int n = 1; n <= 15; ++n) recorded |= a.f[n].find(static_cast<char>('0' + d)) != std::string::npos;
                EXPECT_TRUE(recorded) << program << " removal not recorded: " << a.a0 << " " << d;
            }
        }
    }
    return out;
}

struct Board {
    Engine e;
    std::string solution;

    explicit Board(const std::string& sol = kSolution) : solution(sol) {
        candidateBoard(e, std::string(81, '.'));
    }
    CellTable& t() { return e.表13; }
    int solutionAt(int id) const { return solution[recordOf(id)] - '0'; }

    // Digit d keeps only the listed places in unit `number` of kind 1 box, 2 row, 3 column.
    void places(int d, int kind, int number, const std::vector<int>& keep) {
        for (int id : unitCells(kind, number)) {
            bool kept = false;
            for (int k : keep) kept |= k == id;
            if (!kept) drop(id, {d});
        }
    }
    // The cell keeps exactly these candidates.
    void cell(int id, const std::string& digits) {
        for (int d = 1; d <= 9; ++d)
            if (digits.find(static_cast<char>('0' + d)) == std::string::npos) drop(id, {d});
    }
    void drop(int id, std::initializer_list<int> digits) {
        for (int d : digits) {
            ASSERT_NE(d, solutionAt(id)) << "fixture removes the solution digit from " << id;
            removeCandidate(t().byId(id), d);
        }
    }

    // Runs a row and checks it against the solution (checkedRun).
    Removals run(const std::string& program) { return checkedRun(e, program, solution); }

    // (cell, digit) pairs recorded in slot n.
    Removals slot(int n) {
        Removals out;
        for (const Cell& c : t().rec)
            for (char ch : c.f[n]) out.insert({c.a0, ch - '0'});
        return out;
    }
    Cell& at(int id) { return t().byId(id); }
};

inline std::string chainText(const std::vector<int>& cells) {
    std::string s;
    for (int id : cells) s += idText(id);
    return s;
}
inline std::string ids(std::initializer_list<int> cells) { return chainText(cells); }

}  // namespace match_test
