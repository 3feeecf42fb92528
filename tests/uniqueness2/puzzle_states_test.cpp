// Each program on solving states of pool puzzles (unique givens, the solution still in the
// candidates, no single pending): exactly what it records, and every removal true.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/solver.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

// One solving position for one program. The puzzle gives the starting grid, the tokens give the
// position reached from it, and expect gives the exact trace the program must leave. The test
// checks these parts against each other before the run, so an inconsistent case fails early
// instead of blaming the program.
struct StateCase {
    std::string name;
    std::string program;
    // The 81 cells row by row, with a dot for a cell that is not a given. This is where givens are
    // told from placed digits, since the tokens show both as a bare digit. In
    // AvoidableConjugatePairs cell 56 is a dot here and 3 in the tokens, so it counts as placed,
    // which the pattern needs.
    std::string puzzle;
    // The same 81 cells in the same order. A bare digit is a filled cell and a bracket group is
    // the candidates of an empty one. In GraveStandard row 3 reads 821379[46][45][456], so 37 is
    // {4,6}, 38 is {4,5} and 39 is {4,5,6}.
    std::string tokens;
    // One line for each cell that is written, in row order. The number after f or e is a slot,
    // with f for digits removed and e for digits only marked. The number after d is a digit,
    // followed by its linked cells as two-figure ids run together. So "32 f1=6 d6=123139" says
    // that slot 1 removes 6 from 32 because of 12, 31 and 39.
    std::vector<std::string> expect;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of StateCase.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class PuzzleStates : public ::testing::TestWithParam<StateCase> {};

// The ASSERT lines up to the run test the case itself and stop at the first failure. The EXPECT
// lines after it test the program and go on, so one run reports a wrong trace and a wrong removal
// together.
TEST_P(PuzzleStates, RecordExactlyAndRemoveOnlyWrongDigits) {
    const StateCase& c = GetParam();
    const Grid givens = gridOf(c.puzzle);
    // This has to come before the next line, which dereferences the solution. With two solutions a
    // uniqueness argument would prove nothing either, as the swapped filling could be a real one.
    ASSERT_EQ(countSolutions(givens), 1);
    const Grid solution = *uniqueSolution(givens);
    Engine state;
    stateBoard(state, c.puzzle, c.tokens);
    // If the tokens had already lost a solution digit, the same check after the run would fail
    // whatever the program did.
    ASSERT_TRUE(holdsSolution(state.表13, solution));
    ASSERT_FALSE(singlePending(state));

    Engine e = state;
    // Taken after the copy and before the run, as protocolViolations compares the table with this
    // earlier state.
    const ProtocolSnapshot before(e.表13);
    // The expected return value is worked out from the expected lines, so a case cannot state one
    // that contradicts its own trace.
    EXPECT_EQ(runRow(e, c.program, false, 0, 0), recordsAStep(c.expect));
    EXPECT_EQ(written(e.表13), c.expect);
    // The trace comparison would accept a wrong removal that had been copied into expect. This
    // check holds the result against the solved grid instead.
    EXPECT_TRUE(holdsSolution(e.表13, solution));
    EXPECT_TRUE(protocolViolations(before, e.表13).empty());
    EXPECT_TRUE(invariantViolations(e.表13).empty());
    EXPECT_FALSE(e.表13.hasFilter());
}

// Two cases use this puzzle, and their tokens differ only in 38, {4,5} or {4,5,6}. In the second,
// 38 has the extra 6 and 39 the extra 4, and at least one of them must be true. If 38 is 6 it is
// not 4, and if 39 is 4 then 38, which sees it, is not 4 either. So 38 loses 4 and, by the same
// reasoning, 39 loses 6.
const char* bugPuzzle = ".9.....81.3.....9.....7....7.3...5.....1.8...2............3.7...8.4.....5........";
const char* bug3Puzzle = "9.......4...3..8.............75.4.........71.....2..9....6..3..49.......2...1....";
// GraveCheckFails changes only two cells of this board: 32 becomes {3,6,8} and 39 becomes {3,7}.
// Taking the extra 6 from 12, 31 and 32 would then leave 6 in row 3 at 35 alone, and a grave needs
// two places.
const char* bug3Board =
    "9[368]527[68]1[36]4[67]1435982[67][367][68]24[68]195[367]1275946[38][38]5498[36][36]712[36][36]8127495851642379"
    "49[36]7[38]52[68]127[36]91[38]54[68]";
// In the type 5-3 state 91 is {2,9}, and 71, 77 and 97 are {2,5,9}. One of those three must be 5,
// or 2 and 9 could be swapped. 79 sees all three and loses 5, but 87 does not see 71 and keeps it.
const char* type5Puzzle = "3.658..........1..7.........2...9......1..4..8.........147...6........3.........8";
const char* type52Puzzle = "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4";
// The rectangle is 67 {4,6}, 63 and 57 {1,4,6}, and 53 {1,4}. Without a 1 in it, 53 = 4 would
// force 6 on 57 and 63 and 4 on 67, and 4 and 6 could be swapped. 52 sees 53, 57 and 63 and loses
// 1, while 42 misses 57 and 54 misses 63.
const char* type52Board =
    "12[678][57]4[578][67]39[38]45[378]6921[78][368][67]9[12378][1278][1378]54[678]9[168]2[148][138][1368][134]757"
    "[168][14][1348]52[146]9[36]53[146][147]9[167][46]82[28]9[18]6[123]4[37]5[37]4[567][67]9[237][357]8[26]1[268]"
    "[1567]3[12578][278][158]9[26]4";
const char* sevensPuzzle = "2....8.5.159...........5.233.8.5......4.9.1......1.8.697.5...........712.4.3....9";
// 程序22 and 程序27 both run on this board. Both take 6 from 83 and 15, 2 from 76 and 7 from 26, and
// 程序27 also takes 6 from 13 and 4 from 29. For 83: if it were 6, 3 would have to go to 82 in row 8
// and to 13 in column 3, leaving 6 for 12, a filling that can be swapped.
const char* sevensBoard =
    "2[36][367]9[3467]8[46]51159[67][23467][23467][46][78][478]48[67]1[67]5923318[67]5[467]29[47]62489[37]1[37]5795"
    "21[34]8[34]697[126]5[26][126]3[48][48]5[36][36]48971284[12]3[27][127]569";

// Two of the less obvious cases. In Rectangle6, 3 has only 12 and 13 in row 1 and only 42 and 43
// in row 4. With 3 on 13 and 42, both 12 and 43 would be 9 and the rectangle could be swapped, so
// 13 and 42 lose 3. In LockedRectangle, if 52 were not 1, columns 2 and 3 would both have their 1
// on the rectangle, beside the two 5s, and 1 and 5 could be swapped. So 52 loses 6, 7 and 8.
INSTANTIATE_TEST_SUITE_P(
    Techniques, PuzzleStates,
    ::testing::Values(
        // One trivalue cell, 39 {4,5,6}: only 4 has three places in its box, row and column.
        StateCase{"GraveStandard", "程序90", bugPuzzle,
                  "697542381435681297821379[46][45][456]71396452895[46]128[46]732[46]875391[46]1[46][29]8357[46][29]38"
                  "[26]4971[56][25]57[49]21683[49]",
                  {"39 f1=56 d5=39 d6=39 c7=双值格致死法 标准类型 c8=Bivalue Universal Grave Type 1"}},
        // Two trivalue cells that see each other, with the extras 6 (38) and 4 (39).
        StateCase{"GraveTwoDigits", "程序90", bugPuzzle,
                  "697542381435681297821379[46][456][456]71396452895[46]128[46]732[46]875391[46]1[46][29]8357[46][29]38"
                  "[26]4971[56][25]57[49]21683[49]",
                  {"38 f1=4 e1=6 d4=3839 c7=双值格致死法 异数 BUG+2 c8=Bivalue Universal Grave Type 2",
                   "39 f1=6 e1=4 d6=3839 c7=双值格致死法 异数 BUG+2 c8=Bivalue Universal Grave Type 2"}},
        // Three trivalue cells 12, 31, 39 all on the extra 6; 32 sees all three.
        StateCase{"GraveSameDigitThree", "程序90", bug3Puzzle, bug3Board,
                  {"12 e1=6", "31 e1=6",
                   "32 f1=6 d6=123139 c7=双值格致死法 同数 BUG+3 c8=Bivalue Universal Grave Type 2", "39 e1=6"}},
        // The same board with stacks 1 and 2 exchanged: 32 (solution 6) sees the second and
        // third surplus cells but not the first, and comes first in cell order; 35 sees all.
        StateCase{"GraveSameDigitTargetSeesAll", "程序90",
                  "...9....43.....8...........5.4..7.........71..2.....9.6.....3.....49.....1.2.....",
                  "27[68]9[368]51[36]4359[67]1482[67]4[68]1[367][68]295[367]5941276[38][38]8[36][36]549712127[36][36]"
                  "84956428513797[38]549[36]2[68]191[38]27[36]54[68]",
                  {"15 e1=6", "34 e1=6",
                   "35 f1=6 d6=153439 c7=双值格致死法 同数 BUG+3 c8=Bivalue Universal Grave Type 2", "39 e1=6"}},
        // 12, 31, 32 share the extra 6, but removing the extras leaves no grave: nothing
        // but the extras shown.
        StateCase{"GraveCheckFails", "程序90", bug3Puzzle,
                  "9[368]527[68]1[36]4[67]1435982[67][367][368]24[68]195[37]1275946[38][38]5498[36][36]712[36][36]8127"
                  "49585164237949[36]7[38]52[68]127[36]91[38]54[68]",
                  {"12 e1=6", "31 e1=6", "32 e1=6"}},
        // Four surplus cells in row 3 with the extras 4, 4, 7, 7: one of them takes its
        // extra, which need not be 4, so 34 (solution 4) keeps it.
        StateCase{"GraveTwoRunsOfExtras", "程序90",
                  "..8.2.....2.3..9...3...82.....1..........5....7....1431..9.24..5...87.9..6.....8.",
                  "958[47]2163[47][47]2[14]3569[17]8[467]3[146][47]982[157][457]89[46]1[47]352[67][46]132[47]58[67]9"
                  "2758691431879324[56][56]542687391369514782",
                  {"31 e1=4", "33 e1=4", "38 e1=7", "39 e1=7"}},
        // Extras 1, 1, 7, 7 in the same layout: 32 (solution 1) keeps 1.
        StateCase{"GraveTwoRunsOfExtrasAgain", "程序90",
                  "...34.....358.6.2.........8..85....44....3...9.....5.......8..71.....2...26..5.1.",
                  "28[19]34[17][79]567358964216[14][149][127]5[127][79]383[67]85[26][27]19445[17]9[16]38[67]29[167]2"
                  "[17]845[67]3593[12][12]86471[47][47]639285826475319",
                  {"33 e1=1", "34 e1=1", "36 e1=7", "62 e1=7"}},
        // A = 71 {2,9}, R = 77 and C = 91 {2,5,9}, D = 97 {2,9}: 98 sees R and C.
        StateCase{"Rectangle5Sub1", "程序21", type5Puzzle,
                  "396581[27][247][247]482[369][679][367]1[57][3569]751[2349][269][2346]8[249][2369]12[37]849[367][57]"
                  "[3567][569][367][359]1[2567][2356]48[235679]84[3579][26][267][23567][235679][12579][1235679][29]14738"
                  "[259]6[259][569][67]8[269][12569][2456][2579]3[12479][259][36][3579][24][1256][2456][29][14579]8",
                  {"77 e1=5", "91 e1=5", "98 f1=5 d5=71779197 c7=唯一矩形 类型 5-1"}},
        StateCase{"Rectangle5Sub3", "程序21", type5Puzzle,
                  "396581[27][247][47]482[39][679][67]1[59][3569]751[23469][269][234]8[249][23469]12[35]849[367][57]"
                  "[3567][569][367][357]1[257][356]48[23569]84[79][36][257][357][23679][1279][1359][259]14738[259]6[25]"
                  "[2569][67]8[2469][1259][246][2579]3[147][29][37][3579][2469][12569][26][259][1479]8",
                  {"71 e1=5", "77 e1=5", "79 f1=5 d5=91977177 c7=唯一矩形 类型 5-3", "97 e1=5"}},
        StateCase{"Rectangle5Sub2", "程序21", type52Puzzle, type52Board,
                  {"52 f1=1 d1=67635753 c7=唯一矩形 类型 5-2", "53 e1=1", "57 e1=1", "63 e1=1"}},
        // The same rectangle seen from its three z corners, without a title.
        StateCase{"ThreeZCorners", "程序59", type52Puzzle, type52Board,
                  {"52 f1=1 d1=67635753", "53 e1=1", "57 e1=1", "63 e1=1"}},
        StateCase{"Rectangle6", "程序22",
                  "4..6..5..8..1.............3......62.7...3........2..1....8..4...2......5.1.......",
                  "4[39][379]6[789]25[89]18[579]61[57]324[79]2[579]1[4579][45789][478][78]631[3489][39][4579][4589][578]"
                  "62[4789]762[49]31[89]5[489]5[48][489][479]2631[4789]6[57][57]81943292[478]36[47]1[78]531[458]2[57]"
                  "[457][789][789]6",
                  {"12 e1=9", "13 f1=3 e1=9 d3=12134243 c7=唯一矩形 类型 6 二链列型", "42 f1=3 e1=9 d3=12134243",
                   "43 e1=9"}},
        // Four type-7 rectangles, one slot each, in the order of their bivalue corners.
        StateCase{"Rectangle7", "程序22", sevensPuzzle, sevensBoard,
                  {"12 e1=6", "13 e1=6", "15 f2=6 e2=6 d6=27251715 c7=唯一矩形 类型 7 隐性类型", "17 e2=6",
                   "25 e2=6 e4=7", "26 f4=7 e4=7 d7=95962526 c7=唯一矩形 类型 7 隐性类型", "27 e2=6", "73 e3=2",
                   "76 f3=2 e3=2 d2=93967376 c7=唯一矩形 类型 7 隐性类型", "82 e1=6",
                   "83 f1=6 e1=6 d6=12138283 c7=唯一矩形 类型 7 隐性类型", "93 e3=2", "95 e4=7", "96 e3=2 e4=7"}},
        StateCase{"IncompleteRectangle6Then7", "程序27",
                  "...1..5..2...5....8.........1.4..........8..9.......2.3....2.6.....7.1...7....4..",
                  "[4679][69][347]12[369]5[478][678]2[46][1347]85[36]9[47][16]8[59][159]74[69]23[16][69]124[369]7[368]"
                  "[58][56][45][3456][47]2[36]8[37]19[79][38][89]5[369]1[67]243[458][45]912[78]6[578][59]2[589]6741[58]"
                  "3176385492",
                  {"12 e1=9", "16 f1=9 e1=9 d9=12361632 c7=残缺唯一矩形 类型 6 二链列型", "32 f1=9 e1=9 d9=12361632",
                   "36 e1=9", "45 e2=3", "47 f2=6 e2=3 d6=55475745 c7=残缺唯一矩形 类型 7 隐性类型", "55 e2=3",
                   "57 e2=3"}},
        StateCase{"IncompleteRectangle7", "程序27", sevensPuzzle, sevensBoard,
                  {"12 e1=3", "13 f3=6 e1=3 e3=7 d6=35133315 c7=残缺唯一矩形 类型 7 隐性类型",
                   "15 f2=6 e2=4 e3=7 d6=27152517 c7=残缺唯一矩形 类型 7 隐性类型", "17 e2=4", "25 e2=4 e6=2",
                   "26 f6=7 e6=2 d7=95269625 c7=残缺唯一矩形 类型 7 隐性类型", "27 e2=4", "28 e4=8",
                   "29 f4=4 e4=8 d4=78297928 c7=残缺唯一矩形 类型 7 隐性类型", "33 e3=7", "35 e3=7", "73 e5=1",
                   "76 f5=2 e5=1 d2=93769673 c7=残缺唯一矩形 类型 7 隐性类型", "78 e4=8", "79 e4=8", "82 e1=3",
                   "83 f1=6 e1=3 d6=12831382 c7=残缺唯一矩形 类型 7 隐性类型", "93 e5=1", "95 e6=2", "96 e5=1 e6=2"}},
        // 5 has the four places 62, 63, 92, 93; 1 has no other place in column 3 and one, 52,
        // in column 2.
        StateCase{"LockedRectangle", "程序28",
                  "5..8...........94.1.........93..7.......2...5............51..6..47...3.....2.....",
                  "5[367][2469]8[3469][23469][126][17][2367][3678][23678][268]1[36]594[23678]1[2368][24689]7[3469]"
                  "[23469]5[238][2368][468]93[46]57[12468][128][2468][4678][1678][468][3469]2[13468][14678][13789]5[478]"
                  "[125678][124568][3469][3689][13689][14678][123789][2346789][389][38][89]51[3489][2478]6[24789]247[69]"
                  "[689][689]351[3689][13568][15689]27[34689][48][89][89]",
                  {"52 f1=678 e1=1 d6=6263929352 d7=6263929352 d8=6263929352 c7=死锁唯一矩形 标准类型 c8=Locked UR Type 1",
                   "62 e1=1", "63 e1=1", "92 e1=1", "93 e1=1"}},
        // A = 25 {6,9}, B = 36 (A's box), C = 76 (B's column); D = 71 {6,8,9} sees C and
        // E = 21 {6,8,9} lies in A's row: 8 leaves the rest of column 1.
        StateCase{"TwoDigitLoop", "程序68",
                  ".....21...5....4...3.7......6..3........81...7...........4...352......7.1........",
                  "4[79][67]8521[69]3[689]521[69]34[689]7[689]3174[69]52[689]564937812329[56]817[456][46]718[56]243"
                  "[569][69][689][789][67]41[69]2352453[69]8[69]711[89]3275[69][4689][4689]",
                  {"21 e1=8", "31 f1=8 d8=2536767121", "71 e1=8"}},
        // 7 has two places in row 4 (46, 48) and in column 8 (48, 58); 56 is placed with 3.
        StateCase{"AvoidableConjugatePairs", "程序97",
                  "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6....",
                  "5[349][49][18]76[18]2[34]8[234][2347][19][1349][49][137]56[67]1[367]2[348]5[3489][349][347]9[26]54"
                  "[12][17][36][37]8[17]8[147][67]53[469][479]23[246][247][679][29]85[46]1[16][59][169]3[14]2[467]8[57]4"
                  "[35][36][1578][18][17]2[16]9278[159]6[49][34][134][345]",
                  {"46 e1=7", "48 f1=3 e1=7 d3=46485856", "56 e1=7 c4=1", "58 e1=7"}}),
    ByCaseName());

}  // namespace
