// The bivalue universal grave and the two-digit breaker on boards where only the listed
// cells are empty. Each grave board is a grave (every empty cell bivalue, every candidate
// twice in its units) with extra digits added to its surplus cells.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

struct GraveCase {
    std::string name;
    Empties cells;
    std::vector<std::string> expect;
};

void PrintTo(const GraveCase& c, std::ostream* os) { *os << c.name; }

class Grave : public ::testing::TestWithParam<GraveCase> {};

// Slot 1 is written directly, whatever the slot counter says.
TEST_P(Grave, RecordsInSlotOneAndLeavesTheCounter) {
    const GraveCase& c = GetParam();
    Engine engine;
    sparseBoard(engine, c.cells);
    clearResultFields(engine.表13);
    RunContext ctx = engine.context();
    ctx.vc40 = 7;
    findProgram("程序90")->run(ctx);
    EXPECT_EQ(written(engine.表13), c.expect);
    EXPECT_EQ(ctx.vc40, 7);
    EXPECT_TRUE(invariantViolations(engine.表13).empty());
    EXPECT_EQ(engine.表13.order(), Order::Record);
}

const Empties wideGrave = {{25, "23"}, {26, "23"}, {51, "68"}, {52, "68"}, {72, "29"}, {75, "29"}, {81, "68"},
                           {82, "2689"}, {85, "39"}, {86, "23"}, {87, "26"}, {92, "26"}, {97, "26"}};

const char* bug2 = " c7=双值格致死法 异数 BUG+2 c8=Bivalue Universal Grave Type 2";
const char* bug3 = " c7=双值格致死法 异数 BUG+3 c8=Bivalue Universal Grave Type 2";
const char* bug4 = " c7=双值格致死法 同数 BUG+4 c8=Bivalue Universal Grave Type 2";

INSTANTIATE_TEST_SUITE_P(
    Variants, Grave,
    ::testing::Values(
        // One wide cell, 82, whose extras are 2 and 6: it keeps them.
        GraveCase{"WideCellKeepsItsTwoExtras", wideGrave, {std::string("82 f1=89 d8=82 d9=82") + bug2}},
        // The same cell with a fifth candidate: removing its extras leaves three.
        GraveCase{"WideCellOfFiveCandidates", withCandidates(wideGrave, 82, "12689"), {"82 e1=6"}},
        // Trivalue 14 (extra 7) and wide 16 (extras 5, 9) in one row: 16 holds 7 only as
        // a grave digit, so it loses 7.
        GraveCase{"TrivalueAndWideCell",
                  {{13, "58"}, {14, "579"}, {16, "5789"}, {19, "79"}, {23, "58"}, {24, "78"}, {26, "59"}, {29, "79"},
                   {45, "78"}, {48, "78"}, {52, "38"}, {54, "38"}, {62, "38"}, {64, "37"}, {68, "78"}, {84, "59"},
                   {86, "59"}, {95, "78"}, {96, "78"}},
                  {"14 e1=7", std::string("16 f1=7 e1=9 d7=1416") + bug3}},
        // Trivalue 85 (extra 2) and wide 82 (extras 2, 6): 82 = 2 still leaves 85 a grave
        // digit, so 82 keeps 2.
        GraveCase{"WideCellKeepsAnExtraOfItsOwn", withCandidates(wideGrave, 85, "239"), {"82 e1=6", "85 e1=2"}},
        // Four trivalue cells on the extra 7; 77 sees all four.
        GraveCase{"FourCellsOnOneDigit",
                  {{11, "17"}, {13, "17"}, {41, "79"}, {43, "79"}, {72, "57"}, {73, "147"}, {77, "57"}, {79, "147"},
                   {81, "13"}, {82, "57"}, {84, "57"}, {89, "137"}, {91, "39"}, {93, "49"}, {94, "57"}, {97, "57"},
                   {99, "347"}},
                  {"73 e1=7", std::string("77 f1=7 d7=73798999") + bug4, "79 e1=7", "89 e1=7", "99 e1=7"}},
        // Two wide cells are outside the entry condition.
        GraveCase{"TwoWideCells", withCandidates(withCandidates(wideGrave, 85, "3579"), 82, "2689"), {}}),
    ByCaseName());

// Two digits left in a unique rectangle of bivalue cells: more than one completion.
const Empties twoDigits = {{11, "47"}, {12, "47"}, {41, "47"}, {42, "47"}};

TEST(TwoDigitBreaker, HigherDigitLeavesTheFirstCellHoldingIt) {
    Engine engine;
    sparseBoard(engine, twoDigits);
    ASSERT_TRUE(runRow(engine, "程序92", false, 0, 0));
    EXPECT_EQ(written(engine.表13), std::vector<std::string>{"11 f1=7 d7=11124142"});
}

TEST(TwoDigitBreaker, StoredSolutionChoosesTheDigit) {
    for (int value : {4, 7}) {
        Engine engine;
        sparseBoard(engine, twoDigits);
        Grid solution{};
        solution.fill(9);
        solution[recordOf(11)] = solution[recordOf(42)] = value;
        solution[recordOf(12)] = solution[recordOf(41)] = 11 - value;
        engine.storedSolution = solution;
        ASSERT_TRUE(runRow(engine, "程序92", false, 0, 0));
        const int removed = 11 - value;
        EXPECT_EQ(written(engine.表13),
                  std::vector<std::string>{"11 f1=" + std::to_string(removed) + " d" + std::to_string(removed) + "=11124142"})
            << "solution " << value;
    }
}

TEST(TwoDigitBreaker, OnlyWhenTwoDigitsAreLeftInBivalueCells) {
    const std::vector<Empties> boards = {
        {{11, "47"}, {12, "47"}, {41, "147"}, {42, "47"}},  // a trivalue cell
        {{11, "47"}},                                       // one bivalue cell
        {{11, "47"}, {12, "47"}, {41, "17"}, {42, "14"}},   // three digits
    };
    for (const Empties& b : boards) {
        Engine engine;
        sparseBoard(engine, b);
        EXPECT_FALSE(runRow(engine, "程序92", false, 0, 0));
        EXPECT_TRUE(written(engine.表13).empty());
    }
}

// On states of pool puzzles (one solution) the breaker never finds two digits left.
TEST(TwoDigitBreaker, NeverFiresOnAUniquePuzzle) {
    const std::vector<TechniqueRow> rows = basicRowsAndFamily();
    for (const PoolPuzzle& pp : puzzlePool()) {
        Engine e;
        loadBoard(e, pp.puzzle);
        for (int n = 0; n < 400; ++n) {
            if (propagatePending(e.表13) || takeSingle(e.表13)) continue;
            Engine copy = e;
            ASSERT_FALSE(runRow(copy, "程序92", false, 0, 0)) << pp.puzzle;
            if (!techniqueWalk(e, rows).step) break;
        }
    }
}

}  // namespace
