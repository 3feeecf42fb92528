#pragma once
// Helpers of the tests of the second uniqueness family.

#include <string>
#include <vector>

#include "core/engine.h"
#include "data/records.h"
#include "tests/support/uniqueness_fixtures.h"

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

// A small board: the listed cells empty with these candidates, every other cell solved, by
// default with 9 as a given; `placed` and `givens` set other values (placed: d0 = 0).
struct BoardCase {
    std::string name;
    std::string program;
    std::vector<std::pair<int, std::string>> cells;
    std::vector<std::pair<int, int>> placed = {};
    std::vector<std::pair<int, int>> givens = {};
    std::vector<std::string> expect = {};
};

inline void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

inline void buildBoard(Engine& e, const BoardCase& c) { sketchBoard(e, c.cells, c.placed, c.givens); }

// Runs the case's program the way the driver does; returns the table it left.
inline CellTable runBoard(const BoardCase& c) {
    Engine e;
    buildBoard(e, c);
    const ProtocolSnapshot before(e.表13);
    const bool step = runRow(e, c.program, false, 0, 0);
    EXPECT_EQ(step, recordsAStep(c.expect));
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
