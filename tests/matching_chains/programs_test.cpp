// The matching-chain programs on small shaped boards over a planted solution: where each
// fires (removals, slot, cause list, linked digits, titles) and near misses.

#include <functional>
#include <map>
#include <vector>

#include "tests/matching_chains/match_test_support.h"

using namespace match_test;

namespace {

using Shape = std::function<void(Board&)>;

// S 11 = {1, 6}; column 3 holds 6 in 13 and 73 only, row 7 holds 1 in 73 and 77 only.
void bivalueStart(Board& b) {
    b.cell(11, "16");
    b.places(6, 3, 3, {13, 73});
    b.places(1, 2, 7, {73, 77});
}

// 11 =1= 15 =9= 55 =2= 56 =5= 66 =1= 62: pairs of different digits, so the chain is
// reached only by four in-cell switches.
void fourSwitches(Board& b) {
    b.places(1, 2, 1, {11, 15});
    b.places(9, 3, 5, {15, 55});
    b.places(2, 2, 5, {55, 56});
    b.places(5, 3, 6, {56, 66});
    b.places(1, 2, 6, {62, 66});
}

// 11 =1= 15, switch to 9 -> 55, pair step on 9 (54 = 84), switches to 5 -> 85 and 1 -> 96.
void switchPairSwitches(Board& b) {
    b.places(1, 2, 1, {11, 15});
    b.places(9, 3, 5, {15, 55});
    b.places(9, 3, 4, {54, 84});
    b.places(5, 2, 8, {84, 85});
    b.places(1, 1, 8, {85, 96});
}

// Start 11 =7= 23, switch to 5 -> 43, switch to 2 through the box L 41 43 51: the end
// stands for the group 41, 51 on column 1, both seen by the start.
void groupEndSeenByStart(Board& b) {
    b.places(7, 1, 1, {11, 23});
    b.places(5, 3, 3, {23, 43});
    b.places(2, 1, 4, {41, 43, 51});
}

// D1 from 75 = {4, 5}: 86 =4= 16, switch to 5 through the box L 14 16 34: group 14, 34 on
// column 4, off the start's lines.
void groupEndInTheStartsStack(Board& b) {
    b.cell(75, "45");
    b.places(4, 3, 6, {16, 86});
    b.places(5, 1, 2, {14, 16, 34});
}

// The same group from 22 = {4, 5} by 12 =4= 16: the start sees neither group cell.
void groupEndInTheStartsBand(Board& b) {
    b.cell(22, "45");
    b.places(4, 2, 1, {12, 16});
    b.places(5, 1, 2, {14, 16, 34});
}

// Loop 43 =8= 44, switch to 7 into the group 45, 65 on column 5, 85 =7= 82, switch to 8
// -> 52, which sees 43.
void loopThroughAGroup(Board& b) {
    b.places(7, 2, 8, {82, 85});
    b.places(8, 3, 2, {52, 82});
    b.places(8, 2, 4, {43, 44});
    b.places(7, 1, 5, {44, 45, 65});
}

// C1 from 61 =7= 51, switch to 8 -> 52, 42 =8= 44, switch to 7 into the group 45, 65: the
// start lies on the far group cell's row and misses the corner 45.
void groupEndOnTheStartsRow(Board& b) {
    b.places(7, 3, 1, {51, 61});
    b.places(8, 2, 5, {51, 52});
    b.places(8, 2, 4, {42, 44});
    b.places(7, 1, 5, {44, 45, 65});
    b.drop(52, {7});  // no shorter loop 52-51-61
    b.drop(61, {8});
}

// D1 from 11 = {1, 5}: 14 =5= 54, then switches to 3 (58), 6 (56), 2 (86) and, at level 4,
// 1 (83). 58 also switches to 1 (48) at level 2, whose own check would clear 1 from 41.
void levelFourBeforeLevelTwo(Board& b) {
    b.cell(11, "15");
    b.places(5, 3, 4, {14, 54});
    b.places(3, 2, 5, {54, 58});
    b.places(6, 2, 5, {56, 58});
    b.places(1, 3, 8, {48, 58});
    b.places(2, 3, 6, {56, 86});
    b.places(1, 2, 8, {83, 86});
}

struct Fires {
    const char* name;
    const char* program;
    Shape shape;
    Removals removed;           // all of them in slot 1
    std::vector<int> chain;     // cause list of every removed digit
    const char* zh;
    const char* en;
    std::map<int, std::string> linked;  // e1
};

}  // namespace

TEST(MatchingChainPrograms, FireWithTheirChainsAndTitles) {
    const std::vector<Fires> cases = {
        {"B1: level-0 pair step from the bivalue start, switch to the start digit", "程序031", bivalueStart,
         {{17, 1}}, {11, 13, 73, 77}, "标准匹配链 B1(双强链 1)", "英文名:X-Chain  (AIC Type 1)",
         {{11, "16"}, {13, "6"}, {73, "61"}, {77, "1"}}},
        {"A2: judged at level 4 only", "程序032", fourSwitches, {{22, 1}, {32, 1}, {41, 1}, {51, 1}},
         {11, 15, 55, 56, 66, 62}, "标准匹配链 A2(双强链 1)", "英文名:X-Chain  (AIC Type 1)",
         {{11, "1"}, {15, "19"}, {55, "92"}, {56, "25"}, {66, "51"}, {62, "1"}}},
        {"ALS: switch, pair step, switches; judged at level 4", "程序026", switchPairSwitches, {{91, 1}},
         {11, 15, 55, 54, 84, 85, 96}, "ALS 互补视角(双强链 1)", "Singly Linked ALS-XZ (AIC Type 1)",
         {{11, "1"}, {15, "19"}, {55, "9"}, {54, "9"}, {84, "95"}, {85, "51"}, {96, "1"}}},
        {"C1: three levels, the first end found is a short loop", "程序033", fourSwitches, {{55, 5}, {66, 2}},
         {55, 56, 66}, "扩展匹配链 C1(不连续环1)", "英文名:X-Chain  (DN Loop 1)",
         {{55, "2"}, {56, "25"}, {66, "5"}}},
        {"C1 six levels: the level-4 end of the first start comes first", "程序035", fourSwitches,
         {{22, 1}, {32, 1}, {41, 1}, {51, 1}}, {11, 15, 55, 56, 66, 62}, "扩展匹配链 C1(双强链 1)",
         "英文名:X-Chain  (AIC Type 1)",
         {{11, "1"}, {15, "19"}, {55, "92"}, {56, "25"}, {66, "51"}, {62, "1"}}},
        {"C1: a group end seen by the start: the start loses the end digit, the group keeps the start digit",
         "程序033", groupEndSeenByStart, {{11, 2}}, {11, 23, 43, 41, 51}, "扩展匹配链 C1(不连续环1)",
         "英文名:X-Chain  (DN Loop 1)", {{11, "7"}, {23, "75"}, {43, "52"}, {41, "2"}, {51, "2"}}},
        {"D1: a group end judged through both group cells", "程序034", groupEndInTheStartsStack,
         {{74, 5}, {84, 5}, {94, 5}}, {75, 86, 16, 14, 34}, "扩展匹配链 D1(双强链 1)",
         "英文名:X-Chain  (AIC Type 1)", {{75, "45"}, {86, "4"}, {16, "45"}, {14, "5"}, {34, "5"}}},
        {"D1 six levels: the same level-1 end", "程序036", groupEndInTheStartsStack, {{74, 5}, {84, 5}, {94, 5}},
         {75, 86, 16, 14, 34}, "扩展匹配链 D1(双强链 1)", "英文名:X-Chain  (AIC Type 1)",
         {{75, "45"}, {86, "4"}, {16, "45"}, {14, "5"}, {34, "5"}}},
        {"D1: levels 4 to 6 below a level-1 end are searched before its level 2", "程序034",
         levelFourBeforeLevelTwo, {{13, 1}, {23, 1}, {33, 1}, {71, 1}, {91, 1}}, {11, 14, 54, 58, 56, 86, 83},
         "扩展匹配链 D1(双强链 1)", "英文名:X-Chain  (AIC Type 1)",
         {{11, "15"}, {14, "5"}, {54, "53"}, {58, "36"}, {56, "62"}, {86, "21"}, {83, "1"}}},
        {"D1 six levels: the same", "程序036", levelFourBeforeLevelTwo, {{13, 1}, {23, 1}, {33, 1}, {71, 1}, {91, 1}},
         {11, 14, 54, 58, 56, 86, 83}, "扩展匹配链 D1(双强链 1)", "英文名:X-Chain  (AIC Type 1)",
         {{11, "15"}, {14, "5"}, {54, "53"}, {58, "36"}, {56, "62"}, {86, "21"}, {83, "1"}}},
    };
    for (const Fires& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        c.shape(b);
        EXPECT_EQ(b.run(c.program), c.removed);
        EXPECT_EQ(b.slot(1), c.removed);
        EXPECT_TRUE(b.slot(2).empty());
        for (const auto& [id, d] : c.removed) {
            const Cell& cell = b.at(id);
            EXPECT_EQ(cell.d[d], chainText(c.chain)) << id;
            EXPECT_EQ(cell.c7, c.zh) << id;
            EXPECT_EQ(cell.c8, c.en) << id;
        }
        std::map<int, std::string> linked;
        for (const Cell& cell : b.t().rec)
            if (!cell.e[1].empty()) linked[cell.a0] = cell.e[1];
        EXPECT_EQ(linked, c.linked);
    }
}

TEST(MatchingChainPrograms, NearMissesGiveNothing) {
    const struct {
        const char* name;
        const char* program;
        Shape shape;
    } cases[] = {
        {"A1: a column with three places gives no link",
         "程序030",
         [](Board& b) {
             b.places(1, 2, 1, {11, 15});
             b.places(1, 3, 4, {34, 54, 74});
         }},
        {"B1: the start has three candidates", "程序031",
         [](Board& b) {
             b.cell(11, "169");
             b.places(6, 3, 3, {13, 73});
             b.places(1, 2, 7, {73, 77});
         }},
        {"A2: a chain that ends within three levels",
         "程序032",
         [](Board& b) {
             b.places(1, 2, 1, {11, 15});
             b.places(1, 3, 4, {34, 74});
         }},
        {"ALS: a chain of switches only", "程序026", fourSwitches},
        {"C1: the start no longer holds the end digit", "程序033",
         [](Board& b) {
             groupEndSeenByStart(b);
             b.drop(11, {2});
         }},
        {"C1 six levels: the same", "程序035",
         [](Board& b) {
             groupEndSeenByStart(b);
             b.drop(11, {2});
         }},
        {"D1: no bivalue cell", "程序034", fourSwitches},
        {"D1 six levels: no bivalue cell", "程序036", fourSwitches},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        c.shape(b);
        EXPECT_TRUE(b.run(c.program).empty());
        EXPECT_TRUE(b.slot(1).empty());
    }
}

// A group end is judged only through every cell standing for it. Without that, the start
// digit would leave 31 (band cells of 34 alone), the start digit would leave the group
// cell 51, and the loop closed through row 6 would clear 7 from 69: all solution digits.
TEST(MatchingChainPrograms, GroupEndsAreJudgedAsGroups) {
    {
        SCOPED_TRACE("D1: cells that see only the far group cell keep the digit");
        Board b;
        groupEndInTheStartsBand(b);
        EXPECT_TRUE(b.run("程序034").empty());
        EXPECT_TRUE(b.at(31).has(5));
    }
    {
        SCOPED_TRACE("C1: the group's end cell keeps the start digit");
        Board b;
        groupEndSeenByStart(b);
        b.run("程序033");
        EXPECT_TRUE(b.at(51).has(7));
    }
    {
        SCOPED_TRACE("C1: no loop through a start that misses the corner");
        Board b;
        groupEndOnTheStartsRow(b);
        EXPECT_TRUE(b.run("程序033").empty());
        EXPECT_TRUE(b.at(69).has(7));
    }
}

// A loop whose middle node is a group: switching cells keep their two digits, the weak
// link out of the group clears its column, the closing link the box of start and end.
TEST(MatchingChainPrograms, LoopThroughAGroupNode) {
    Board b;
    loopThroughAGroup(b);
    const std::string all = "1234569";
    Removals expect = {{51, 8}, {53, 8}, {61, 8}, {63, 8}};
    for (int id : {15, 25, 35, 75, 95}) expect.insert({id, 7});
    for (int id : {44, 82})
        for (char d : all) expect.insert({id, d - '0'});
    EXPECT_EQ(b.run("程序033"), expect);
    EXPECT_EQ(b.slot(1), expect);
    EXPECT_EQ(b.at(44).f[1], all);
    EXPECT_EQ(b.at(53).d[8], ids({43, 44, 45, 65, 85, 82, 52}));
    int captioned = 0;
    for (const Cell& c : b.t().rec) captioned += !c.c7.empty();
    EXPECT_EQ(captioned, 1);
    EXPECT_EQ(b.at(15).c7, "扩展匹配链 C1(连续环 1)");
    EXPECT_EQ(b.at(15).c8, "英文名:X-Chain  (Nice Loop )");
    EXPECT_EQ(b.at(44).e[1], "87");
    EXPECT_EQ(b.at(65).e[1], "7");
}

TEST(MatchingChainPrograms, AlsViewWritesItsPattern) {
    Board b;
    switchPairSwitches(b);
    b.run("程序026");
    EXPECT_EQ(b.at(91).强弱模式, "11-111");
}

// More than fifteen deductions in one run: the later ones share slot 15 and every removal
// stays recorded (checked by the run).
TEST(MatchingChainPrograms, DeductionsBeyondFifteenShareTheLastSlot) {
    const std::string solution =
        "289574136137968254564321789473615928658792341912483675321859467795246813846137592";
    Board b(solution);
    candidateBoard(b.e,
                   "[1245][2468][1579][1257][79][14][1569][358][2679][16][234789][134579][24569][679][1289][236]"
                   "[1567][4][1568][2368][4789][1235][235689][12689][35678][78][689][45][279][3589][568][127][57]"
                   "[139][2357][68][4567][45][1689][17][13689][12369][39][24567][124][49][136][29][4][134678]"
                   "[2345678][1679][67][13578][1357][2][16][1468][2579][49][349][4569][4567][1279][124589][45]"
                   "[2579][249][26789][2348][12569][2378][138][3458][2367][1][3][279][578][79][1259]");
    b.run("程序030");
    std::set<std::string> chains;
    for (const Cell& c : b.t().rec)
        for (char d : c.f[15]) chains.insert(c.d[d - '0']);
    EXPECT_GE(chains.size(), 2u);
    EXPECT_TRUE(b.slot(16).empty());
}

// C1 from 11 =1= 13: 22 -1- the group 52, 62 of column 2, 41 =1= 11 back on the start,
// which keeps 1 alone. The search goes on: the loop of the start 22 takes slot 2.
TEST(MatchingChainPrograms, ClosureOnTheStartKeepsTheStartDigitAndTheSearchGoesOn) {
    for (const char* program : {"程序033", "程序035"}) {
        SCOPED_TRACE(program);
        Board b;
        b.places(1, 2, 1, {11, 13});
        b.places(1, 3, 1, {11, 41});
        b.places(1, 3, 2, {22, 52, 62});
        b.run(program);
        const Cell& start = b.at(11);
        EXPECT_EQ(start.f[1], "23456789");
        EXPECT_EQ(b.slot(1).size(), 8u);
        EXPECT_EQ(start.d[5], ids({11, 13, 22, 52, 62, 41}));
        EXPECT_EQ(start.c7, "扩展匹配链 C1(双强连续环)");
        EXPECT_EQ(start.c8, "英文名:X-Chain  (DN Loop 2)");
        EXPECT_EQ(b.slot(2), (Removals{{13, 1}, {23, 1}, {33, 1}}));
        EXPECT_EQ(b.at(13).c7, "扩展匹配链 C1(连续环 1)");
        EXPECT_TRUE(b.slot(3).empty());
    }
}

// B1 from 77 = {1, 6}: 73 =6= 13 =1= 11 clears 1 from 71 = {1, 8, 9}. The next start is
// looked up afresh: 71, now bivalue though it lies before 77, gives 72 =9= 32 =8= 33.
TEST(MatchingChainPrograms, B1StartsFromACellItsOwnRunMadeBivalue) {
    Board b;
    b.cell(77, "16");
    b.places(6, 3, 3, {13, 73});
    b.places(1, 2, 1, {11, 13});
    b.cell(71, "189");
    b.places(9, 3, 2, {32, 72});
    b.places(8, 2, 3, {32, 33});
    b.run("程序031");
    EXPECT_EQ(b.slot(1), (Removals{{71, 1}}));
    EXPECT_EQ(b.slot(2), (Removals{{11, 8}, {21, 8}, {73, 8}, {83, 8}, {93, 8}}));
    EXPECT_EQ(b.at(21).d[8], ids({71, 72, 32, 33}));
}

// C1 clears the chain labels at every start: after the run only the last start's chain
// (99 =4= 29) is labelled, not the earlier one of 11 =1= 15.
TEST(MatchingChainPrograms, C1LabelsOnlyTheLastStartsChains) {
    Board b;
    b.places(1, 2, 1, {11, 15});
    b.places(4, 3, 9, {29, 99});
    EXPECT_TRUE(b.run("程序033").empty());
    std::map<int, std::string> labelled;
    for (const Cell& c : b.t().rec)
        if (!c.c6.empty()) labelled[c.a0] = c.c6;
    EXPECT_EQ(labelled, (std::map<int, std::string>{{29, "4"}, {99, "4"}}));
}
