/*
 * Runs the chain end checks 程序02 to 程序06 and the dispatcher judgeEnd on small candidate boards,
 * and compares what they write into the cell table and the ChainVars. A test fills a board, starts
 * a run with runVars, sets the chain's start and end, and then calls one check directly. The check
 * reads the chain as a string of cell ids and writes removals, link labels and captions to the
 * slot given by vc40. After a recorded deduction cv50 is 1 and vc40 has moved on, up to slot 15,
 * so a test that needs another slot sets vc40 before the check.
 */
#include <gtest/gtest.h>

#include "techniques/chains/chain_end_checks.h"
#include "tests/chains/chain_test_support.h"

using namespace chain_test;
using Removals = std::set<std::pair<int, int>>;

namespace {

// The defaults suit a run without inner cells. The two captions are fixed because the expected
// titles below are built from them.
ChainVars runVars(int id, const std::string& pattern = "1-222222", int links = 0, int innerFrom = 0,
                  int noInner = 1, int offset = 0) {
    ChainVars v;
    // In these tests a run starts with vc40 at 1: the first deduction fills slot 1 and leaves 2,
    // and a check that finds nothing leaves 1.
    v.beginRun(id, pattern, "测试链", "Test Chain ", links, innerFrom, noInner, offset);
    return v;
}

std::string chainOf(std::initializer_list<int> ids) {
    // Ids are two digits, row then column, joined without separators: {11, 14, 18} gives "111418".
    std::string s;
    for (int id : ids) s += idText(id);
    return s;
}

// Describes a chain given by its cell ids, ending on `endDigit`.
void describe(CellTable& t, ChainVars& v, std::initializer_list<int> ids, int startDigit, int endDigit) {
    // ids must not be empty, since its first and last elements are read. Middle cells enter only
    // through the chain text, so a test that needs their labels sets c6 itself.
    const std::string chain = chainOf(ids);
    v.setStart(t.byId(*ids.begin()), startDigit);
    v.beginEnd(t.byId(*(ids.end() - 1)), endDigit, chain);
}

// The result is a sorted set, so the order in which ids are given does not matter.
Removals cellsLosing(std::initializer_list<int> ids, int d) {
    Removals out;
    for (int id : ids) out.insert({id, d});
    return out;
}

}  // namespace

// Which cells the same-digit check examines, by the position of the two ends.
TEST(SameDigitCheck, ExaminesTheCellsThatSeeBothEnds) {
    // Traced for "same band", ends 11 and 25: 22 and 23 share the box of 11 and the row of 25,
    // while 14 and 15 share the row of 11 and the box of 25. With 11 and 13 in one box and one
    // row, 14 to 19 see both ends too, yet only the box loses the digit.
    struct Case {
        const char* name;
        int start, middle, end;
        Removals expect;
    };
    // 16 is solved and the middle chain cell lies among the examined cells: both are spared.
    const Case cases[] = {
        {"one row, two boxes", 11, 14, 18, cellsLosing({12, 13, 15, 17, 19}, 5)},
        {"one box and row: box only", 11, 22, 13, cellsLosing({12, 21, 23, 31, 32, 33}, 5)},
        {"same band", 11, 21, 25, cellsLosing({22, 23, 14, 15}, 5)},
        {"same stack", 11, 41, 52, cellsLosing({12, 22, 32, 51, 61}, 5)},
        {"corners", 11, 15, 55, cellsLosing({51}, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        // Unlisted cells hold all nine digits, and the solved 5 at 16 does not clear 5 from its
        // neighbours, so the expected cells still have a 5 to lose.
        listedBoard(e, {{16, "5"}});
        CellTable& t = e.表13;
        t.byId(c.middle).c6 = "59";
        ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
        describe(t, v, {c.start, c.middle, c.end}, 5, 5);
        程序02(t, v);
        EXPECT_EQ(slotRemovals(t, 1), c.expect);
        EXPECT_EQ(v.cv50, 1);
        EXPECT_EQ(v.vc40, 2);
        // Takes the lowest id of the expected set, so expect must not be empty in this table.
        const Cell& changed = t.byId(c.expect.begin()->first);
        EXPECT_EQ(changed.d[5], chainOf({c.start, c.middle, c.end}));
        EXPECT_EQ(changed.c7, "测试链(双强链 1)");
        EXPECT_EQ(changed.c8, "Test Chain (AIC Type 1)");
        // The pattern is cut to the number of ids plus the offset: 3 - 1 = 2 characters.
        EXPECT_EQ(changed.强弱模式, "11");
        EXPECT_EQ(changed.b[1], 1);
        // Linked candidates: only chain cells with a label.
        EXPECT_EQ(t.byId(c.middle).e[1], "59");
        EXPECT_EQ(t.byId(c.start).e[1], "");
        EXPECT_TRUE(invariantViolations(t).empty());
    }
}

TEST(SameDigitCheck, NothingToRemoveRecordsNothing) {
    Engine e;
    // Every cell of row 1 outside the chain holds only 1 and 9, so there is no 5 to take.
    listedBoard(e, {{12, "[19]"}, {13, "[19]"}, {15, "[19]"}, {16, "[19]"}, {17, "[19]"}, {19, "[19]"}});
    ChainVars v = runVars(32);
    // Starting from 4 shows that the slot counter is left as it was, not reset to 1.
    v.vc40 = 4;
    describe(e.表13, v, {11, 14, 18}, 5, 5);
    程序02(e.表13, v);
    EXPECT_EQ(v.cv50, 0);
    EXPECT_EQ(v.vc40, 4);
    EXPECT_TRUE(slotRemovals(e.表13, 4).empty());
}

// The ends 11 and 15 share row 1, so 11 on 1 can lose the end digit 3, and 15 on 3 could lose the
// start digit 1.
TEST(CrossCheck, EachEndLosesTheOtherEndsDigit) {
    Engine e;
    listedBoard(e, {{11, "[137]"}, {15, "[36]"}});
    ChainVars v = runVars(48, "1-2-111");
    describe(e.表13, v, {11, 13, 14, 15}, 1, 3);
    程序03(e.表13, v);
    EXPECT_EQ(slotRemovals(e.表13, 1), (Removals{{11, 3}}));  // 15 holds no 1
    EXPECT_EQ(e.表13.byId(11).c7, "测试链(不连续环1)");
    EXPECT_EQ(e.表13.byId(11).c8, "Test Chain (DN Loop 1)");
    // Four ids with offset 0 keep the first four characters of the pattern.
    EXPECT_EQ(e.表13.byId(11).强弱模式, "1-2-");
    EXPECT_EQ(v.vc40, 2);
}

// Taking the only candidate would leave an empty cell. Each end is judged by itself, so one can be
// skipped while the other changes.
TEST(CrossCheck, LeavesAnEndWithOneCandidateAlone) {
    struct Case {
        std::string start, end;
        Removals expect;
    };
    const Case cases[] = {
        {"[3]", "[13]", {{15, 1}}},  // the start is left alone, the end still changes
        {"[3]", "[1]", {}},
    };
    for (const Case& c : cases) {
        Engine e;
        listedBoard(e, {{11, c.start}, {15, c.end}});
        ChainVars v = runVars(48);
        describe(e.表13, v, {11, 15}, 1, 3);
        // In the second case nothing is removed, so a 1 left over from an earlier check must turn
        // into 0.
        v.cv50 = 1;  // 03 clears it itself
        程序03(e.表13, v);
        EXPECT_EQ(slotRemovals(e.表13, 1), c.expect);
        EXPECT_EQ(v.cv50, c.expect.empty() ? 0 : 1);
    }
}

// The loop check on one six-cell loop, 11-15-55-58-88-81, whose consecutive cells share
// row 1, column 5, row 5, column 8, row 8 and (closing link) column 1. Link digits af k = k.
TEST(LoopCheck, LinksAndInnerCellsByTechniqueId) {
    const std::set<int> chain = {11, 15, 55, 58, 88, 81};
    // Kind 2 is a row and kind 3 a column: link(2, 1, 2) clears 2 from row 1 around 11 and 15,
    // link(3, 1, 1) is the closing link, 1 in column 1.
    auto link = [&](int kind, int number, int d) { return unitDigit(kind, number, d, chain); };
    // Returns what the cell loses, not what it keeps: keep(15, 1, 2) is 15 losing 3 to 9.
    auto keep = [](int id, int x, int y) {
        Removals out;
        for (int d = 1; d <= 9; ++d)
            if (d != x && d != y) out.insert({id, d});
        return out;
    };
    auto all = [](std::initializer_list<Removals> parts) {
        Removals out;
        for (const Removals& p : parts) out.insert(p.begin(), p.end());
        return out;
    };
    // innerFrom is the 1-based chain position where the inner pass starts, used when noInner is 0:
    // 3 starts at 55, 5 at 88. The pass ends before the last cell 81, and id 52 treats 15 alone
    // and not even the closing link.
    struct Case {
        int id, links, innerFrom, noInner;
        Removals expect;
    };
    const Case cases[] = {
        {32, 1, 0, 1,
         all({link(3, 1, 1), link(2, 1, 2), link(3, 5, 3), link(2, 5, 4), link(3, 8, 5), link(2, 8, 6)})},
        {34, 1, 0, 1, all({link(3, 1, 1), link(3, 5, 1), link(3, 8, 1)})},
        {46, 1, 2, 0, all({link(3, 1, 1), keep(15, 1, 2), keep(55, 2, 3), keep(58, 3, 4), keep(88, 4, 5)})},
        {47, 2, 3, 0, all({link(3, 1, 1), link(2, 1, 2), keep(55, 2, 3), keep(58, 3, 4), keep(88, 4, 5)})},
        {48, 4, 5, 0, all({link(3, 1, 1), link(3, 5, 1), link(2, 5, 2), keep(88, 2, 3)})},
        {51, 0, 0, 1, all({link(3, 1, 1), link(3, 5, 1), link(2, 5, 2), link(3, 8, 3), link(2, 8, 4)})},
        {52, 0, 2, 0, keep(15, 1, 2)},
        {53, 3, 4, 0, all({link(3, 1, 1), link(3, 5, 1), keep(58, 1, 2), keep(88, 2, 3)})},
        {99, 1, 0, 1, link(3, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Engine e;
        listedBoard(e, {});
        CellTable& t = e.表13;
        ChainVars v = runVars(c.id, "1-222222", c.links, c.innerFrom, c.noInner);
        // A different digit at each position lets the expected removals show which entry of af a
        // link or inner cell used.
        for (int k = 1; k <= 9; ++k) v.af[k] = k;
        describe(t, v, {11, 15, 55, 58, 88, 81}, 1, 1);
        程序04(t, v);
        EXPECT_EQ(slotRemovals(t, 1), c.expect);
        EXPECT_EQ(v.cv50, 1);
        EXPECT_EQ(v.vc40, 2);
        const Cell& changed = t.byId(c.expect.begin()->first);
        EXPECT_EQ(changed.c7, "测试链(连续环 1)");
        EXPECT_EQ(changed.c8, "Test Chain (Nice Loop )");
        EXPECT_EQ(changed.强弱模式, "1-2222");
        EXPECT_TRUE(invariantViolations(t).empty());
    }
}

TEST(LoopCheck, InnerCellAfterTheFirstRemovalIsCaptionedEvenIfUntouched) {
    Engine e;
    // 15 and 58 already hold just their two link digits. Between them 55 makes the first removal,
    // so the pass reaches 15 before it and 58 after it; only 58 gets a caption.
    listedBoard(e, {{15, "[12]"}, {58, "[34]"}});
    CellTable& t = e.表13;
    ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
    for (int k = 1; k <= 9; ++k) v.af[k] = k;
    describe(t, v, {11, 15, 55, 58, 88, 81}, 1, 1);
    程序04(t, v);
    EXPECT_EQ(t.byId(15).c7, "");  // visited before anything was removed
    EXPECT_EQ(t.byId(55).f[1], "1456789");
    EXPECT_EQ(t.byId(58).f[1], "");
    EXPECT_EQ(t.byId(58).c7, "测试链(连续环 1)");
    EXPECT_EQ(t.byId(58).强弱模式, "11111");
    // Inner removals carry the chain as cause list too.
    EXPECT_EQ(t.byId(55).d[9], "111555588881");
}

TEST(LoopCheck, MWingLoopWithOnlyTheTwoDigitsRecordsNothing) {
    Engine e;
    // For id 52 the inner cell 15 is the only target, and it already holds nothing but its link
    // digits 1 and 2.
    listedBoard(e, {{15, "[12]"}});
    ChainVars v = runVars(52, "11-222222", 0, 2, 0);
    for (int k = 1; k <= 9; ++k) v.af[k] = k;
    describe(e.表13, v, {11, 15, 55, 58, 88, 81}, 1, 1);
    程序04(e.表13, v);
    EXPECT_EQ(v.cv50, 0);
    EXPECT_EQ(v.vc40, 1);
    EXPECT_TRUE(slotRemovals(e.表13, 1).empty());
}

TEST(LoopCheck, AfterAnExtensionTreatsTheAppendedLinkAndStopsTheInnerPassEarlier) {
    Engine e;
    listedBoard(e, {});
    CellTable& t = e.表13;
    ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
    for (int k = 1; k <= 9; ++k) v.af[k] = k;
    describe(t, v, {11, 15, 55, 58, 88, 81}, 1, 1);
    // Equal vc06 and vc07 are how an extension looks to the loop check, the state 程序06 leaves
    // behind. Setting them here tests that branch without running an extension.
    v.vc07 = v.vc06;  // 81 was appended to the chain ending at 88 on 7
    v.vc75 = 7;
    程序04(t, v);
    const std::set<int> chain = {11, 15, 55, 58, 88, 81};
    Removals expect = unitDigit(3, 1, 1, chain);  // closing link 81-11
    Removals row8 = unitDigit(2, 8, 7, chain);   // appended link 88-81 on the old end digit
    expect.insert(row8.begin(), row8.end());
    // Position 5, the cell 88, is left out: it was the end before 81 was appended, so the inner
    // pass stops one cell earlier.
    for (auto [id, x, y] : {std::tuple{15, 1, 2}, {55, 2, 3}, {58, 3, 4}})  // positions 2..n-2
        for (int d = 1; d <= 9; ++d)
            if (d != x && d != y) expect.insert({id, d});
    EXPECT_EQ(slotRemovals(t, 1), expect);
    EXPECT_EQ(t.byId(55).c7, "测试链(连续环 2)");
    // Six ids - 2 = four ones, followed by the extension mark "-2".
    EXPECT_EQ(t.byId(55).强弱模式, "1111-2");
}

TEST(ReturnCheck, StartKeepsOnlyTheStartDigit) {
    Engine e;
    listedBoard(e, {{11, "[1479]"}});
    CellTable& t = e.表13;
    t.byId(15).c6 = "12";
    ChainVars v = runVars(54);
    v.setStart(t.byId(11), 4);
    // The chain comes back to its own start, so 11 is both first and last id. The end fields are
    // filled by hand here, without beginEnd.
    v.vc04 = 11;
    v.vc06 = chainOf({11, 15, 55, 51, 11});
    v.cv50 = 0;
    程序05(t, v);
    // The start holds 1, 4, 7 and 9 and the chain proves 4, so the other three go.
    EXPECT_EQ(t.byId(11).f[1], "179");
    EXPECT_EQ(cands(t, 11), "4");
    EXPECT_EQ(t.byId(11).c7, "测试链(双强连续环)");
    EXPECT_EQ(t.byId(11).c8, "Test Chain (DN Loop 2)");
    EXPECT_EQ(t.byId(11).强弱模式, "1-2222");  // five ids + 1
    EXPECT_EQ(t.byId(11).d[7], v.vc06);
    EXPECT_EQ(t.byId(15).e[1], "12");
    EXPECT_EQ(v.vc40, 2);
}

TEST(ResultSlots, TwoDigitSlotsAndTheLastSlotAppends) {
    Engine e;
    listedBoard(e, {});
    CellTable& t = e.表13;
    ChainVars v = runVars(32);
    // Starting at 9 makes the second deduction use slot 10, the first number with two digits.
    v.vc40 = 9;
    for (int d : {1, 2}) {  // slots 9 and 10, row 1 loses d
        describe(t, v, {11, 18}, d, d);
        程序02(t, v);
    }
    EXPECT_EQ(t.byId(15).f[9], "1");
    EXPECT_EQ(t.byId(15).f[10], "2");
    EXPECT_EQ(v.vc40, 11);

    // Slot 15 is the last, so the counter stops there and later deductions append to it: its
    // removals at 15 grow from "3" to "34" to "345".
    v.vc40 = 15;
    for (int d : {3, 4, 5}) {  // the 15th, 16th and 17th deductions
        describe(t, v, {11, 18}, d, d);
        程序02(t, v);
        EXPECT_EQ(v.vc40, 15);
    }
    EXPECT_EQ(t.byId(15).f[15], "345");
    EXPECT_EQ(t.byId(15).f[16], "");
    EXPECT_EQ(t.byId(15).d[3], chainOf({11, 18}));  // cause lists are per digit and stay
    EXPECT_EQ(t.byId(15).d[5], chainOf({11, 18}));
}

TEST(Extension, AppendsTheFirstQualifyingCellInTheCallersOrder) {
    // End 15 on 3, start 11 on 1. Two bivalue {1,3} cells see the end: 19 (row 1, first in
    // row order) and 25 (column 5, first in column order). Row 1 holds neither 1 nor 3
    // elsewhere, so appending 19 gives nothing; appending 25 removes 1 from 21, 22, 23.
    const std::map<int, std::string> cells = {{19, "[13]"}, {25, "[13]"}, {12, "[2]"}, {13, "[2]"},
                                               {14, "[2]"},  {16, "[2]"},  {17, "[2]"}, {18, "[2]"}};
    {
        Engine e;
        listedBoard(e, cells);
        CellTable& t = e.表13;
        ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
        describe(t, v, {11, 15}, 1, 3);
        程序06(t, v);
        // 19 becomes the new end: it takes over 3 from the old end 15 and so ends on its other
        // digit 1, the start digit.
        EXPECT_EQ(v.vc04, 19);
        EXPECT_EQ(v.vc07, chainOf({11, 15, 19}));
        EXPECT_EQ(v.vc06, v.vc07);
        EXPECT_EQ(v.vc05, 1);
        // vc75 keeps the digit of the old end, which the loop check needs for the appended link.
        EXPECT_EQ(v.vc75, 3);
        EXPECT_EQ(t.byId(19).c6, "13");
        EXPECT_EQ(t.byId(19).b[8], 1);
        // Appending a cell is not a deduction in itself, so cv50 stays 0 until a removal follows.
        EXPECT_EQ(v.cv50, 0);
        EXPECT_TRUE(slotRemovals(t, 1).empty());
    }
    {
        Engine e;
        listedBoard(e, cells);
        CellTable& t = e.表13;
        t.setOrder(Order::Column);
        ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
        describe(t, v, {11, 15}, 1, 3);
        程序06(t, v);
        EXPECT_EQ(v.vc04, 25);
        // 11 sees 21 to 23 through its box and 25 sees them through row 2. On the other side, 14
        // and 16 see both ends but hold only 2.
        EXPECT_EQ(slotRemovals(t, 1), cellsLosing({21, 22, 23}, 1));
        EXPECT_EQ(t.byId(21).c7, "测试链(双强链 2)");
        EXPECT_EQ(t.byId(21).c8, "Test Chain (AIC Type 1)");
        EXPECT_EQ(t.byId(21).强弱模式, "1-2");  // 3 ids - 2, then the extension mark
        EXPECT_EQ(t.byId(25).e[1], "13");
        EXPECT_EQ(v.cv50, 1);
        // The search depends on the table's order, and the caller must find that order unchanged
        // afterwards.
        EXPECT_EQ(t.order(), Order::Column);
    }
}

// 19 holds 1 and 3 and sees the end, so it would qualify by its candidates; an end already on the
// start digit rules the extension out.
TEST(Extension, AnEndOnTheStartDigitIsNeverExtended) {
    Engine e;
    listedBoard(e, {{19, "[13]"}});
    ChainVars v = runVars(46, "111111", 1, 2, 0, -1);
    describe(e.表13, v, {11, 15}, 1, 1);
    程序06(e.表13, v);
    EXPECT_EQ(v.vc04, 15);
    EXPECT_EQ(v.vc07, "");
    EXPECT_EQ(e.表13.byId(19).c6, "");
}

TEST(EndChoice, PicksTheCheckByDigitAndSight) {
    struct Case {
        const char* name;
        int end, endDigit;
        // Bit mask of the checks judgeEnd may use; the end digit and the position of the end
        // decide among those allowed.
        unsigned steps;
        Removals expect;
        bool stop;
    };
    // Start 11 on 1; 12 is left with a single 2 so a recorded deduction stops the caller.
    Removals extended = unitDigit(2, 1, 1, {11, 14, 15, 12});
    // Column 5 is added because the appended link joins 55 and 15 on the old end digit 3; those
    // two cells are spared.
    for (auto r : unitDigit(3, 5, 3, {15, 55})) extended.insert(r);
    const Case cases[] = {
        {"loop on the start digit", 15, 1, kLoopCheck | kSameCheck, unitDigit(2, 1, 1, {11, 14, 15, 12}), true},
        {"no loop step: same-digit check", 15, 1, kSameCheck, unitDigit(2, 1, 1, {11, 14, 15, 12}), true},
        {"other digit seeing the start", 15, 3, kSameCheck | kCrossCheck, {{11, 3}, {15, 1}}, true},
        {"other digit without cross step", 15, 3, kLoopCheck | kSameCheck, {}, false},
        // 15 is appended; the loop back to 11 clears 1 from row 1 and 3 from column 5.
        {"extension does not stop", 55, 3, kSameCheck | kCrossCheck | kExtend, extended, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, {{12, "[2]"}, {15, "[13]"}, {55, "[13]"}, {14, "[1359]"}});
        CellTable& t = e.表13;
        // Id 99 with one link and no inner pass treats only the closing link, so the loop check
        // and the same-digit check clear the same cells in the first two cases.
        ChainVars v = runVars(99, "", 1, 0, 1);
        describe(t, v, {11, 14, c.end}, 1, c.endDigit);
        // True needs a recorded deduction as well as the single in 12: the fourth case records
        // nothing, and the last one removes digits but came through an extension.
        EXPECT_EQ(judgeEnd(t, v, c.steps), c.stop);
        EXPECT_EQ(slotRemovals(t, 1), c.expect);
    }
}
