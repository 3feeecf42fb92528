#pragma once
// Helpers of the tests of the second uniqueness family.

#include <string>
#include <vector>

#include "data/records.h"

// The programs of this family, in the order of their rows.
inline const std::vector<std::string>& secondUniquenessPrograms() {
    static const std::vector<std::string> names = {"程序90", "程序21", "程序22", "程序27", "程序28",
                                                   "程序95", "程序97", "程序59", "程序25", "程序33",
                                                   "程序20", "程序68", "程序98", "程序92", "程序61"};
    return names;
}

// Technique rows running the basic techniques and then this family.
inline std::vector<TechniqueRow> basicRowsAndFamily() {
    std::vector<TechniqueRow> rows;
    int order = 4;
    for (const char* name : {"程序14", "程序15", "程序16"}) {
        TechniqueRow row;
        row.序 = order++;
        row.程序名 = name;
        row.关 = 1;
        rows.push_back(row);
    }
    for (const std::string& name : secondUniquenessPrograms()) {
        TechniqueRow row;
        row.序 = order++;
        row.程序名 = name;
        row.关 = 1;
        rows.push_back(row);
    }
    return rows;
}

#include "core/engine.h"
#include "core/placement.h"
#include "tests/support/fixtures.h"
#include "tests/support/solver.h"

// A solving state of a puzzle: `tokens` as for candidateBoard; the filled cells that are
// givens of `puzzle` get d0 = 1, the others are placed digits.
inline void puzzleState(Engine& e, const std::string& puzzle, const std::string& tokens) {
    candidateBoard(e, tokens, false);
    for (int k = 0; k < 81; ++k)
        if (puzzle[k] >= '1' && puzzle[k] <= '9') e.表13.rec[k].d0 = 1;
}

// What a run wrote, one line per cell in cell order: "38 f1=4 e1=6 d4=3839 c7=... c8=... c4=1".
inline std::vector<std::string> written(const CellTable& t) {
    std::vector<std::string> out;
    for (const Cell& c : t.rec) {
        std::string s;
        for (int n = 1; n <= 15; ++n)
            if (!c.f[n].empty()) s += " f" + std::to_string(n) + "=" + c.f[n];
        for (int n = 1; n <= 15; ++n)
            if (!c.e[n].empty()) s += " e" + std::to_string(n) + "=" + c.e[n];
        for (int d = 1; d <= 9; ++d)
            if (!c.d[d].empty()) s += " d" + std::to_string(d) + "=" + c.d[d];
        if (!c.c7.empty()) s += " c7=" + c.c7;
        if (!c.c8.empty()) s += " c8=" + c.c8;
        if (c.c4 != 0) s += " c4=" + std::to_string(c.c4);
        if (!s.empty()) out.push_back(std::to_string(c.a0) + s);
    }
    return out;
}

// A single the driver would take before any technique.
inline bool singlePending(const Engine& state) {
    Engine e = state;
    for (Cell& c : e.表13.rec) c.b[6] = c.b[7] = 0;
    return 程序12(e.表13) || 程序13(e.表13);
}

#include "tests/uniqueness/uniqueness_support.h"

// A small board: the listed cells empty with these candidates, every other cell solved, by
// default with 9 as a given; `placed` and `givens` set other values (placed: d0 = 0).
struct BoardCase {
    std::string name;
    std::string program;
    std::vector<std::pair<int, std::string>> cells;
    std::vector<std::pair<int, int>> placed = {};
    std::vector<std::pair<int, int>> givens = {};
    std::vector<std::string> expect = {};

    bool step() const {
        for (const std::string& line : expect)
            if (line.find(" f") != std::string::npos) return true;
        return false;
    }
};

inline void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

inline void buildBoard(Engine& e, const BoardCase& c) {
    sparseBoard(e, c.cells);
    for (const auto& list : {c.placed, c.givens})
        for (const auto& [id, value] : list) e.表13.byId(id).c0 = value;
    for (const auto& [id, value] : c.placed) e.表13.byId(id).d0 = 0;
}

// Runs the case's program the way the driver does; returns the table it left.
inline CellTable runBoard(const BoardCase& c) {
    Engine e;
    buildBoard(e, c);
    const ProtocolSnapshot before(e.表13);
    const bool step = runRow(e, c.program, false, 0, 0);
    EXPECT_EQ(step, c.step());
    EXPECT_EQ(written(e.表13), c.expect);
    EXPECT_TRUE(protocolViolations(before, e.表13).empty());
    EXPECT_TRUE(invariantViolations(e.表13).empty());
    EXPECT_FALSE(e.表13.hasFilter());
    return e.表13;
}

// Runs a program with a context of its own; returns the slot counter it left.
inline int runWithCounter(Engine& e, const std::string& program) {
    clearResultFields(e.表13);
    RunContext ctx = e.context();
    findProgram(program)->run(ctx);
    return ctx.vc40;
}
