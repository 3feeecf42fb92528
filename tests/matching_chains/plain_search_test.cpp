#include "tests/matching_chains/match_test_support.h"

using namespace match_test;

namespace {

// Digit 1: row 1 holds it in 11 and 15 only, column 4 in 34 and 74 only. The chain
// 11=1 - 15 ... 34 = 74 ends on the start digit at 74.
void twoLinks(Board& b) {
    b.places(1, 2, 1, {11, 15});
    b.places(1, 3, 4, {34, 74});
}

}  // namespace

TEST(PlainSearchA1, JudgesAnEndOnTheStartDigit) {
    Board b;
    twoLinks(b);
    EXPECT_EQ(b.run("程序030"), (Removals{{71, 1}}));
    EXPECT_EQ(b.slot(1), (Removals{{71, 1}}));
    EXPECT_TRUE(b.slot(2).empty());
    const Cell& target = b.at(71);
    EXPECT_EQ(target.d[1], ids({11, 15, 34, 74}));
    EXPECT_EQ(target.c7, "标准匹配链 A1(双强链 1)");
    EXPECT_EQ(target.c8, "英文名:X-Chain  (AIC Type 1)");
    EXPECT_EQ(target.强弱模式, "");
    for (int id : {11, 15, 34, 74}) EXPECT_EQ(b.at(id).e[1], "1") << id;
    // The link table stays in the table after the run, the chain mark does not.
    EXPECT_EQ(b.at(11).cu[2][1], 1);
    EXPECT_EQ(b.at(74).cu[3][1], 4);
    for (const Cell& c : b.t().rec) EXPECT_EQ(c.b[7], 0);
}

TEST(PlainSearchA1, ThreePlacesGiveNoLink) {
    Board b;
    b.places(1, 2, 1, {11, 15});
    b.places(1, 3, 4, {34, 54, 74});
    EXPECT_TRUE(b.run("程序030").empty());
    EXPECT_TRUE(b.slot(1).empty());
}
