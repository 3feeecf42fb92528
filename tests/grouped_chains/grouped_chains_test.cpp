// Grouped chains: the nine-node chain, the six-node chain with its own loop deduction,
// the bivalue-start chain and the corner chain.

#include <gtest/gtest.h>

#include "tests/grouped_chains/pattern_support.h"

namespace {

using Cells = std::map<int, std::string>;

// A pool puzzle after its singles, run through one program and checked against the
// solution.
struct PoolRun {
    Engine e;
    CheckedRun run;
    PoolRun(const char* puzzle, const char* solution, const char* program) {
        loadBoard(e, puzzle);
        applySingles(e);
        run = checkedRun(e, program, solution);
    }
};

// Row 1 holds 1 only at the partner r1c5 and the start r1c7; row 5 holds 1 only at node
// 3 r5c5 and node 4 r5c8; box 6 holds 2 only at node 4 and the two cells of a group.
Cells groupEndLayout(int g1, int g2) {
    Cells cells = dropDigit(dropDigit({}, 2, 1, 1, {15, 17}), 2, 5, 1, {55, 58});
    return dropDigit(cells, 1, 6, 2, {58, g1, g2});
}

TEST(GroupedChainNine, AGroupEndIsJudgedOnlyWhenTheStartSeesBothCells) {
    // Row group r4c7, r4c8: only r4c7 sees the start, and r1c7 = 2 with r4c8 = 2 fits the
    // chain, so 2 must stay in r1c7.
    Engine far;
    listedBoard(far, groupEndLayout(47, 48));
    EXPECT_FALSE(runProgram(far, "程序54"));
    EXPECT_TRUE(cands(far.表13, 17).find('2') != std::string::npos);

    // Column group r5c7, r6c7 in the start's column: 2 leaves the start.
    Engine near;
    listedBoard(near, groupEndLayout(57, 67));
    ASSERT_TRUE(runProgram(near, "程序54"));
    const CellTable& t = near.表13;
    EXPECT_EQ(slotText(t, 1), "17:2");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(t.byId(17).d[2], "171555585767");
    EXPECT_EQ(linkedText(t, 1), "15:1 17:1 55:1 57:2 58:12 67:2");
    EXPECT_EQ(titleText(t), "17:打包分组(余1)(不连续环1)|英文名：D Nice  (DN Loop 1)");
    EXPECT_EQ(t.byId(17).强弱模式, "1-11-2");
    EXPECT_EQ(t.order(), Order::Column) << "left in the order of the last pass";
}

// Column 4 holds 9 only at the start r5c4 and its partner r6c4; node 3 r6c2, node 4 r5c2
// by the pair of 9 in box 4, node 5 r5c3 by the pair of 6 there. Node 5 sees the start:
// it cannot be 9.
TEST(GroupedChainNine, NodeFiveSeeingTheStartLosesX) {
    PoolRun p("2..45..6....7....19........3..64..........7.8......1......9..2..8........1.......",
              "231458967864729351957316284378641592126935748495872136643197825782563419519284673", "程序54");
    EXPECT_TRUE(p.run.faults.empty()) << p.run.faults.front();
    const CellTable& t = p.e.表13;
    EXPECT_EQ(slotText(t, 1), "53:9");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(t.byId(53).d[9], "5464625253");
    EXPECT_EQ(linkedText(t, 1), "52:96 53:6 54:9 62:9 64:9");
    EXPECT_EQ(titleText(t), "53:打包分组(余1)(不连续环1)|英文名：D Nice  (DN Loop 1)");
    EXPECT_EQ(t.byId(53).强弱模式, "1-11-");
}

// A continuous loop start r4c7 = 2 - partner r4c3 (2|4) = node 3 r4c9 (4) - node 4 r9c9
// - node 5 r9c8 (4|2) = node 6 r6c8 (2), which sees the start: the partner keeps {2,4},
// node 5 keeps {4,2}.
TEST(GroupedChainSix, ALoopBackToTheStartMakesItsOwnDeduction) {
    PoolRun p("......9.21..8...........4..73..6........29...5.........694........5...1......8...",
              "853641972124897563976253481732165894648729135591384627369412758487536219215978346", "程序55");
    EXPECT_TRUE(p.run.faults.empty()) << p.run.faults.front();
    const CellTable& t = p.e.表13;
    EXPECT_EQ(slotText(t, 1), "43:8 98:3567");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(t.byId(43).d[8], "474349999868");
    for (int d : {3, 5, 6, 7}) EXPECT_EQ(t.byId(98).d[d], "474349999868");
    EXPECT_EQ(linkedText(t, 1), "43:24 47:2 49:4 68:2 98:42 99:4");
    EXPECT_EQ(titleText(t), "47:打包分组(全删)(连续环 1)|Grouped Nice Loop/AIC  2 (Nice Loop )");
    EXPECT_EQ(t.byId(47).强弱模式, "11-11");
}

// Start r1c1, partner r1c9 (row 1 holds 1 only there); row 1 holds 2 at the partner and
// the group r1c4, r1c5; node 4 r2c5 in the group's box; row 2 holds 2 at node 4, its
// companion r2c6 and node 5 r2c2; row 2 holds 1 only at node 5 and node 6 r2c1, which
// sees the start.
Cells loopLayout(int g1, int g2) {
    Cells cells = dropDigit(dropDigit({}, 2, 1, 1, {11, 19}), 2, 1, 2, {19, g1, g2});
    cells = dropDigit(dropDigit(cells, 2, 2, 2, {22, 25, 26}), 2, 2, 1, {21, 22});
    return cells;
}

TEST(GroupedChainSix, LoopWithAGroupRemovesInTheBoxAndTheColumn) {
    Engine e;
    listedBoard(e, loopLayout(14, 15));
    ASSERT_TRUE(runProgram(e, "程序55"));
    const CellTable& t = e.表13;
    // The partner and node 5 keep 1 and 2; box 2 keeps its 2s on the loop (four loop
    // cells hold 2 there); the loop's last two cells share column 1, which keeps 1 on them.
    EXPECT_EQ(slotText(t, 1),
              "19:3456789 22:3456789 31:1 34:2 35:2 36:2 41:1 51:1 61:1 71:1 81:1 91:1");
    const std::string ring = "111914152522262111";
    EXPECT_EQ(t.byId(19).d[3], ring.substr(0, 16));
    EXPECT_EQ(t.byId(34).d[2], ring);
    EXPECT_EQ(t.byId(41).d[1], ring);
    EXPECT_EQ(linkedText(t, 1), "11:1 14:2 15:2 19:12 21:1 22:21 25:2 26:2");
    EXPECT_EQ(titleText(t), "11:打包分组(全删)(连续环 1)|Grouped Nice Loop/AIC  2 (Nice Loop )");
}

// Start r1c1, partner r1c3 (row 1 holds 1 only there); column 3 pairs 2 at the partner
// and node 3 r3c3; node 4 r2c1; row 2 holds 2 at node 4, its companion r2c2 and node 5
// r2c5, and 1 at node 5 and node 6 r2c3, which sees the start. The box removal of box 1
// (node 4's) needs exactly four loop cells there holding 2: the start makes a fifth.
TEST(GroupedChainSix, BoxRemovalNeedsExactlyFourLoopCellsHoldingY) {
    Cells cells = dropDigit(dropDigit({}, 2, 1, 1, {11, 13}), 2, 2, 1, {23, 25});
    cells = dropDigit(dropDigit(cells, 3, 3, 2, {13, 33}), 2, 2, 2, {21, 22, 25});
    cells = dropDigit(cells, 1, 1, 2, {11, 13, 21, 22, 31, 32, 33});
    const struct {
        const char* name;
        Cells cells;
        const char* removed;
    } cases[] = {
        {"start holds 2: five", cells, "13:3456789 25:3456789"},
        {"start without 2: four", dropDigit(cells, 1, 1, 2, {13, 21, 22, 31, 32, 33}),
         "13:3456789 25:3456789 31:2 32:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.cells);
        ASSERT_TRUE(runProgram(e, "程序55"));
        EXPECT_EQ(slotText(e.表13, 1), c.removed);
        EXPECT_EQ(slotText(e.表13, 2), "");
        EXPECT_EQ(e.表13.byId(13).d[3], "11133321252223");
    }
}

TEST(GroupedChainSix, NoGroupInsideThePartnersBox) {
    Engine e;
    listedBoard(e, loopLayout(17, 18));
    EXPECT_FALSE(runProgram(e, "程序55"));
}

// Two states that keep their solution, apart only in r6c1 ({1,3}, then {1,2,3}). End-check
// deductions take slots 1 to 8 (1 to 9 in the second); then the loop 57-67-59-99-98-58
// removes 4 from r6c7 and 8 from r9c8 in slot 9, with no e9, titles or pattern, and leaves
// the counter where it is. The cross check that ends the run removes 9 from r9c8 at the
// counter: slot 9 again in the first state, slot 11 in the second.
const char* const kLoopSolution = "895214367372956841461783295948321756627495183153678924539162478716849532284537619";
std::string loopState(const char* r6c1) {
    return std::string("8 [59] [25] [29] [19] 4 [39] 6 [57] [235] [127] [26] [389] [15] [36] [48] [49] [1578] ") +
           "4 [56] [159] [37] [678] [235] [239] [3579] [15] 9 4 [18] [23] [256] [18] 7 [35] [56] " +
           "[136] [1236] 7 [34] [89] [1258] [12] [18] [3489] " + r6c1 +
           " [58] [356] [26] [2457] [58] [149] [25] [34568] [56] [3689] [469] 1 [68] [27] [48] [79] [89] " +
           "7 [168] [36] [48] [46] 9 5 [38] 2 [12] [128] [14] 5 3 [27] 6 [189] [149]";
}
const char* const kLoopRing = "576759999858";

// Runs 55 on the state; every removal true and recorded.
CellTable loopRun(const char* r6c1) {
    Engine e;
    candidateBoard(e, loopState(r6c1));
    const CheckedRun run = checkedRun(e, "程序55", kLoopSolution);
    EXPECT_TRUE(run.faults.empty()) << run.faults.front();
    return e.表13;
}

TEST(GroupedChainSix, ALoopAtSlotNineKeepsItsRemovalsWhenTheNextCheckTakesTheSlot) {
    const CellTable t = loopRun("[13]");
    EXPECT_EQ(slotText(t, 8), "35:6");
    EXPECT_EQ(slotText(t, 9), "67:4 98:89");
    EXPECT_EQ(slotText(t, 10), "");
    EXPECT_EQ(t.byId(67).d[4], kLoopRing);
    EXPECT_EQ(t.byId(98).d[8], kLoopRing);
    EXPECT_EQ(t.byId(98).d[9], "985888842428");
    EXPECT_EQ(linkedText(t, 9), "24:8 28:9 58:1 84:8 88:8 98:1") << "the cross check's labels only";
    EXPECT_EQ(t.byId(57).c7, "");
}

TEST(GroupedChainSix, ALoopAfterSlotNineAppendsToSlotNine) {
    const CellTable t = loopRun("[123]");
    EXPECT_EQ(slotText(t, 9), "35:6 67:4 98:8");
    EXPECT_EQ(slotText(t, 10), "36:2");
    EXPECT_EQ(slotText(t, 11), "98:9");
    EXPECT_EQ(slotText(t, 12), "");
    EXPECT_EQ(t.byId(98).d[8], kLoopRing);
    EXPECT_EQ(linkedText(t, 9), "35:7 54:4 65:7 75:6 84:4 85:4");
    EXPECT_EQ(t.byId(57).c7, "");
}

// Start r1c8 {6,9}: with X = 9 an eight-cell chain ends on 9 at r9c2, with X = 6 a
// nine-cell one ends on 6 at r9c7; r9c8 sees both ends each time.
TEST(GroupedChainBivalueStart, BothOrientationsOfTheStartCell) {
    PoolRun p(".....21...5....4...3.7......6..3........81...7...........4...352......7.1........",
              "476852193852193467931746528564937812329581746718624359687419235245368971193275684", "程序56");
    EXPECT_TRUE(p.run.faults.empty()) << p.run.faults.front();
    const CellTable& t = p.e.表13;
    EXPECT_EQ(slotText(t, 1), "98:9");
    EXPECT_EQ(slotText(t, 2), "98:6");
    EXPECT_EQ(t.byId(98).d[9], "1813122171317292");
    EXPECT_EQ(t.byId(98).d[6], "181213217131729297");
    // The start's label is the higher digit first in both orientations; node 5 collects
    // every V it linked from.
    EXPECT_EQ(linkedText(t, 1), "12:79 13:67 18:96 21:9 31:9 71:968 72:8 92:89");
    EXPECT_EQ(linkedText(t, 2), "12:97 13:76 18:96 21:6 31:6 71:68 72:8 92:89 97:96");
    EXPECT_EQ(titleText(t), "98:打包分组(双强)(双强链 1)|Grouped Nice Loop 3 (AIC Type 1)");
    EXPECT_EQ(t.order(), Order::Record);
}

// Start r1c1 {1,2}; node 2 r1c4 {1,3}; node 3 r2c5 {3,4}; node 4 in box 2 on column 6,
// which holds 4 three times; node 5 r7c6; row 7 pairs 5 at node 5 and node 6 r7c9; node
// 7 r9c9 {2,5} ends on 2.
Cells bivalueStartLayout(int third4) {
    Cells cells = {{11, "[12]"}, {14, "[13]"}, {25, "[34]"}, {99, "[25]"}};
    cells = dropDigit(cells, 3, 6, 4, {16, third4, 76});
    return dropDigit(cells, 2, 7, 5, {76, 79});
}

TEST(GroupedChainBivalueStart, CornerAlongNodeFoursColumn) {
    Engine e;
    listedBoard(e, bivalueStartLayout(36));
    ASSERT_TRUE(runProgram(e, "程序56"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "19:2 91:2");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(t.byId(19).d[2], "1114251676367999");
    EXPECT_EQ(linkedText(t, 1), "11:21 14:13 16:4 25:34 36:4 76:45 79:5 99:52");
    EXPECT_EQ(t.byId(19).强弱模式, "222-11-2");
}

TEST(GroupedChainBivalueStart, NoCornerWithBothOtherPlacesOutsideTheBox) {
    // Column 6 holds 4 at r1c6, r5c6, r7c6: node 4 r1c6 has no companion in box 2.
    Engine e;
    listedBoard(e, bivalueStartLayout(56));
    EXPECT_FALSE(runProgram(e, "程序56"));
}

// Start r1c1, partner r1c8 (row 1 holds 1 only there); node 3 r5c8 {1,2}; node 4 r4c7
// in node 3's box; row 4 holds 2 at node 4, its companion r4c9 and node 5 r4c1, which
// sees the start.
TEST(GroupedChainCorner, EndsSeeingTheStartGoToTheDiscontinuousLoop) {
    Engine e;
    listedBoard(e, dropDigit(dropDigit({{58, "[12]"}}, 2, 1, 1, {11, 18}), 2, 4, 2, {41, 47, 49}));
    ASSERT_TRUE(runProgram(e, "程序57"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "11:2 41:1");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(t.byId(11).d[2], "111858474149");
    EXPECT_EQ(t.byId(41).d[1], "111858474149");
    EXPECT_EQ(linkedText(t, 1), "11:1 18:1 41:2 47:2 49:2 58:12");
    // Titles are found in the column order left by the last pass.
    EXPECT_EQ(titleText(t), "11:打包分组(双强)(不连续环1)|Grouped Nice Loop/AIC 4(DN Loop 1) "
                            "41:打包分组(双强)(不连续环1)|Grouped Nice Loop/AIC 4(DN Loop 1)");
    EXPECT_EQ(t.byId(11).强弱模式, "1-2-1-");
    EXPECT_EQ(t.order(), Order::Column);
}

TEST(GroupedChainCorner, NoCornerWhenThePartnerIsInNodeFoursBox) {
    // Partner r1c5, node 3 r3c6, node 4 r2c4 all in box 2; row 2 holds 2 at r2c2, r2c4, r2c5.
    Engine e;
    listedBoard(e, dropDigit(dropDigit({{36, "[12]"}}, 2, 1, 1, {11, 15}), 2, 2, 2, {22, 24, 25}));
    EXPECT_FALSE(runProgram(e, "程序57"));
}

TEST(GroupedChainCorner, RealPuzzleEnd) {
    // Start r2c2 = 2, partner r2c3; node 3 r6c3 {1,2}; node 4 r5c2; node 5 r9c2 by the
    // column pair of 1, which sees the start: r9c2 cannot be 2.
    PoolRun p("......9.21..8...........4..73..6........29...5.........694........5...1......8...",
              "853641972124897563976253481732165894648729135591384627369412758487536219215978346", "程序57");
    EXPECT_TRUE(p.run.faults.empty()) << p.run.faults.front();
    const CellTable& t = p.e.表13;
    EXPECT_EQ(slotText(t, 1), "92:2");
    EXPECT_EQ(t.byId(92).d[2], "2223635292");
    EXPECT_EQ(linkedText(t, 1), "22:2 23:2 52:1 63:21 92:1");
    EXPECT_EQ(t.byId(92).c8, "Grouped Nice Loop/AIC 4(DN Loop 1)");
}

}  // namespace
