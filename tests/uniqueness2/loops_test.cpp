// The trivalue loop and the two-digit loop with two trivalue cells on small boards.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

class Loops : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Loops, RecordExactly) {
    const CellTable t = runBoard(GetParam());
    EXPECT_EQ(t.order(), Order::Record);
}

// The path 42, 62, 65, 55, 53 on {2,6,9} closes at 52, which would make four cells of box
// 4 share three digits.
const std::vector<std::pair<int, std::string>> trivaluePath = {
    {42, "269"}, {62, "269"}, {65, "269"}, {55, "269"}, {53, "269"}, {52, "2689"}};

std::vector<std::pair<int, std::string>> shortLoops() {
    // A = 11, B = 12, C = 52 {1,2}; for each column k = 3..9, D = 5k and E = 1k {1,2,3}
    // and the target 3k {3,9}: seven deductions.
    std::vector<std::pair<int, std::string>> cells = {{11, "12"}, {12, "12"}, {52, "12"}};
    for (int k = 3; k <= 9; ++k) {
        cells.push_back({10 + k, "123"});
        cells.push_back({50 + k, "123"});
        cells.push_back({30 + k, "39"});
    }
    // A = 71, B = 72, C = 82 {4,5}; columns 4..6 with z = 6: three more.
    for (auto id : {71, 72, 82}) cells.push_back({id, "45"});
    for (int k = 4; k <= 6; ++k) {
        cells.push_back({70 + k, "456"});
        cells.push_back({80 + k, "456"});
        cells.push_back({90 + k, "69"});
    }
    return cells;
}

// Concatenates texts (building them with + trips a false warning of GCC 12).
std::string cat(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s += p;
    return s;
}

std::vector<std::string> shortLoopsRecord() {
    std::vector<std::string> out;
    for (int row : {1, 3, 5})
        for (int k = 3; k <= 9; ++k) {
            const std::string n = std::to_string(k - 2), col = std::to_string(k);
            if (row == 3) out.push_back(cat({"3", col, " f", n, "=3 d3=1112525", col, "1", col}));
            else out.push_back(cat({std::to_string(row), col, " e", n, "=3"}));
        }
    for (const char* line : {"74 e8=6", "84 e8=6", "94 f8=6 d6=7172828474", "95 f9=6 d6=7172828575",
                             "96 f9=6 d6=7172828676"})
        out.push_back(line);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    TrivalueAndTwoDigit, Loops,
    ::testing::Values(
        BoardCase{"TrivalueLoop", "程序20", trivaluePath, {}, {}, {"52 f1=269 d2=4262655553"}},
        // A closing cell of three candidates is never taken.
        BoardCase{"TrivalueLoopThreeCandidateClose", "程序20",
                  {{42, "269"}, {62, "269"}, {65, "269"}, {55, "269"}, {53, "269"}, {52, "268"}}},
        // 11, 14, 44, 47, 77 on {1,2,3} close at 17 {1,2,3,4}, but 17 = 3 leaves a filling
        // with no twin: 17 keeps its digits.
        BoardCase{"TrivalueLoopNotForced", "程序20",
                  {{11, "123"}, {14, "123"}, {44, "123"}, {47, "123"}, {77, "123"}, {17, "1234"}}},
        // A = 11, B = 12, C = 52; D = 55 sees C, E = 15: 3 leaves the rest of column 5.
        BoardCase{"TwoDigitLoopShortPath",
                  "程序68",
                  {{11, "12"}, {12, "12"}, {52, "12"}, {55, "123"}, {15, "123"}, {35, "34"}, {85, "35"}},
                  {},
                  {},
                  {"15 e1=3", "35 f1=3 d3=1112525515", "55 e1=3", "85 f1=3 d3=1112525515"}},
        // D = 56 has no E; the path goes on through D2 = 58 and E2 = 98 to F = 95 and G = 15.
        BoardCase{"TwoDigitLoopLongPath",
                  "程序68",
                  {{11, "12"}, {12, "12"}, {52, "12"}, {56, "124"}, {58, "12"}, {98, "12"}, {95, "123"}, {15, "123"},
                   {35, "34"}},
                  {},
                  {},
                  {"15 e1=3", "35 f1=3 d3=11125258989515", "95 e1=3"}},
        // From the ninth deduction on, slot 9 collects the digits without linked marks.
        BoardCase{"TwoDigitLoopTenDeductions", "程序68", shortLoops(), {}, {}, shortLoopsRecord()}),
    ByCaseName());

TEST(Loops, CountersLeft) {
    struct Case {
        std::vector<std::pair<int, std::string>> cells;
        const char* program;
        int vc40;
    };
    const std::vector<Case> cases = {
        {trivaluePath, "程序20", 2},
        // A long path ends the run without advancing the slot.
        {{{11, "12"}, {12, "12"}, {52, "12"}, {56, "124"}, {58, "12"}, {98, "12"}, {95, "123"}, {15, "123"}, {35, "34"}},
         "程序68",
         1},
        {shortLoops(), "程序68", 9},
    };
    for (const Case& c : cases) {
        Engine e;
        buildBoard(e, BoardCase{"", "", c.cells});
        EXPECT_EQ(runWithCounter(e, c.program), c.vc40) << c.program;
        if (std::string(c.program) == "程序20") {
            for (const Cell& cell : e.表13.rec) EXPECT_EQ(cell.b[5] + cell.b[6] + cell.b[7], 0);
        }
    }
}

}  // namespace
