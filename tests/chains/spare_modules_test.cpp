// The three chain modules that no technique calls, run directly on chain descriptions.

#include <gtest/gtest.h>

#include "techniques/chains/chain_end_checks.h"
#include "tests/chains/chain_test_support.h"

using namespace chain_test;
using Removals = std::set<std::pair<int, int>>;

namespace {

std::string chainOf(std::initializer_list<int> ids) {
    std::string s;
    for (int id : ids) s += idText(id);
    return s;
}

ChainVars describe(CellTable& t, std::initializer_list<int> ids, int startDigit, int endDigit) {
    ChainVars v;
    v.beginRun(0, "1111111", "", "", 0, 0, 1, 0);
    v.vc77 = "折叠链";
    v.vc78 = "Folded ";
    v.setStart(t.byId(*ids.begin()), startDigit);
    v.beginEnd(t.byId(*(ids.end() - 1)), endDigit, chainOf(ids));
    return v;
}

Removals column(int c, int d, std::initializer_list<int> rows) {
    Removals out;
    for (int r : rows) out.insert({10 * r + c, d});
    return out;
}

// The folded end checks: which branch answers, and with which titles.
TEST(FoldedEndChecks, BranchesInTurn) {
    struct Case {
        const char* name;
        std::map<int, std::string> board;
        std::initializer_list<int> chain;
        int startDigit, endDigit, af25, af26;
        Removals expect;
        std::string zh, en;
    };
    // Loop 11-15-55-58-88-81, link digits af k = k. The loop pass stops after the closing
    // link (column 1). With the loop switched off, the stack cells of the two ends are
    // examined: the chain cells 11 and 81 and the single at 31 are spared.
    const std::map<int, std::string> loop = {{31, "[1]"}};
    const Case cases[] = {
        {"back at the start: only the start digit stays", {{11, "[129]"}}, {11, 15, 55, 11}, 1, 1, 0, 33,
         {{11, 2}, {11, 9}}, "折叠链(不连续环2)", "Folded (DN Loop 2)"},
        {"loop: the first link that removes", {}, {11, 15, 55, 58, 88, 81}, 1, 1, 0, 0,
         column(1, 1, {2, 3, 4, 5, 6, 7, 9}), "折叠链(连续环)", "Folded (Nice Loop )"},
        {"loop switched off: the stack cells", loop, {11, 15, 55, 58, 88, 81}, 1, 1, 1, 0, column(1, 1, {2, 7, 9}),
         "折叠链(双强链 1)", "Folded (AIC Type 1)"},
        {"different digits, ends see each other", {{11, "[13]"}, {81, "[13]"}}, {11, 15, 81}, 1, 3, 1, 33,
         {{11, 3}, {81, 1}}, "折叠链(不连续环1)", "Folded (DN Loop 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.board);
        CellTable& t = e.表13;
        ChainVars v = describe(t, c.chain, c.startDigit, c.endDigit);
        for (int k = 1; k <= 9; ++k) v.af[k] = k;
        v.af[1] = c.startDigit;
        v.af25 = c.af25;
        v.af26 = c.af26;
        程序006(t, v);
        EXPECT_EQ(slotRemovals(t, 1), c.expect);
        const Cell& changed = t.byId(c.expect.begin()->first);
        EXPECT_EQ(changed.c7, c.zh);
        EXPECT_EQ(changed.c8, c.en);
        EXPECT_EQ(v.cv50, 1);
        EXPECT_EQ(v.vc40, 2);
    }
}

TEST(FoldedEndChecks, LastBranchNeverFinds) {
    // Same digit at both ends, loop switched off, nothing to remove around the ends; a
    // bivalue cell holding the start digit sits next to the end.
    Engine e;
    listedBoard(e, {{14, "[2]"}, {15, "[2]"}, {16, "[2]"}, {21, "[2]"}, {22, "[2]"}, {23, "[2]"}, {24, "[15]"}});
    ChainVars v = describe(e.表13, {11, 25}, 1, 1);
    v.af25 = 1;
    程序006(e.表13, v);
    EXPECT_EQ(v.cv50, 0);
    EXPECT_EQ(v.vc40, 1);
    EXPECT_TRUE(slotRemovals(e.表13, 1).empty());
}

// Column 1 holds 1 only in the start 11 and in 51, which sees the last chain cell 55.
TEST(LoopClosing, StartKeepsTheStartDigit) {
    std::map<int, std::string> board = {{11, "[157]"}};
    for (int r : {2, 3, 4, 6, 7, 8, 9}) board[10 * r + 1] = "[23]";
    Engine e;
    listedBoard(e, board);
    CellTable& t = e.表13;
    t.byId(15).c6 = "12";
    t.byId(55).c6 = "2";
    ChainVars v;
    v.setStart(t.byId(11), 1);
    v.af20 = chainOf({11, 15, 55});
    v.cv91 = 5, v.cv92 = 5, v.cv93 = 5;
    程序08(t, v);
    EXPECT_EQ(slotRemovals(t, 1), (Removals{{11, 5}, {11, 7}}));
    EXPECT_EQ(t.byId(11).d[5], chainOf({11, 15, 55, 51}));
    EXPECT_EQ(t.byId(15).e[1], "12");
    EXPECT_EQ(t.byId(55).e[1], "2");
    EXPECT_EQ(t.byId(11).c7, "");
    EXPECT_EQ(t.byId(11).强弱模式, "");
    EXPECT_EQ(v.vc40, 2);
}

TEST(LoopClosing, LevelMarksBarAndTheSlotStopsAtFifteen) {
    std::map<int, std::string> board = {{11, "[157]"}};
    for (int r : {2, 3, 4, 6, 7, 8, 9}) board[10 * r + 1] = "[23]";
    {
        Engine e;
        listedBoard(e, board);
        e.表13.byId(51).g[2] = 1;
        ChainVars v;
        v.setStart(e.表13.byId(11), 1);
        v.af20 = chainOf({11, 15, 55});
        v.cv91 = 5, v.cv92 = 5, v.cv93 = 5;
        程序08(e.表13, v);
        EXPECT_EQ(cands(e.表13, 11), "157");
    }
    {
        Engine e;
        listedBoard(e, board);
        ChainVars v;
        v.setStart(e.表13.byId(11), 1);
        v.af20 = chainOf({11, 15, 55});
        v.cv91 = 5, v.cv92 = 5, v.cv93 = 5;
        v.vc40 = 15;
        appendDigit(e.表13.byId(11).f[15], 9);
        程序08(e.表13, v);
        EXPECT_EQ(e.表13.byId(11).f[15], "957");
        EXPECT_EQ(v.vc40, 15);
    }
}

// The end digit 4 has three places in the end cell's line; the two besides the end lie in
// one box. Cells of that box in the start's row (or column) lose the start digit 4; the
// group cells keep it.
TEST(GroupEndCheck, TargetsSpareTheGroup) {
    struct Case {
        const char* name;
        int start, end;
        std::map<int, std::string> board;
        Removals expect;
    };
    std::map<int, std::string> inColumn;  // column 5 holds 4 at 45, 55, 85
    for (int r : {1, 2, 3, 6, 7, 9}) inColumn[10 * r + 5] = "[12]";
    std::map<int, std::string> inRow;  // row 5 holds 4 at 54, 56, 58; the start's row misses box 5
    for (int c : {1, 2, 3, 5, 7, 9}) inRow[50 + c] = "[12]";
    const Case cases[] = {
        {"group in the end's column, targets in the start's row", 41, 85, inColumn, {{44, 4}, {46, 4}}},
        {"group in the end's row, targets in the start's column", 14, 58, inRow, {{44, 4}, {64, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.board);
        CellTable& t = e.表13;
        ChainVars v = describe(t, {c.start, 33, c.end}, 4, 4);
        v.af33 = "组链";
        v.af34 = "Group ";
        v.af39 = 0;
        程序09(t, v);
        EXPECT_EQ(slotRemovals(t, 1), c.expect);
        EXPECT_EQ(v.vc01, 5);
        const Cell& changed = t.byId(c.expect.begin()->first);
        EXPECT_EQ(changed.c7, "组链(双强链 1)");
        EXPECT_EQ(changed.c8, "Group (AIC Type 1)");
        EXPECT_EQ(changed.强弱模式, "111");
    }
}

TEST(GroupEndCheck, OnlyForAnEndOnTheStartDigit) {
    std::map<int, std::string> board;
    for (int r : {1, 2, 3, 6, 7, 9}) board[10 * r + 5] = "[12]";
    Engine e;
    listedBoard(e, board);
    ChainVars v = describe(e.表13, {41, 33, 85}, 3, 4);
    程序09(e.表13, v);
    EXPECT_EQ(v.cv50, 0);
    EXPECT_TRUE(slotRemovals(e.表13, 1).empty());
}

}  // namespace
