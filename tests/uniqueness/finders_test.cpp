// The uniqueness finders on solving states of real puzzles (checked against the puzzle's
// unique solution) and on sketched boards that isolate one rule.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/solver.h"
#include "tests/uniqueness/uniqueness_support.h"

namespace {

// Runs one uniqueness finder per case on a prepared board and compares everything it wrote with an
// exact list. A case with givens is a real solving state, first proved consistent with the
// puzzle's single solution; a case without givens is a sketch that names its empty cells and
// placed digits. The table functions build the cases, and the INSTANTIATE lines at the end feed
// each table to the same test. In the expected strings a cell id comes first, followed by the
// fields written there, such as f1 for the digits it loses and d1 for the pattern's cells behind
// digit 1.
struct FinderCase {
    std::string name, program;
    std::string givens;  // a real state: the puzzle's givens; empty for a sketch
    std::string state;   // a real state: 81 tokens
    std::vector<std::pair<int, std::string>> empties;  // a sketch: its empty cells
    std::vector<std::pair<int, int>> placed;           // a sketch: digits placed while solving
    std::vector<std::string> expect;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its output instead
// of the raw bytes of the structure.
void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.name; }

// A state of a puzzle with one solution that holds that solution, with no single pending.
void expectRealState(const Engine& e, const std::string& givens, Grid& solution) {
    // The state is checked against a solution computed from the givens, so a mistyped state cannot
    // become its own reference.
    const std::optional<Grid> s = uniqueSolution(gridOf(givens));
    ASSERT_TRUE(s.has_value()) << "the givens need exactly one solution";
    // Handed out through a parameter because the ASSERT macros need a function that returns void.
    solution = *s;
    ASSERT_TRUE(holdsSolution(e.表13, solution));
    // A c0 other than 0 marks a filled cell. An open cell needs two or more candidates, as a
    // single one would be a plain placement due before this technique.
    for (const Cell& c : e.表13.rec) ASSERT_TRUE(c.c0 != 0 || c.candidateCount() >= 2) << c.a0;
    // The search for hidden singles gets a copy, so whatever it writes stays off the board the
    // finder is about to be tested on.
    Engine copy = e;
    EXPECT_EQ(程序13(copy.表13), nullptr) << "a hidden single is pending";
}

class Finders : public ::testing::TestWithParam<FinderCase> {};

// Builds the board, takes the snapshot, runs the finder, then checks. The snapshot has to come
// between building and running, since it is what the protocol check compares the finished board
// with.
TEST_P(Finders, FindExactly) {
    const FinderCase& c = GetParam();
    Engine e;
    Grid solution{};
    // Empty givens choose the sketch branch. A sketch has no known solution, so the solution check
    // at the end is skipped for it.
    const bool real = !c.givens.empty();
    if (real) {
        stateBoard(e, c.givens, c.state);
        expectRealState(e, c.givens, solution);
        // A failed ASSERT in the helper leaves just the helper, so the test has to stop here
        // itself, or it would go on with an unproved board.
        if (HasFatalFailure()) return;
    } else {
        sketchBoard(e, c.empties, c.placed);
    }
    const ProtocolSnapshot snapshot(e.表13);
    runRow(e, c.program, false, 0, 0);
    // Equality over the full list means that an extra mark or a missing one fails, and an empty
    // list demands that the finder writes nothing.
    EXPECT_EQ(written(e.表13), c.expect);
    EXPECT_TRUE(protocolViolations(snapshot, e.表13).empty());
    // Whatever order the finder sorts the cells into while working, they must be back in record
    // order when it returns.
    EXPECT_EQ(e.表13.order(), Order::Record);
    if (real) {
        // No elimination may remove the true digit. The solution is indexed by record number, so
        // the cell id is converted first.
        for (const Cell& cell : e.表13.rec)
            EXPECT_TRUE(cell.c0 != 0 || cell.has(solution[recordOf(cell.a0)])) << "cell " << cell.a0;
    }
}

// Joins the pieces with a space after each. A piece need not be a whole row; the nine rows
// together have to give 81 tokens, a bare digit for a filled cell and brackets around the
// candidates of an open one.
std::string rows(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + " ";
    return s;
}

// Real states used by more than one finder.
const char* oneRoofGivens = ".....6..4.32..7.......2.8....1..4.2..6.....1.9....5...8.....13...6.......9.3.15.6";
// Cells 11, 14 and 34 hold exactly 1 and 5, and 31 holds 1, 5, 6 and 7. If 31 were 1 or 5 the two
// digits could be swapped around the rectangle, so 31 loses both.
const std::string oneRoof = rows({"[15] 8 9 [15] 3 6 2 7 4", "[56] 3 2 [48] [48] 7 [69] [569] 1",
                                  "[1567] [457] [457] [15] 2 9 8 [56] 3", "[57] [57] 1 [689] [689] 4 3 2 [89]",
                                  "4 6 8 2 [79] 3 [79] 1 5", "9 2 3 [78] 1 5 [46] [46] [78]",
                                  "8 [457] [457] [4679] [4679] 2 1 3 [79]", "3 1 6 [79] 5 8 [479] [49] 2",
                                  "2 9 [47] 3 [47] 1 5 8 6"});
// Serves two finders. Cells 41, 46, 56, 58, 61 and 68 form a loop on 4 and 7, where 68 alone has
// an extra 5. Cells 72, 73 and 33 hold 4 and 7 while 32 holds 2, 3 and 7, a rectangle whose last
// corner lacks the 4.
const char* loopGivens = "8...73.....1.........1...9.....9.2.325..1......938...1...8....61..4.67.5..5......";
const std::string loop = rows({"8 [24] 6 9 7 3 [15] [15] [24]", "9 [347] 1 2 [46] 5 [3468] [34] [478]",
                               "5 [237] [47] 1 [46] 8 [346] 9 [27]", "[47] 1 8 5 9 [47] 2 6 3",
                               "2 5 3 6 1 [47] [89] [47] [89]", "[47] 6 9 3 8 2 [45] [457] 1",
                               "3 [47] [47] 8 5 [19] [19] 2 6", "1 9 2 4 3 6 7 8 5", "6 8 5 7 2 [19] [34] [134] [49]"});
const char* graveGivens = "..4.....2.......5..5.461..73..1...4..4...8375.89.........8465.............6..2.3.";
// The first cell is a parameter so that one board gives two cases. With [89], cells 14 and 84 are
// the two with three candidates; with [789], cell 11 becomes a third.
std::string grave(const char* firstCell) {
    return rows({firstCell, "[79] 4 [357] [78] [35] [16] [16] 2", "6 [17] [18] 2 [78] 9 4 5 3",
                 "2 5 3 4 6 1 [89] [89] 7", "3 6 [57] 1 2 [57] [89] 4 [89]", "1 4 2 6 9 8 3 7 5",
                 "[57] 8 9 [57] 3 4 2 [16] [16]", "[79] 3 [17] 8 4 6 5 2 [19]", "[45] 2 [58] [379] 1 [37] [67] [89] [46]",
                 "[48] [19] 6 [79] 5 2 [17] 3 [48]"});
}

// The title goes on the first cell, in id order, that loses digits to the pattern, so it is
// appended to that cell's entry.
const char* ur1 = "c7=唯一矩形 1 标准类型 c8=Unique Rectangle Type 1";

// Two patterns on one board use separate slots. In TwoPatternsTakeSlotsInScanOrder, cells 35 and
// 85 hold 6 and 9, and column 6 has 6 only in 36 and 86, so both lose 9 in slot 1. The second
// rectangle, 41, 42, 92 and 91, then takes slot 2: 91 loses 8 and 9 as f2. In HiddenPair the
// digits 5 and 9 have only 76, 86 and 96 in column 6; the roofs cannot take both, so 96 needs one
// of them and loses 4.
std::vector<FinderCase> uniqueRectangles() {
    // The sketches vary one condition at a time. Corners 11, 14, 24 and 21 lie in two boxes and
    // count; 11, 14, 44 and 41 lie in four and do not. Four corners with no extra digit give
    // nothing to remove. In the last two cases the rectangle is 11, 12, 41 and 42: with 16 and 15
    // in 21 and 22 it is found, and 45 and 52 lose 3, but once those nearer cells hold both 1 and
    // 2 the expected list is empty.
    return {
        {"OneRoofLosesBothDigits", "程序18", oneRoofGivens, oneRoof, {}, {},
         {std::string("31 f1=15 d1=11143431 d5=11143431 ") + ur1}},
        {"TwoPatternsTakeSlotsInScanOrder", "程序18",
         ".12...5.6...17...4......1.2..4......3..9.......561...8..6.2...75.....3....3.4.2..",
         rows({"[479] 1 2 [48] 3 [89] 5 [78] 6", "6 5 8 1 7 2 9 3 4", "[479] 3 [79] [458] [69] [5689] 1 [78] 2",
               "[89] [89] 4 2 5 7 6 1 3", "3 6 1 9 8 4 7 2 5", "2 7 5 6 1 3 4 9 8", "[19] 4 6 3 2 [19] 8 5 7",
               "5 2 [79] [78] [69] [1689] 3 4 [19]", "[1789] [89] 3 [578] 4 [1589] 2 6 [19]"}),
         {},
         {},
         {"36 f1=9 e1=96 d9=35858636 c7=唯一矩形 4 共轭对型 c8=Unique Rectangle Type 4", "86 f1=9 e1=96 d9=35858636",
          std::string("91 f2=89 d8=41429291 d9=41429291 ") + ur1}},
        {"ColumnPassTypeTwoWithoutTypeFour", "程序18",
         "...36.....5...8.2.8...42....16...3....4.9.6..3..5...92...45.7..1.....8....7......",
         rows({"7 [49] 2 3 6 5 [19] [148] [1489]", "[46] 5 [139] [19] 7 8 [19] 2 [13469]",
               "8 [369] [139] [19] 4 2 5 [1367] [13679]", "9 1 6 [278] [28] 4 3 [578] [578]",
               "5 2 4 [78] 9 3 6 [178] [178]", "3 7 8 5 1 6 4 9 2", "2 8 [39] 4 5 [19] 7 [136] [1369]",
               "1 [3469] 5 [269] [23] 7 8 [346] [3469]", "[46] [3469] 7 [1689] [38] [19] 2 [13456] [134569]"}),
         {},
         {},
         {"23 e1=3", "32 f1=3 d3=24343323 c7=唯一矩形 2 区块类型 c8=Unique Rectangle Type 2", "33 e1=3",
          "73 f1=3 d3=24343323"}},
        {"HiddenPair", "程序18", "2.7.....69..5...7.4.81.7..5.82........69.......4728.......1.6........1.86...3...2",
         rows({"2 5 7 [34] 8 [34] 9 1 6", "9 1 3 5 6 2 8 7 4", "4 6 8 1 9 7 3 2 5",
               "[57] 8 2 [346] [45] [1346] [47] [49] [179]", "[57] 3 6 9 [45] [14] 2 8 [17]", "1 9 4 7 2 8 5 6 3",
               "8 [247] [59] [24] 1 [459] 6 3 [79]", "3 [24] [59] [246] 7 [4569] 1 [459] 8",
               "6 [47] 1 8 3 [459] [47] [459] 2"}),
         {},
         {},
         {"76 e1=59", "86 e1=59", "96 f1=4 e1=59 d4=7383867696 c7=唯一矩形 3 隐性数对 c8=Unique Rectangle Type 3"}},
        {"RectangleInTwoBoxes", "程序18", "", "", {{11, "12"}, {14, "12"}, {24, "123"}, {21, "12"}}, {},
         {std::string("24 f1=12 d1=11142421 d2=11142421 ") + ur1}},
        {"RectangleOverFourBoxes", "程序18", "", "", {{11, "12"}, {14, "12"}, {44, "123"}, {41, "12"}}, {}, {}},
        {"RectangleWithoutRoof", "程序18", "", "", {{11, "12"}, {14, "12"}, {24, "12"}, {21, "12"}}, {}, {}},
        {"WalkNotHijacked", "程序18", "", "",
         {{11, "12"}, {12, "12"}, {21, "16"}, {22, "15"}, {41, "123"}, {42, "123"}, {45, "35"}, {52, "36"}},
         {},
         {"41 e1=3", "42 e1=3", "45 f1=3 d3=11124241 c7=唯一矩形 2 区块类型 c8=Unique Rectangle Type 2",
          "52 f1=3 d3=11124241"}},
        {"NearerCellsHijackTheWalk", "程序18", "", "",
         {{11, "12"}, {12, "12"}, {21, "126"}, {22, "125"}, {41, "123"}, {42, "123"}, {45, "35"}, {52, "36"}},
         {},
         {}},
    };
}

// A loop needs two cells in each row, column and box it touches. Cells 11, 14, 24, 27, 37 and 31
// meet this; 11, 14, 44, 47, 77 and 71 pair up in rows and columns but stand one to a box, so
// nothing is expected. A third cell with extras also stops the finder. The last case gives the
// good loop to 程序18, which handles four cells and must leave it alone.
std::vector<FinderCase> uniqueLoops() {
    // SixCellsTwoInEveryHouse yields two results on one loop. The extra 3 of 31 and 37 clears 3
    // from 33 in slot 1; then, as row 3 has 1 only in 31 and 37, both lose 2 in slot 2. The roofs
    // need not share a line: 18 and 26 both carry an extra 6, so 14, 15 and 29, which see both,
    // lose it.
    return {
        {"FourCellsAreTitledAsRectangles", "程序29", oneRoofGivens, oneRoof, {}, {},
         {std::string("31 f1=15 d1=11143431 d5=11143431 ") + ur1}},
        {"SixCellLoopWithOneRoof", "程序29", loopGivens, loop, {}, {},
         {"68 f1=47 d4=414656586861 d7=414656586861 c7=6格唯一环 1 标准类型 c8=Unique Loop Size 6 Type 1"}},
        {"RoofsSharingNoLineGiveTypeTwoAcrossBoxes", "程序29",
         "..3..15.....94..1..6........9..7...2.8.2.3..1..2..57....8....3.7......4.43......9",
         rows({"9 [27] 3 [678] [268] 1 5 [267] 4", "8 [27] 5 9 4 [267] [23] 1 [36]", "1 6 4 [357] [235] [27] 9 [27] 8",
               "[356] 9 1 [68] 7 4 [38] [568] 2", "[56] 8 7 2 [69] 3 4 [569] 1", "[36] 4 2 [168] [1689] 5 7 [689] [36]",
               "2 5 8 4 [16] 9 [16] 3 7", "7 1 9 [368] [2368] [268] [268] 4 5", "4 3 6 [1578] [1258] [278] [128] [28] 9"}),
         {},
         {},
         {"14 f1=6 d6=122226363818 c7=6格唯一环 2 区块类型 c8=Unique Loop Size 6 Type 2", "15 f1=6 d6=122226363818",
          "18 e1=6", "26 e1=6", "29 f1=6 d6=122226363818"}},
        {"SixCellsTwoInEveryHouse", "程序29", "", "",
         {{11, "12"}, {14, "12"}, {24, "12"}, {27, "12"}, {37, "123"}, {31, "123"}, {33, "35"}},
         {},
         {"31 f2=2 e1=3 e2=21 d2=111424273731 c7=6格唯一环 4 共轭对型 c8=Unique Loop Size 6 Type 4",
          "33 f1=3 d3=111424273731 c7=6格唯一环 2 区块类型 c8=Unique Loop Size 6 Type 2",
          "37 f2=2 e1=3 e2=21 d2=111424273731"}},
        {"SixCellsOnePerBoxAreNoDeadlyPattern", "程序29", "", "",
         {{11, "12"}, {14, "12"}, {44, "12"}, {47, "12"}, {77, "123"}, {71, "123"}, {73, "35"}},
         {},
         {}},
        {"ThreeRoofsAreTooMany", "程序29", "", "",
         {{11, "12"}, {14, "12"}, {24, "125"}, {27, "12"}, {37, "123"}, {31, "123"}, {33, "35"}},
         {},
         {}},
        {"RectanglesOnlyUpToFourCells", "程序18", "", "",
         {{11, "12"}, {14, "12"}, {24, "12"}, {27, "12"}, {37, "123"}, {31, "123"}, {33, "35"}},
         {},
         {}},
    };
}

// Here the roof already lacks one of the two pattern digits. In the row pass case 34, 35 and 55
// hold 4 and 6 and 54 holds 1, 4, 7 and 9; a 4 in 54 would complete the swappable rectangle, so 4
// goes. The last two sketches differ in cell 42 alone: 157 loses its 1, while 15 has two
// candidates and is left untouched.
std::vector<FinderCase> incompleteRectangles() {
    return {
        {"IncompleteCornerLosesItsPatternDigitColumnPass", "程序26", loopGivens, loop, {}, {},
         {"32 f1=7 d7=33737232 c7=残缺唯一矩形 1 标准类型 c8=Incompleted UR Type 1"}},
        {"IncompleteCornerLosesItsPatternDigitRowPass", "程序26",
         "8.53....17.....93.2.........81....7.......5.8.3..5...2....3.7.6...81..2...4.9....",
         rows({"8 4 5 3 7 9 2 6 1", "7 1 6 [25] 8 [25] 9 3 4", "2 9 3 [46] [46] 1 8 5 7",
               "5 8 1 [469] 2 [46] [36] 7 [39]", "[469] [67] 2 [1479] [46] 3 5 [149] 8",
               "[469] 3 [79] [1479] 5 8 [16] [14] 2", "[19] [25] 8 [245] 3 [245] 7 [19] 6",
               "[369] [567] [79] 8 1 [567] 4 2 [359]", "[136] [2567] 4 [2567] 9 [2567] [13] 8 [35]"}),
         {},
         {},
         {"54 f1=4 d4=34355554 c7=残缺唯一矩形 1 标准类型 c8=Incompleted UR Type 1"}},
        {"ThirdCornerOnTheFirstFloorsCrossLine", "程序26", "", "", {{11, "12"}, {12, "12"}, {41, "12"}, {42, "157"}},
         {},
         {"42 f1=1 d1=11124142 c7=残缺唯一矩形 1 标准类型 c8=Incompleted UR Type 1"}},
        {"BivalueIncompleteCornerGivesNoTypeOne", "程序26", "", "", {{11, "12"}, {12, "12"}, {41, "12"}, {42, "15"}},
         {},
         {}},
    };
}

// These rectangles include digits placed while solving, which could have been swapped, whereas
// givens are fixed. In the first case 94 is 3 and 95 is 9, with 59 in 14 and 35 in 15: one of the
// two must be 5, so 11 and 24 lose 5. The placed corners appear in the list with c4=1.
std::vector<FinderCase> avoidableRectangles() {
    const char* givens = "..8..7.......68.3..6...1.9521.8.....7.....4....37.9.2...1..23.7.........8....65.4";
    const std::string state = rows({"[359] 2 8 [59] [35] 7 1 4 6", "1 [459] [45] [459] 6 8 7 3 2",
                                    "[34] 6 7 2 [34] 1 8 9 5", "2 1 6 8 [45] [45] 9 7 3", "7 8 9 6 2 3 4 5 1",
                                    "[45] [45] 3 7 1 9 6 2 8", "[459] [459] 1 [45] 8 2 3 6 7", "6 3 [45] 1 7 [45] 2 8 9",
                                    "8 7 2 3 9 6 5 1 4"});
    std::string givenCorners = givens;
    // The same board with both placed corners turned into givens. The two positions were dots, so
    // the string keeps its 81 characters and the solution stays the same, but no rectangle may be
    // reported.
    givenCorners[recordOf(94)] = '3';
    givenCorners[recordOf(95)] = '9';
    // The shared part of two sketches. With 1 in 11 and 3 in 13, cells 41 and 43 could hold the
    // swapped 3 and 1, and both have 2 as their extra, so 47 and 52 lose 2.
    const std::vector<std::pair<int, std::string>> sketch = {{41, "23"}, {43, "12"}, {47, "26"}, {52, "27"}};
    std::vector<std::pair<int, std::string>> blocked = sketch, free = sketch;
    // With 14 in 42, the corners 11 and 12 also find partners in 41 and 42, but the extras 3 and 4
    // differ. Cell 12 is marked as well, and the path of the later pattern starts from 13:
    // 13114143.
    blocked.push_back({42, "14"});
    // With 46 there is no 1 in 42 to swap with, so 12 stays unmarked and the path starts from 11:
    // 11134341.
    free.push_back({42, "46"});
    const std::vector<std::pair<int, int>> placed = {{11, 1}, {12, 2}, {13, 3}};
    return {
        {"PlacedCornersTypeTwo", "程序96", givens, state, {}, {},
         {"11 f1=5 d5=94951514 c7=可规避矩形 2 区块类型 c8=Avoidable Rectangle  Type 2", "14 e1=5", "15 e1=5",
          "24 f1=5 d5=94951514", "94 c4=1", "95 c4=1"}},
        {"GivenCornersMakeNoRectangle", "程序96", givenCorners, state, {}, {}, {}},
        {"NakedPairInTheRoofsBox", "程序96",
         ".....1.3..7..2..6.32....5.9...2.......4..7.8569..4.........84..8..73....5....9.2.",
         rows({"[49] [58] [568] [569] [56789] 1 [27] 3 [247]", "[49] 7 [15] [359] 2 [34] 8 6 [14]",
               "3 2 [168] [68] [678] [46] 5 [147] 9", "[17] [58] [3578] 2 [68] [36] 9 [147] [1347]",
               "2 [13] 4 [139] [19] 7 6 8 5", "6 9 [378] [18] 4 5 [237] [17] [1237]",
               "[17] [136] 2 [156] [156] 8 4 9 [37]", "8 4 9 7 3 2 1 5 6", "5 [16] [37] 4 [16] 9 [37] 2 8"}),
         {},
         {},
         {"45 e1=81", "47 c4=1", "54 f1=1 d1=5747455564 c7=可规避矩形 3 显性数对 c8=Avoidable Rectangle  Type 3",
          "55 e1=81", "57 c4=1", "64 e1=81"}},
        {"RoofOfTheLastHandOverBlocksTheSecondCorner", "程序96", "", "", blocked, placed,
         {"11 c4=1", "12 c4=1", "13 c4=1", "41 e1=2", "43 e1=2",
          "47 f1=2 d2=13114143 c7=可规避矩形 2 区块类型 c8=Avoidable Rectangle  Type 2", "52 f1=2 d2=13114143"}},
        {"UnblockedSecondCorner", "程序96", "", "", free, placed,
         {"11 c4=1", "13 c4=1", "41 e1=2", "43 e1=2",
          "47 f1=2 d2=11134341 c7=可规避矩形 2 区块类型 c8=Avoidable Rectangle  Type 2", "52 f1=2 d2=11134341"}},
    };
}

// Three digits over six cells, or a longer pattern over two lines. In the first case 11, 12, 91,
// 92 and 42 stay within 4, 6 and 7 while 41 has an extra 2, so 41 loses 4 and 7. In
// SixthCellWithAnExtra the extras 5 and 4 of 71 and 72 form a pair with 75, so 73 loses both; row
// 7 also has 1 only in 71 and 72, so these lose 2 in the second slot.
std::vector<FinderCase> extendedRectangles() {
    // The amount removed from a single roof differs by finder. For 程序30, cell 41 with 2589 loses 2
    // and 5 and keeps 8 besides its extra 9. For 程序31, cell 83 with 23679 loses 2, 6 and 7, every
    // pattern digit it has, and keeps 3 and 9. In the ten-cell case the roofs 17 and 57 share the
    // extra 8, so 27 in the same column loses it.
    return {
        {"TrivalueStartBivalueSixthCellGivesTypeOne", "程序23",
         ".......19.3..7.....5....4.....3.18..3....97.4.8..57.2...7.86.41.2.9....5..1......",
         rows({"[467] [467] 8 5 [46] 3 2 1 9", "[149] 3 [49] [14] 7 2 5 6 8", "[126] 5 [26] [16] 9 8 4 3 7",
               "[247] [47] 5 3 [24] 1 8 9 6", "3 1 [26] 8 [26] 9 7 5 4", "[469] 8 [469] [46] 5 7 1 2 3",
               "5 9 7 2 8 6 3 4 1", "8 2 3 9 1 4 6 7 5", "[46] [46] 1 7 3 5 9 8 2"}),
         {},
         {},
         {"41 f1=47 d4=111291924142 d7=111291924142 c7=(六格)拓展矩形 1 标准类型 c8=英文名： XR Size 6 Type 1"}},
        {"SixthCellWithoutExtraIsNoRoof", "程序23", "", "",
         {{11, "123"}, {12, "123"}, {41, "123"}, {42, "123"}, {71, "125"}, {72, "123"}, {73, "456"}, {75, "45"}},
         {},
         {}},
        {"SixthCellWithAnExtra", "程序23", "", "",
         {{11, "123"}, {12, "123"}, {41, "123"}, {42, "123"}, {71, "125"}, {72, "124"}, {73, "456"}, {75, "45"}},
         {},
         {"71 f2=2 e1=54 e2=21 d2=111241427172 c7=(六格)拓展矩形 4 共轭对型 c8=英文名： XR Size 6 Type 4",
          "72 f2=2 e1=54 e2=21 d2=111241427172",
          "73 f1=54 d4=11124142717275 d5=11124142717275 c7=(六格)拓展矩形 3 显性数对 c8=英文名： XR Size 6 Type 3",
          "75 e1=54"}},
        {"BivalueStartTreatsTheOtherFloorDigitAsExtra", "程序24",
         ".1.2.....5....8.31........66.....7.5.381.......96.24..1...4..6...79.6..........2.",
         rows({"8 1 [46] 2 [36] [34] 5 7 9", "5 [79] [46] [47] [69] 8 2 3 1", "2 [79] 3 [57] [159] [1579] 8 4 6",
               "6 2 1 [34] [39] [349] 7 8 5", "4 3 8 1 [57] [57] 6 9 2", "7 5 9 6 8 2 4 1 3",
               "1 8 2 [35] 4 [35] 9 6 7", "3 4 7 9 2 6 1 5 8", "9 6 5 8 [17] [17] 3 2 4"}),
         {},
         {},
         {"32 e1=79", "34 f1=7 d7=55569596353632 c7=(六格)拓展矩形 3 显性数对 c8=英文名： XR Size 6 Type 3",
          "35 f2=5 e1=79 e2=51 d5=555695963536 c7=(六格)拓展矩形 4 共轭对型 c8=英文名： XR Size 6 Type 4",
          "36 f2=5 e1=79 e2=51 d5=555695963536"}},
        {"SegmentWithOneRoof", "程序30",
         "1......9...76.......2...8.7.8....6.......4..2....93.7474....2..9......1....98..5.",
         rows({"1 [35] 4 2 7 8 [35] 9 6", "8 [359] 7 6 4 [159] [135] 2 [15]", "[356] [3569] 2 [135] [135] [159] 8 4 7",
               "4 8 9 7 [15] 2 6 3 [15]", "[35] 7 [135] [15] 6 4 9 8 2", "[256] [1256] [156] 8 9 3 [15] 7 4",
               "7 4 8 [135] [135] [15] 2 6 9", "9 [35] [35] 4 2 6 7 1 8", "[26] [126] [16] 9 8 7 4 5 3"}),
         {},
         {},
         {"36 f1=15 d1=743475357636 d5=743475357636 c7=变体6格拓展矩形 1 标准类型 c8=英文名： XR Size 6 Type 4-1"}},
        {"SegmentTypeOneKeepsTheThirdDigit", "程序30", "", "",
         {{11, "258"}, {12, "25"}, {13, "58"}, {41, "2589"}, {42, "25"}, {43, "58"}},
         {},
         {"41 f1=25 d2=114112421343 d5=114112421343 c7=变体6格拓展矩形 1 标准类型 c8=英文名： XR Size 6 Type 4-1"}},
        {"WholeLineTypeOneRemovesEveryBaseDigit", "程序31",
         "...78.93......3.18....4...28......5.2.......9.9.421....4..3.....8.....4.5...9.3..",
         rows({"4 [1256] [126] 7 8 [256] 9 3 [56]", "[679] [2567] [2679] [2569] [56] 3 4 1 8",
               "[3679] [3567] 8 1 4 [569] [567] [67] 2", "8 [1367] [1367] [369] [67] [679] 2 5 4",
               "2 [367] 4 [356] [567] 8 1 [67] 9", "[67] 9 5 4 2 1 [67] 8 3", "1 4 [267] [256] 3 [2567] 8 9 [567]",
               "[3679] 8 [23679] [256] 1 [2567] [567] 4 [567]", "5 [67] [67] 8 9 4 3 2 1"}),
         {},
         {},
         {"83 f1=267 d2=7383748476867989 d6=7383748476867989 d7=7383748476867989 c7=8格拓展矩形 1 标准类型 "
          "c8=英文名： XR Size 8 Type 1"}},
        {"WholeLineOfFiveCells", "程序31",
         ".3..49....257....4...........4.....76...........9...1.1....6.2..6...34.88...5..7.",
         rows({"7 3 [16] [256] 4 9 [12568] [568] [1256]", "9 2 5 7 [1368] [18] [1368] [368] 4",
               "4 8 [16] [2356] [1236] [15] 7 [356] 9", "[23] [15] 4 [2356] [12368] [158] 9 [3568] 7",
               "6 [15] 9 [235] [1238] 7 [2358] 4 [235]", "[23] 7 8 9 [236] 4 [2356] 1 [2356]",
               "1 4 7 8 9 6 [35] 2 [35]", "5 6 2 1 7 3 4 9 8", "8 9 3 4 5 2 [16] 7 [16]"}),
         {},
         {},
         {"17 e1=8", "27 f1=8 d8=19175957696779779997 c7=10格拓展矩形 2 区块类型 c8=英文名： XR Size 10 Type 2",
          "57 e1=8"}},
    };
}

// Here nearly every open cell has two candidates. In the first case column 4 has 7 in 14, 64, 84
// and 94; taking it from 14 and 84 would leave each digit there twice, so one of these two must be
// 7, and 64 and 94 lose it. In the second the extras are 5 in 51 and 7 in 61; together with 57 in
// 31 they form a pair, and 41 loses 7.
std::vector<FinderCase> bivalueGraves() {
    return {
        {"SameExtraDigitTypeTwo", "程序91", graveGivens, grave("[89] "), {}, {},
         {"14 e1=7", "64 f1=7 d7=1484 c7=双值格致死法 2 区块类型 c8=Bivalue Universal Gyave  Type 2", "84 e1=7",
          "94 f1=7 d7=1484"}},
        {"DifferentExtrasTypeThree", "程序91",
         "9.3.......8...5....2..8413...4.32.5..6....9......16.....8.5..2......1..5......76.",
         rows({"9 4 3 1 2 7 5 8 6", "1 8 6 3 9 5 2 [47] [47]", "[57] 2 [57] 6 8 4 1 3 9", "[78] 1 4 9 3 2 6 5 [78]",
               "[235] 6 [25] [45] 7 8 9 1 [34]", "[578] [37] 9 [45] 1 6 [38] [47] 2", "6 9 8 7 5 3 4 2 1",
               "4 [37] [27] [28] 6 1 [38] 9 5", "[23] 5 1 [28] 4 9 7 6 [38]"}),
         {},
         {},
         {"31 e1=57", "41 f1=7 d7=516131 c7=双值格致死法 3 显性数对 c8=Bivalue Universal Gyave  Type 3", "51 e1=57",
          "61 e1=57"}},
        {"ThreeSurplusCells", "程序91", graveGivens, grave("[789] "), {}, {}, {}},
        // 5 counts as an extra of 11 and 14, yet without it row 1 keeps a single 5: no grave.
        {"ExtrasThatLeaveNoGrave", "程序91", "", "",
         {{11, "125"}, {14, "345"}, {17, "56"}, {22, "57"}, {33, "58"}, {51, "57"}, {71, "58"}, {25, "56"},
          {36, "57"}, {44, "58"}, {64, "56"}},
         {},
         {}},
    };
}

INSTANTIATE_TEST_SUITE_P(UniqueRectangle, Finders, ::testing::ValuesIn(uniqueRectangles()), ByCaseName());
INSTANTIATE_TEST_SUITE_P(UniqueLoop, Finders, ::testing::ValuesIn(uniqueLoops()), ByCaseName());
INSTANTIATE_TEST_SUITE_P(IncompleteRectangle, Finders, ::testing::ValuesIn(incompleteRectangles()), ByCaseName());
INSTANTIATE_TEST_SUITE_P(AvoidableRectangle, Finders, ::testing::ValuesIn(avoidableRectangles()), ByCaseName());
INSTANTIATE_TEST_SUITE_P(ExtendedRectangle, Finders, ::testing::ValuesIn(extendedRectangles()), ByCaseName());
INSTANTIATE_TEST_SUITE_P(BivalueGrave, Finders, ::testing::ValuesIn(bivalueGraves()), ByCaseName());

}  // namespace
