// The continuous-loop check on given level records: which unit each weak link clears.
// The records are made up for the rule under test on a board with every candidate, so
// the removals show the units chosen, not a solved loop (the program boards and the
// soundness sweep check real loops).

#include <vector>

#include "techniques/matching_chains/grouped_search.h"
#include "tests/matching_chains/match_test_support.h"

using namespace match_test;
using match::ChainNode;
using match::GroupedSearch;

namespace {

struct Level {
    int level, cell, digit, kind, linkSize, filter, len;
};

// Every cell of `cells` but the chain cells, losing d.
Removals unitLoses(const std::vector<int>& cells, int d, const std::vector<int>& chain) {
    Removals out;
    for (int id : cells) {
        bool inChain = false;
        for (int c : chain) inChain |= c == id;
        if (!inChain) out.insert({id, d});
    }
    return out;
}
std::vector<int> unit(int kind, int n) {
    const auto& cells = unitCells(kind, n);
    return {cells.begin(), cells.end()};
}
Removals join(Removals a, const Removals& b) {
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace

TEST(GroupedLoopCheck, ClearsTheUnitOfEachWeakLink) {
    struct Case {
        const char* name;
        GroupedSearch::Mode mode;
        int startDigit;
        std::vector<int> chain;
        std::vector<Level> levels;  // from the record before the first treated level to the end
        Removals expect;
    };
    using M = GroupedSearch::Mode;
    const std::vector<int> c1Pair = {11, 15, 35, 31};
    const std::vector<int> c1Bivalue = {11, 15, 35, 31, 38};
    const std::vector<int> d1Start = {11, 13, 33, 37};
    const std::vector<int> d1Deeper = {11, 14, 44, 46, 56, 66, 64, 55, 45};
    const std::vector<Case> cases = {
        {"C1: the closing link replaces the last pair step's weak link", M::C1, 1, c1Pair,
         {{0, 15, 1, 0, 2, 7, 2}, {1, 31, 1, 2, 2, 7, 4}},
         unitLoses(unit(3, 1), 1, c1Pair)},
        {"C1: a bivalue end is not treated, neither is the closing link; level 1 by the shared column",
         M::C1, 1, c1Bivalue,
         {{0, 15, 1, 0, 2, 7, 2}, {1, 31, 1, 3, 2, 7, 4}, {2, 38, 6, 4, 1, 7, 5}},
         unitLoses(unit(3, 5), 1, c1Bivalue)},
        {"D1: the weak link into a level-0 bivalue node uses the start's other digit; after a bivalue node "
         "level 1 is treated only through a pair",
         M::D1, 1, d1Start,
         {{-1, 11, 2, 0, 0, 7, 1}, {0, 13, 3, 4, 1, 7, 2}, {1, 37, 3, 3, 2, 7, 4}},
         unitLoses(unit(2, 1), 2, d1Start)},
        {"D1: a three-place line step seen through the box (b), a group's single unit (a), the shared column "
         "(d), a box-only sight after a pair (e)",
         M::D1, 1, d1Deeper,
         {{-1, 11, 2, 0, 0, 7, 1},
          {0, 14, 4, 4, 1, 7, 2},
          {1, 46, 4, 3, 3, match::kColumn, 4},
          {2, 56, 4, 3, 2, 7, 5},
          {3, 64, 4, 2, 2, 7, 7},
          {4, 45, 4, 1, 2, 7, 9}},
         join(join(unitLoses(unit(2, 1), 2, d1Deeper), unitLoses(unit(1, 2), 4, d1Deeper)),
              join(unitLoses(unit(3, 6), 4, d1Deeper), unitLoses(unit(1, 5), 4, d1Deeper)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        RunContext ctx = b.e.context();
        GroupedSearch g(ctx, c.mode, false);
        g.v.beginRun(c.mode == M::C1 ? 35 : 36, "", "扩展匹配链 C1", "英文名:X-Chain  ", 1, 0, 1, 0);
        g.v.af[1] = c.startDigit;
        g.start = recordOf(c.chain.front());
        for (size_t i = 0; i < c.chain.size(); ++i) g.chain[i] = static_cast<uint8_t>(recordOf(c.chain[i]));
        for (const Level& l : c.levels) {
            ChainNode& n = g.node(l.level);
            n.cell = recordOf(l.cell);
            n.digit = l.digit;
            n.kind = l.kind;
            n.linkSize = l.linkSize;
            n.filter = l.filter;
            n.len = l.len;
        }
        g.live.refresh(b.t());
        match::程序013(g, c.levels.back().level);
        EXPECT_EQ(b.slot(1), c.expect);
        EXPECT_EQ(g.v.vc40, c.expect.empty() ? 1 : 2);
        EXPECT_EQ(g.v.cv50, c.expect.empty() ? 0 : 1);
        int captions = 0;
        for (const Cell& cell : b.t().rec) {
            if (cell.c7.empty()) continue;
            ++captions;
            EXPECT_EQ(cell.c7, "扩展匹配链 C1(连续环 1)");
            EXPECT_EQ(cell.c8, "英文名:X-Chain  (Nice Loop )");
            EXPECT_EQ(cell.a0, c.expect.begin()->first) << "caption on the first changed cell";
        }
        EXPECT_EQ(captions, c.expect.empty() ? 0 : 1);
    }
}

// Switching cells keep the two digits of their switch, removed digits appended in order;
// the linked digits of the chain cells follow their labels.
TEST(GroupedLoopCheck, SwitchingCellsKeepTheirTwoDigits) {
    Board b;
    RunContext ctx = b.e.context();
    GroupedSearch g(ctx, GroupedSearch::Mode::D1, false);
    g.v.beginRun(36, "", "扩展匹配链 D1", "英文名:X-Chain  ", 0, 0, 0, 0);
    g.v.af[1] = 1;
    const std::vector<int> chain = {11, 13, 18};
    g.start = recordOf(11);
    for (size_t i = 0; i < chain.size(); ++i) g.chain[i] = static_cast<uint8_t>(recordOf(chain[i]));
    b.at(13).c6 = "34";
    g.node(-1) = {recordOf(11), 0, 0, 2, 7, 0, 1};
    g.node(0) = {recordOf(13), 1, 0, 3, 7, 4, 2};  // bivalue node in the start's row
    g.node(1) = {recordOf(18), 2, 0, 1, 7, 5, 3};  // switch at 13 from 3 to 1
    g.live.refresh(b.t());
    match::程序013(g, 1);
    EXPECT_EQ(b.at(13).f[1], "2456789");
    EXPECT_EQ(b.at(13).e[1], "34");
    EXPECT_EQ(b.at(12).f[1], "2");  // the start's other digit leaves the shared row
    EXPECT_EQ(b.at(13).d[2], ids({11, 13, 18}));
    EXPECT_EQ(b.at(12).c7, "扩展匹配链 D1(连续环 1)");
    EXPECT_TRUE(b.at(13).c7.empty());
}
