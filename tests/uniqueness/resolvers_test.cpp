// The two deadly-pattern resolvers on hand-set hand-overs, without a finder.

#include <gtest/gtest.h>

#include <functional>

#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "tests/support/case_names.h"
#include "tests/uniqueness/uniqueness_support.h"

namespace {

// Feeds 程序007 and 程序008 a DeadlyPattern built by hand and compares the complete record they leave
// on the board. A ResolverCase goes through sparseBoard, then handOver, which turns its pattern
// and roofs into the hand-over and marks the roofs, then one or both resolvers. Both share the
// same pattern, cell table and slot counter vc40, so what 程序007 marks or records is in place when
// 程序008 starts. The last test leaves handOver out and checks only the removed digits and the
// titles 程序008 gives for each caller and pattern size.
struct ResolverCase {
    std::string name;
    int caller;
    std::vector<std::pair<int, std::string>> cells;  // the empty cells
    // Order matters: the expected d strings start with these ids exactly as listed, and handOver
    // reads the floors from the first two entries.
    std::vector<int> pattern;                         // af15; the first two are the floor cells
    std::vector<int> roofs;
    int x, y;
    std::string runs;  // "007", "008" or "both"
    std::vector<std::string> expect;
    // A deduction is written to slot vc40, which then moves on by one: start 1 and end 2 means one
    // deduction, and equal values mean none, except at slot 9, where the counter stays.
    int vc40After;
    int vc40Before = 1;
    // Runs as the last step of handOver, so it can override what was derived there or plant marks
    // and earlier deductions on the board.
    std::function<void(DeadlyPattern&, CellTable&)> tweak = nullptr;
};

void PrintTo(const ResolverCase& c, std::ostream* os) { *os << c.name; }

// The hand-over a finder would make: extras are the roofs' candidates other than x and y.
DeadlyPattern handOver(CellTable& t, const ResolverCase& c) {
    DeadlyPattern p;
    p.vc50 = c.caller;
    p.cv0[1] = c.x;
    p.cv0[2] = c.y;
    for (int id : c.pattern) appendId(p.af15, id);
    auto extra = [&](int d) { return d != c.x && d != c.y; };
    setRoof(p, 1, t.byId(c.roofs[0]), extra);
    // With two roofs the configuration is derived from both by setTwoRoofConfiguration, so both
    // setRoof calls must come first. A single roof has its configuration set directly.
    if (c.roofs.size() == 2) {
        setRoof(p, 2, t.byId(c.roofs[1]), extra);
        setTwoRoofConfiguration(p);
    } else {
        p.cm1 = 1;
        p.cv65 = 7;
    }
    const Cell& f1 = t.byId(c.pattern[0]);
    const Cell& f2 = t.byId(c.pattern[1]);
    setFloorCells(p, f1.c2 == f2.c2 ? 1 : 2, f1, f2);
    // The roofs carry this mark before any resolver runs, which is why they show up in the b5 line
    // even of cases that deduce nothing.
    for (int id : c.roofs) t.byId(id).b[5] = 1;
    if (c.tweak) c.tweak(p, t);
    return p;
}

class Resolvers : public ::testing::TestWithParam<ResolverCase> {};

TEST_P(Resolvers, RecordExactly) {
    const ResolverCase& c = GetParam();
    Engine engine;
    sparseBoard(engine, c.cells);
    RunContext ctx = engine.context();
    ctx.vc40 = c.vc40Before;
    // The board has to be filled first, because handOver reads the roofs' candidates from it and
    // marks cells in it.
    DeadlyPattern p = handOver(engine.表13, c);
    // The naked side goes first. A partner it marks stays marked for 程序008, even if no deduction
    // came of it.
    if (c.runs != "008") 程序007(ctx, p);
    if (c.runs != "007") 程序008(ctx, p);
    EXPECT_EQ(results(engine.表13), c.expect);
    EXPECT_EQ(ctx.vc40, c.vc40After);
    EXPECT_TRUE(invariantViolations(engine.表13).empty());
    // Whatever order a resolver sorts the table into while searching, it must hand it back in
    // record order.
    EXPECT_EQ(engine.表13.order(), Order::Record);
}

const char* ur2 = "c7=唯一矩形 2 区块类型 c8=Unique Rectangle Type 2";
const char* ur3naked2 = "c7=唯一矩形 3 显性数对 c8=Unique Rectangle Type 3";
const char* ur3naked3 = "c7=唯一矩形 3 显性三组 c8=Unique Rectangle Type 3";
const char* ur3naked4 = "c7=唯一矩形 3 显性四组 c8=Unique Rectangle Type 3";
const char* ur3hidden2 = "c7=唯一矩形 3 隐性数对 c8=Unique Rectangle Type 3";
const char* ur3hidden3 = "c7=唯一矩形 3 隐性三组 c8=Unique Rectangle Type 3";
const char* ur3hidden4 = "c7=唯一矩形 3 隐性四组 c8=Unique Rectangle Type 3";
const char* ur4 = "c7=唯一矩形 4 共轭对型 c8=Unique Rectangle Type 4";

// The title belongs to one cell per deduction, the first in record order that loses a candidate,
// so only that expected line is wrapped.
std::string with(const std::string& line, const char* title) { return line + " " + title; }

// Roofs 11 and 14 on row 1 in different boxes, y = 2 only in the roofs, x = 1 in one cell.
const std::vector<std::pair<int, std::string>> hiddenTripleBoard = {
    {11, "127"}, {14, "128"}, {16, "156"}, {17, "59"}};

std::vector<ResolverCase> cases() {
    std::vector<ResolverCase> v;
    // Naked side, type 2.
    v.push_back({"Type2FourCellsBoxCellOnTheLineKeepsZ", 18,
                 {{11, "125"}, {12, "125"}, {13, "35"}, {15, "56"}, {22, "57"}, {47, "58"}},
                 {41, 42, 11, 12}, {11, 12}, 1, 2, "007",
                 {"11 e1=5", "12 e1=5", with("15 f1=5 d5=41421112", ur2), "22 f1=5 d5=41421112", "b5: 11 12"}, 2});
    // Same board as the case before, with caller 29 and two more pattern cells. Now 13, which
    // shares both row 1 and box 1 with the roofs, loses 5 too and takes the title from 15.
    v.push_back({"Type2SixCellsBoxCellOnTheLineLosesZ", 29,
                 {{11, "125"}, {12, "125"}, {13, "35"}, {15, "56"}, {22, "57"}, {47, "58"}},
                 {41, 42, 11, 12, 71, 72}, {11, 12}, 1, 2, "007",
                 {"11 e1=5", "12 e1=5",
                  "13 f1=5 d5=414211127172 c7=6格唯一环 2 区块类型 c8=Unique Loop Size 6 Type 2",
                  "15 f1=5 d5=414211127172", "22 f1=5 d5=414211127172", "b5: 11 12"},
                 2});
    // 13 sees both roofs along row 1. 22 sees only 11, through box 1, so its 5 stays.
    v.push_back({"Type2RoofsInTwoBoxesTakeTheLineOnly", 18, {{11, "125"}, {14, "125"}, {13, "35"}, {22, "57"}},
                 {41, 44, 11, 14}, {11, 14}, 1, 2, "007",
                 {"11 e1=5", with("13 f1=5 d5=41441114", ur2), "14 e1=5", "b5: 11 14"}, 2});
    // The counter starts at 3 rather than 1 to show that a failed search leaves it where it was.
    v.push_back({"Type2NoTargetHoldsZ", 18, {{11, "125"}, {12, "125"}, {15, "36"}, {22, "37"}}, {41, 42, 11, 12},
                 {11, 12}, 1, 2, "007", {"b5: 11 12"}, 3, 3});
    // The roofs share no line or box, so only cells seeing both qualify: 15 through row 1 and box
    // 2, 22 through row 2 and box 1. 17 and 33 see 11 alone and keep 5.
    v.push_back({"Type2AcrossBoxes", 29,
                 {{11, "125"}, {24, "125"}, {15, "57"}, {22, "58"}, {17, "59"}, {33, "56"}},
                 {41, 44, 11, 24, 71, 74}, {11, 24}, 1, 2, "both",
                 {"11 e1=5", "15 f1=5 d5=414411247174 c7=6格唯一环 2 区块类型 c8=Unique Loop Size 6 Type 2",
                  "22 f1=5 d5=414411247174", "24 e1=5", "b5: 11 24"},
                 2});
    // Naked side, type 3.
    v.push_back({"ExtrasOfThreeDigitsMakeNoPair", 18,
                 {{11, "1235"}, {12, "1237"}, {13, "35"}, {15, "37"}, {16, "57"}, {17, "3579"}}, {41, 42, 11, 12},
                 {11, 12}, 1, 2, "007", {"b5: 11 12"}, 1});
    // Roof 12 adds only 5, but the extras of both roofs together are still 3 and 5, so 15
    // completes the pair. 13 then loses 3, and 16 loses 3 and 5.
    v.push_back({"TwoExtrasAndOneOfThemMakeThePair", 18,
                 {{11, "1235"}, {12, "125"}, {13, "36"}, {15, "35"}, {16, "357"}}, {41, 42, 11, 12}, {11, 12}, 1, 2,
                 "007",
                 {"11 e1=35", "12 e1=35", with("13 f1=3 d3=4142111215", ur3naked2), "15 e1=35",
                  "16 f1=35 d3=4142111215 d5=4142111215", "b5: 11 12 15"},
                 2});
    // The extras are 6 from roof 11 and 4 from roof 12. 14 is passed over as first partner because
    // it holds 1. 15 brings 6 and 8, and 13 closes the triple with 4 and 8, hence the ids 15 then
    // 13 at the end of the d strings.
    v.push_back({"FirstPartnerHoldsRoofOnesExtraAndNoPatternDigit", 18,
                 {{11, "126"}, {12, "124"}, {13, "48"}, {14, "16"}, {15, "68"}, {16, "4789"}}, {41, 42, 11, 12},
                 {11, 12}, 1, 2, "007",
                 {"11 e1=64", "12 e1=64", "13 e1=48", with("14 f1=6 d6=414211121513", ur3naked3), "15 e1=68",
                  "16 f1=48 d4=414211121513 d8=414211121513", "b5: 11 12 13 15"},
                 2});
    // No cell of row 1 is exactly 3 and 5, so the search falls back to box 1 and finds 23. 15 lies
    // outside that box and keeps both digits.
    v.push_back({"BoxPairOnlyWhenTheLineHasNone", 18,
                 {{11, "1235"}, {12, "1235"}, {13, "358"}, {15, "357"}, {23, "35"}, {31, "356"}}, {41, 42, 11, 12},
                 {11, 12}, 1, 2, "007",
                 {"11 e1=35", "12 e1=35", with("13 f1=35 d3=4142111223 d5=4142111223", ur3naked2), "23 e1=35",
                  "31 f1=35 d3=4142111223 d5=4142111223", "b5: 11 12 23"},
                 2});
    // With 16 added, row 1 has its own pair. 23 is then not used, and 31, which only the box pair
    // would reach, stays untouched.
    v.push_back({"LinePairComesBeforeTheBoxPair", 18,
                 {{11, "1235"}, {12, "1235"}, {13, "358"}, {15, "357"}, {16, "35"}, {23, "35"}, {31, "356"}},
                 {41, 42, 11, 12}, {11, 12}, 1, 2, "007",
                 {"11 e1=35", "12 e1=35", with("13 f1=35 d3=4142111216 d5=4142111216", ur3naked2),
                  "15 f1=35 d3=4142111216 d5=4142111216", "16 e1=35", "b5: 11 12 16"},
                 2});
    // The triple is 15 and 16 on 3, 4 and 7. 13 and 14 must carry no leftover mark from the
    // attempt that failed, or they would not lose 3 and 4 here.
    v.push_back({"FailedQuadAttemptLeavesItsCellsAsTargets", 18,
                 {{11, "123"}, {12, "124"}, {13, "35"}, {14, "456"}, {15, "37"}, {16, "47"}, {17, "3478"}},
                 {41, 42, 11, 12}, {11, 12}, 1, 2, "007",
                 {"11 e1=34", "12 e1=34", with("13 f1=3 d3=414211121516", ur3naked3), "14 f1=4 d4=414211121516",
                  "15 e1=37", "16 e1=47", "17 f1=347 d3=414211121516 d4=414211121516 d7=414211121516",
                  "b5: 11 12 15 16"},
                 2});
    // The roofs count as one cell holding 3 or 4. With 13, 14 and 15 that makes four cells for 3,
    // 4, 5 and 6, so 16 is left with 7.
    v.push_back({"NakedQuad", 18,
                 {{11, "123"}, {12, "124"}, {13, "35"}, {14, "56"}, {15, "46"}, {16, "34567"}}, {41, 42, 11, 12},
                 {11, 12}, 1, 2, "007",
                 {"11 e1=34", "12 e1=34", "13 e1=35", "14 e1=56", "15 e1=46",
                  with("16 f1=3456 d3=41421112131415 d4=41421112131415 d5=41421112131415 d6=41421112131415",
                       ur3naked4),
                  "b5: 11 12 13 14 15"},
                 2});
    // 15 is marked before targets are looked for, and the mark remains although 16 holds neither 3
    // nor 5.
    v.push_back({"PartnerKeepsItsMarkWhenNoTargetHoldsADigit", 18, {{11, "1235"}, {12, "1235"}, {15, "35"}, {16, "78"}},
                 {41, 42, 11, 12}, {11, 12}, 1, 2, "007", {"b5: 11 12 15"}, 1});
    // These roofs would otherwise remove 5 from 15; cm1 at 0 must stop both resolvers.
    v.push_back({"ConfigurationZeroResolvesNothing", 91, {{11, "125"}, {12, "125"}, {15, "56"}}, {11, 12}, {11, 12},
                 1, 2, "both", {"b5: 11 12"}, 1, 1, [](DeadlyPattern& p, CellTable&) { p.cm1 = 0; }});
    // Hidden side, type 3 and type 4.
    v.push_back({"HiddenTripleThenTypeFourInTheNextSlot", 18, hiddenTripleBoard, {41, 44, 11, 14}, {11, 14}, 1, 2,
                 "both",
                 {with("11 f2=1 e1=12 e2=12 d1=41441114", ur4), "14 f2=1 e1=12 e2=12 d1=41441114",
                  with("16 f1=6 e1=15 d6=414411141617", ur3hidden3), "17 f1=9 e1=5 d9=414411141617", "b5: 11 14"},
                 3});
    // 16 still holds 1 and 2 after the pair, so neither digit is confined to the roofs and no type
    // 4 follows, even though 16 is marked.
    v.push_back({"HiddenPairPartnerStillCountsForTypeFour", 18, {{11, "127"}, {14, "128"}, {16, "1259"}},
                 {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {"11 e1=12", "14 e1=12", with("16 f1=59 e1=12 d5=4144111416 d9=4144111416", ur3hidden2),
                  "b5: 11 14 16"},
                 2});
    v.push_back({"BivalueCellWithBothPatternDigitsGivesNothing", 18, {{11, "127"}, {14, "128"}, {16, "12"}},
                 {41, 44, 11, 14}, {11, 14}, 1, 2, "both", {"b5: 11 14"}, 1});
    // 3 is the digit shared by 16 and 17, but roof 11 holds it as well. The next case swaps that 3
    // for a 7, and the triple appears.
    v.push_back({"ThirdDigitHeldByARoofMakesNoTriple", 18,
                 {{11, "123"}, {14, "124"}, {16, "135"}, {17, "236"}}, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {"b5: 11 14"}, 1});
    v.push_back({"ThirdDigitOutsideTheRoofsMakesTheTriple", 18,
                 {{11, "127"}, {14, "124"}, {16, "135"}, {17, "236"}}, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {"11 e1=12", "14 e1=12", with("16 f1=5 e1=13 d5=414411141617", ur3hidden3),
                  "17 f1=6 e1=23 d6=414411141617", "b5: 11 14"},
                 2});
    // 1, 2, 6 and 9 lie only in the roofs, 16, 17 and 18, yet nothing may be recorded, because 16
    // arrives marked and holds 1. The mark is planted by hand since 程序007 does not run.
    v.push_back({"MarkedPartnerHoldingAPatternDigitStopsTheHiddenSubset", 30,
                 {{11, "127"}, {14, "128"}, {16, "15"}, {17, "269"}, {18, "69"}}, {41, 44, 11, 14}, {11, 14}, 1, 2,
                 "008", {"b5: 11 14 16"}, 1, 1, [](DeadlyPattern&, CellTable& t) { t.byId(16).b[5] = 1; }});
    // 18 has nothing beyond 3 and 4 to lose, so it appears as part of the quad without a removal.
    v.push_back({"HiddenQuadThenTypeFour", 18,
                 {{11, "127"}, {14, "128"}, {16, "135"}, {17, "346"}, {18, "34"}}, {41, 44, 11, 14}, {11, 14}, 1, 2,
                 "both",
                 {with("11 f2=1 e1=12 e2=12 d1=41441114", ur4), "14 f2=1 e1=12 e2=12 d1=41441114",
                  with("16 f1=5 e1=13 d5=41441114161718", ur3hidden4), "17 f1=6 e1=34 d6=41441114161718",
                  "18 e1=34", "b5: 11 14"},
                 3});
    // Type 4 and its guards: x = 1 lies only in the roofs of row 1.
    const std::vector<std::pair<int, std::string>> typeFourRow = {{11, "127"}, {14, "128"}, {16, "25"}};
    // 1 is confined to the roofs in row 1 while 16 also holds 2, so one roof must be 1 and 2
    // leaves both. The e string names the removed digit first.
    v.push_back({"TypeFour", 18, typeFourRow, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {with("11 f1=2 e1=21 d2=41441114", ur4), "14 f1=2 e1=21 d2=41441114", "b5: 11 14"}, 2});
    // Floors 41 and 42 share box 4, which rules out type 4 for caller 18. TypeFourForSixCells has
    // the same row 1 and gets it under caller 23.
    v.push_back({"TypeFourSkippedWhenFloorsShareABoxInTheRowPass", 18, {{11, "127"}, {12, "128"}, {16, "25"}},
                 {41, 42, 11, 12}, {11, 12}, 1, 2, "both", {"b5: 11 12"}, 1});
    v.push_back({"TypeFourSkippedWhenFloorsShareABoxInTheColumnPass", 18, {{11, "127"}, {21, "128"}, {51, "25"}},
                 {14, 24, 11, 21}, {11, 21}, 1, 2, "both", {"b5: 11 21"}, 1});
    v.push_back({"TypeFourOnAColumn", 18, {{11, "127"}, {41, "128"}, {51, "25"}}, {14, 44, 11, 41}, {11, 41}, 1, 2,
                 "both", {with("11 f1=2 e1=21 d2=14441141", ur4), "41 f1=2 e1=21 d2=14441141", "b5: 11 41"}, 2});
    v.push_back({"TypeFourForSixCells", 23, {{11, "127"}, {12, "128"}, {16, "25"}}, {41, 42, 51, 52, 11, 12},
                 {11, 12}, 1, 2, "both",
                 {"11 f1=2 e1=21 d2=414251521112 c7=(六格)拓展矩形 4 共轭对型 c8=英文名： XR Size 6 Type 4",
                  "12 f1=2 e1=21 d2=414251521112", "b5: 11 12"},
                 2});
    v.push_back({"NoTypeFourForSegmentExtendedRectangles", 30, typeFourRow, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {"b5: 11 14"}, 1});
    v.push_back({"NoTypeFourForAvoidableRectangles", 96, typeFourRow, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {"b5: 11 14"}, 1});
    // Roof 14 lacks 2. Caller 26 gets type 4 only when both roofs hold both digits, as the next
    // case shows.
    v.push_back({"NoTypeFourWhenTheIncompleteCornerLacksAPatternDigit", 26, {{11, "127"}, {14, "18"}, {16, "25"}},
                 {41, 44, 11, 14}, {11, 14}, 1, 2, "both", {"b5: 11 14"}, 1});
    v.push_back({"TypeFourForAnIncompleteRectangleWithBothDigits", 26, typeFourRow, {41, 44, 11, 14}, {11, 14}, 1, 2,
                 "both",
                 {"11 f1=2 e1=21 d2=41441114 c7=残缺唯一矩形 4 共轭对型 c8=Incompleted UR Type 4",
                  "14 f1=2 e1=21 d2=41441114", "b5: 11 14"},
                 2});
    // Hidden side, type 1.
    v.push_back({"TypeOneForWholeLinesRemovesEveryListedDigit", 31, {{11, "24689"}},
                 {41, 42, 43, 44, 45, 11, 12, 13, 14, 15}, {11}, 2, 4, "both",
                 {"11 f1=2468 d2=41424344451112131415 d4=41424344451112131415 d6=41424344451112131415 "
                  "d8=41424344451112131415 c7=10格拓展矩形 1 标准类型 c8=英文名： XR Size 10 Type 1",
                  "b5: 11"},
                 2, 1, [](DeadlyPattern& p, CellTable&) {
                     // For caller 31 the digits to remove come from af[1] to af[cb17], not from x
                     // and y alone: 2, 4, 6 and 8 go and 9 stays. Entry 0 is a filler.
                     p.cb17 = 4;
                     p.af = {0, 2, 4, 6, 8};
                 }});
    v.push_back({"TypeOneForSegmentsKeepsTheThirdDigit", 30, {{11, "2589"}}, {41, 42, 43, 11, 12, 13}, {11}, 2, 5,
                 "both",
                 {"11 f1=25 d2=414243111213 d5=414243111213 c7=变体6格拓展矩形 1 标准类型 "
                  "c8=英文名： XR Size 6 Type 4-1",
                  "b5: 11"},
                 2});
    // Roof 11 has no candidate besides 1 and 2, so the removal falls on 14. It holds only 1 of the
    // two digits, so just that one is recorded.
    v.push_back({"TypeOneTakesRoofTwoWhenRoofOneIsBivalue", 26, {{11, "12"}, {14, "157"}}, {41, 44, 11, 14},
                 {11, 14}, 1, 2, "both",
                 {"14 f1=1 d1=41441114 c7=残缺唯一矩形 1 标准类型 c8=Incompleted UR Type 1", "b5: 11 14"}, 2, 1,
                 [](DeadlyPattern& p, CellTable&) { p.cm1 = 1; }});
    // Slot 9 is the last: later deductions append to it.
    v.push_back({"SlotNineTakesEveryLaterDeduction", 18, hiddenTripleBoard, {41, 44, 11, 14}, {11, 14}, 1, 2, "both",
                 {with("11 f9=1 e9=12 d1=41441114", ur4), "14 f9=1 e9=12 d1=41441114",
                  with("16 f9=36 e9=15 d3=77 d6=414411141617", ur3hidden3), "17 f9=9 e9=5 d9=414411141617",
                  "b5: 11 14"},
                 9, 9, [](DeadlyPattern&, CellTable& t) {
                     // The new 6 must join this 3 to give 36, and the 77 must survive beside the
                     // new d6 entry. Overwriting the slot would lose the earlier deduction.
                     t.byId(16).f[9] = "3";  // an earlier deduction of the run
                     t.byId(16).d[3] = "77";
                 }});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, Resolvers, ::testing::ValuesIn(cases()), ByCaseName());

// The caption row follows the caller id and the pattern size.
TEST(ResolverTitles, ByCallerAndSize) {
    struct Row {
        int caller, cells;
        const char *c7, *c8;
    };
    const Row rows[] = {
        {18, 4, "唯一矩形 1 标准类型", "Unique Rectangle Type 1"},
        {26, 4, "残缺唯一矩形 1 标准类型", "Incompleted UR Type 1"},
        {29, 4, "唯一矩形 1 标准类型", "Unique Rectangle Type 1"},
        {29, 6, "6格唯一环 1 标准类型", "Unique Loop Size 6 Type 1"},
        {29, 8, "8格唯一环 1 标准类型", "Unique Loop Size 8 Type 1"},
        {23, 6, "(六格)拓展矩形 1 标准类型", "英文名： XR Size 6 Type 1"},
        {24, 6, "(六格)拓展矩形 1 标准类型", "英文名： XR Size 6 Type 1"},
        {30, 6, "变体6格拓展矩形 1 标准类型", "英文名： XR Size 6 Type 4-1"},
        {31, 10, "10格拓展矩形 1 标准类型", "英文名： XR Size 10 Type 1"},
        {31, 14, "14格拓展矩形 1 标准类型", "英文名： XR Size 14 Type 1"},
        {96, 4, "可规避矩形 1 标准类型", "Avoidable Rectangle  Type 1"},
        {91, 2, "双值格致死法 1 标准类型", "Bivalue Universal Gyave  Type 1"},
    };
    for (const Row& r : rows) {
        Engine engine;
        sparseBoard(engine, {{55, "1239"}});
        RunContext ctx = engine.context();
        DeadlyPattern p;
        p.vc50 = r.caller;
        p.cm1 = 1;
        p.cv0[1] = 1;
        p.cv0[2] = 2;
        p.cb17 = 2;
        p.af = {0, 1, 2};
        p.cv54 = 55;
        p.cv55 = engine.表13.byId(55).b[0];
        // Only the number of ids counts for the title, so they simply run upward from 11; with ten
        // or more, 20 is among them, which is no cell of the board.
        for (int k = 0; k < r.cells; ++k) appendId(p.af15, 11 + k);
        程序008(ctx, p);
        const Cell& c = engine.表13.byId(55);
        EXPECT_EQ(c.f[1], "12") << r.caller << "/" << r.cells;
        EXPECT_EQ(c.c7, r.c7) << r.caller << "/" << r.cells;
        EXPECT_EQ(c.c8, r.c8) << r.caller << "/" << r.cells;
    }
}

}  // namespace
