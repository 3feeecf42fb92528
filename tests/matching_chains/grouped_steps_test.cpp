// The strong step, the in-cell switch and the level step of the grouped searches, on
// links shaped per case.

#include <functional>
#include <vector>

#include "techniques/matching_chains/grouped_search.h"
#include "tests/matching_chains/match_test_support.h"

using namespace match_test;
using match::ChainNode;
using match::GroupedSearch;

namespace {

// The step tests work at level 2, so the previous end sits in node(1). added() relies on this
// constant too, so it does not fit a board built for another level.
constexpr int kLevel = 2;

// A search stopped at level L (kLevel by default): the chain before the step is given,
// its last cell the previous end of level L - 1, every chain cell carrying the level's mark.
struct StepBoard {
    // Declaration order matters: ctx is taken from b.e and g is built on ctx, and C++ initialises
    // members in the order they are declared.
    Board b;
    RunContext ctx{b.e.context()};
    GroupedSearch g;

    StepBoard(const std::function<void(Board&)>& shape, const std::vector<int>& chain, int carried, int filter,
              int startDigit, GroupedSearch::Mode mode = GroupedSearch::Mode::C1, int level = kLevel)
        : g(ctx, mode, false) {
        // Shaping comes before the link build, because the links follow from the candidates still
        // on the board.
        shape(b);
        match::buildLinkTable(ctx, g.links, true);
        g.live.refresh(b.t());
        g.start = recordOf(chain.front());
        g.v.setStart(b.at(chain.front()), startDigit);
        // Chains are given as cell ids but stored as record indices, row by row: 35 becomes 22.
        // The highest index is 80, so a byte holds it.
        for (size_t i = 0; i < chain.size(); ++i) {
            g.chain[i] = static_cast<uint8_t>(recordOf(chain[i]));
            g.markOf(level).set(recordOf(chain[i]));
        }
        // Only cell, digit, filter and len are set here. A test that depends on how the previous
        // end was reached sets kind, linkSize and endFlag itself before the step.
        ChainNode& prev = g.node(level - 1);
        prev.cell = recordOf(chain.back());
        prev.digit = carried;
        prev.filter = filter;
        prev.len = static_cast<int>(chain.size());
    }
    // Returns what the step appended, in chain order: the previous len is the first new index.
    // With chain {99, 71} that is 2, so entries 2 to out.len - 1 are read.
    std::vector<int> added(const ChainNode& out) {
        std::vector<int> ids;
        for (int i = g.node(kLevel - 1).len; i < out.len; ++i) ids.push_back(idOfRecord(g.chain[i]));
        return ids;
    }
    std::set<int> cells(const match::CellSet& s) const {
        std::set<int> ids;
        for (int k = 0; k < 81; ++k)
            if (s.test(k)) ids.insert(idOfRecord(k));
        return ids;
    }
};

// With step false the remaining fields are not compared. In the cases endFlag 1 goes with an end
// standing for a line group and 2 with a return to the start; linkSize counts the places of the
// link.
struct Expect {
    bool step = false;
    std::vector<int> added;
    int end = 0, code = 0, endFlag = 0, linkSize = 0;
};
const Expect kNoStep;
// The end is normally the last added cell, but a step that closes on the start does not add it
// again: stepTo({31}, 35, 0, 2, 2) appends 31 only, while the end is 35.
Expect stepTo(std::vector<int> added, int end, int code, int endFlag, int linkSize) {
    Expect e;
    e.step = true;
    e.added = std::move(added);
    e.end = end, e.code = code, e.endFlag = endFlag, e.linkSize = linkSize;
    return e;
}

}  // namespace

TEST(StrongStep, FollowsPairsAndThreePlaceLinks) {
    struct Case {
        const char* name;
        std::function<void(Board&)> shape;
        std::vector<int> chain;  // start first, previous end last
        // near is the place where the weak link enters the strong link. startDigit decides only
        // the closing cases: the pair 31, 35 back to 35 closes with 5 and is refused with 7.
        int startDigit, near, kind;
        Expect expect;
        std::set<int> flagged;  // visit flags of the kind left behind
    };
    // Every keep list here and in row3 has to contain 31, where the planted solution holds 5.
    // Without it, drop() would fail its assertion.
    auto box1 = [](std::vector<int> keep) { return [keep](Board& b) { b.places(5, 1, 1, keep); }; };
    auto row3 = [](std::vector<int> keep) { return [keep](Board& b) { b.places(5, 2, 3, keep); }; };
    // In the first case 71 sees 21 and 31 along column 1, so these two form the near group and 32
    // is the end. Entering from 72 at 22 pairs 22 with 32 instead and ends on 31. For a
    // three-place closure the last chain cell must see both near places: 11 sees 31 and 32 through
    // box 1, 71 sees only 31.
    const std::vector<Case> cases = {
        {"box: near and second on the previous end's column", box1({21, 31, 32}), {99, 71}, 1, 21, 1,
         stepTo({21, 31, 32}, 32, 3, 0, 3), {21, 31}},
        {"box: near and third on its column", box1({22, 31, 32}), {99, 72}, 1, 22, 1,
         stepTo({22, 32, 31}, 31, 3, 0, 3), {22, 31}},
        {"box: near and second on its row", box1({21, 22, 31}), {99, 25}, 1, 22, 1,
         stepTo({22, 21, 31}, 31, 2, 0, 3), {21, 22}},
        {"box: near and third on its row", box1({21, 31, 32}), {99, 35}, 1, 32, 1,
         stepTo({32, 31, 21}, 21, 2, 0, 3), {21, 32}},
        {"box entered along an arm's other line: no step, second place flagged", box1({21, 31, 32}), {99, 72}, 1,
         32, 1, kNoStep, {21, 32}},
        {"row: near and third in the previous end's box", row3({31, 35, 36}), {99, 24}, 1, 35, 2,
         stepTo({35, 36, 31}, 31, 4, 0, 3), {31, 35}},
        {"row: near and second in its box", row3({31, 32, 36}), {99, 11}, 1, 31, 2,
         stepTo({31, 32, 36}, 36, 4, 0, 3), {31, 32}},
        {"row: lone near, group end in the other box", row3({31, 35, 36}), {99, 11}, 1, 31, 2,
         stepTo({31, 35, 36}, 36, 1, 1, 3), {31, 35}},
        {"row: near outside the previous end's box: no step", row3({31, 32, 36}), {99, 71}, 1, 31, 2, kNoStep,
         {31, 32}},
        {"pair", row3({31, 35}), {99, 11}, 1, 31, 2, stepTo({31, 35}, 35, 4, 0, 2), {31, 35}},
        {"pair back to the start on the start digit", row3({31, 35}), {35, 19, 11}, 5, 31, 2,
         stepTo({31}, 35, 0, 2, 2), {31}},
        {"pair back to the start on another digit: no step", row3({31, 35}), {35, 19, 11}, 7, 31, 2, kNoStep, {31}},
        {"pair whose partner is another chain cell: no step", row3({31, 35}), {99, 35, 11}, 5, 31, 2, kNoStep,
         {31}},
        {"three places back to the start, both near places seen", row3({31, 32, 36}), {36, 19, 11}, 5, 31, 2,
         stepTo({31, 32}, 36, 0, 2, 3), {31, 32}},
        {"three places back to the start, second near place unseen: no closure", row3({31, 32, 36}),
         {36, 19, 71}, 5, 31, 2, kNoStep, {31, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepBoard s(c.shape, c.chain, 5, match::kAllUnits, c.startDigit);
        ChainNode out;
        // No case expects -1, so an accepted step that leaves code unwritten fails the comparison.
        int code = -1;
        const bool step = match::程序011(s.g, kLevel, recordOf(c.near), c.kind, out, code);
        // A wrong result ends the whole test, since out has no agreed meaning then; later cases do
        // not run.
        ASSERT_EQ(step, c.expect.step);
        // Checked before the early exit because refused steps leave flags as well. The flag index
        // is kind + 1, so box links use 2 and row links 3.
        EXPECT_EQ(s.cells(s.g.m.flag[c.kind + 1][kLevel]), c.flagged);
        if (!step) continue;
        EXPECT_EQ(s.added(out), c.expect.added);
        EXPECT_EQ(idOfRecord(out.cell), c.expect.end);
        EXPECT_EQ(code, c.expect.code);
        EXPECT_EQ(out.filter, match::filterOfCode(c.expect.code));
        EXPECT_EQ(out.endFlag, c.expect.endFlag);
        EXPECT_EQ(out.linkSize, c.expect.linkSize);
        EXPECT_EQ(out.digit, 5);
        // A strong step stays on the carried digit, so each added cell is labelled with 5 alone.
        for (int id : c.expect.added) EXPECT_EQ(s.b.at(id).c6, "5") << id;
    }
}

TEST(InCellSwitch, FollowsTheLinkOfAnotherDigit) {
    struct Case {
        const char* name;
        std::function<void(Board&)> shape;
        // field joins kind and digit: 25 is the row link of 5, 15 the box link of 5. No near cell
        // is passed, because the previous end is itself the first place of the link.
        int end, carried, field;
        Expect expect;
        std::set<int> marked;  // level mark left behind besides the chain
    };
    auto row3 = [](std::vector<int> keep) { return [keep](Board& b) { b.places(5, 2, 3, keep); }; };
    auto box1 = [](std::vector<int> keep) { return [keep](Board& b) { b.places(5, 1, 1, keep); }; };
    // From 31 with 5 in 31, 35, 36, the step adds 35, then ends on 36. From 37 with the group 31,
    // 32 it adds 32 first, then ends on 31. From the corner 31 of the box L, the other places 21
    // and 32 share no line, and code 0 is expected.
    const std::vector<Case> cases = {
        {"pair", row3({31, 35}), 31, 7, 25, stepTo({35}, 35, 4, 0, 2), {}},
        {"the carried digit's field is skipped", row3({31, 35}), 31, 5, 25, kNoStep, {}},
        {"a field the cell does not carry", row3({31, 35}), 31, 7, 26, kNoStep, {}},
        {"row from its lone place, nearer group cell first", row3({31, 35, 36}), 31, 7, 25,
         stepTo({35, 36}, 36, 1, 1, 3), {35}},
        {"row from its lone place after the group", row3({31, 32, 37}), 37, 7, 25, stepTo({32, 31}, 31, 1, 1, 3),
         {31}},
        {"row from a place of the group: no step, the other place stays marked", row3({31, 32, 37}), 31, 7, 25,
         kNoStep, {32}},
        {"box from an arm to a group on the corner's column", box1({21, 22, 31}), 22, 7, 15,
         stepTo({21, 31}, 31, 3, 0, 3), {21}},
        {"box from an arm to a group on the corner's row", box1({21, 31, 32}), 21, 7, 15,
         stepTo({31, 32}, 32, 2, 0, 3), {31}},
        {"box from the corner: reported, no filter", box1({21, 31, 32}), 31, 7, 15, stepTo({21, 32}, 32, 0, 0, 3),
         {21}},
        {"box from the far arm: reported, no filter", box1({21, 31, 32}), 32, 7, 15, stepTo({21, 31}, 31, 0, 0, 3),
         {21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepBoard s(c.shape, {99, c.end}, c.carried, match::kAllUnits, 1);
        // Stands for the label of the digit that reached this cell, so that a switch to 5 can be
        // seen as an appended digit.
        s.b.at(c.end).c6.assign(1, '7');
        ChainNode out;
        int code = -1;
        const bool step = match::程序012(s.g, kLevel, c.field, out, code);
        ASSERT_EQ(step, c.expect.step);
        // The constructor already marked both chain cells. Of the added cells only the first of a
        // three-place link joins them; the new end stays unmarked.
        std::set<int> marked = c.marked;
        marked.insert({99, c.end});
        EXPECT_EQ(s.cells(s.g.markOf(kLevel)), marked);
        if (!step) {
            // A refused switch must leave the label as it was.
            EXPECT_EQ(s.b.at(c.end).c6, "7");
            continue;
        }
        EXPECT_EQ(s.added(out), c.expect.added);
        EXPECT_EQ(idOfRecord(out.cell), c.expect.end);
        EXPECT_EQ(code, c.expect.code);
        EXPECT_EQ(out.endFlag, c.expect.endFlag);
        EXPECT_EQ(out.linkSize, c.expect.linkSize);
        EXPECT_EQ(out.digit, 5);
        EXPECT_EQ(s.b.at(c.end).c6, "75");
        for (int id : c.expect.added) EXPECT_EQ(s.b.at(id).c6, "5") << id;
        // A group end is stored as two cells: out.cell is the last one added and groupMate the
        // first, such as 36 and 35.
        if (c.expect.linkSize == 3) {
            EXPECT_EQ(idOfRecord(out.groupMate), c.expect.added.front());
        }
    }
}

// The level step at the deepest level, from a previous end described by how it was
// reached. Each shape offers one step; whether it is taken, and judged, shows in the
// removals: 02 clears the start digit from the cells that see start and end, 03 takes
// the end digit from the start and the start digit from the end.
TEST(LevelStep, TakesOnlyTheStepsThePreviousEndAllows) {
    using M = GroupedSearch::Mode;
    // The cases use kind 4 with linkSize 1 for a bivalue step. filter goes through the StepBoard
    // constructor, the other three are written into the node afterwards.
    struct Reached {
        int kind, linkSize, endFlag, filter;
    };
    struct Case {
        const char* name;
        M mode;
        std::function<void(Board&)> shape;
        std::vector<int> chain;  // start first, previous end last
        int carried, startDigit;
        Reached prev;
        Removals expect;
    };
    // Box 1 holds 5 in 21, 31, 32: from 71 the step enters through column 1 and ends on 32.
    auto boxL = [](Board& b) { b.places(5, 1, 1, {21, 31, 32}); };
    // Row 3 holds 5 in 31 and 35 only: a switch at 31, or a pair step into 31.
    auto rowPair = [](Board& b) { b.places(5, 2, 3, {31, 35}); };
    // 23 = {5, 7} or {4, 7} next to 22.
    auto bivalue57 = [](Board& b) { b.cell(23, "57"); };
    // Entering 23 on 7 leaves the end on 4, which differs from the start digit 5, so only the
    // removal from start and end can apply.
    auto bivalue47 = [](Board& b) { b.cell(23, "47"); };
    constexpr int all = match::kAllUnits;
    // Start 99 and end 32 have two common neighbours: 39 on row 3 and column 9, and 92 on row 9
    // and column 2.
    const Removals clears5From3992 = {{39, 5}, {92, 5}};
    // The switch at 31 ends on 35. Start 99 shares 39 and 95 with it, but 39 lost its 5 in the
    // shaping, so only 95 is cleared. In the D1 pair case start 95 and end 35 see each other on
    // column 5, so 95 loses 5 and 35 loses 7.
    const std::vector<Case> cases = {
        {"three-place box step after a three-place box step: refused", M::C1, boxL, {99, 71}, 5, 5, {1, 3, 0, all},
         {}},
        {"three-place box step after a box pair step", M::C1, boxL, {99, 71}, 5, 5, {1, 2, 0, all}, clears5From3992},
        {"three-place box step after a three-place row step", M::C1, boxL, {99, 71}, 5, 5, {2, 3, 0, all},
         clears5From3992},
        {"switch after a pair step", M::C1, rowPair, {99, 31}, 7, 5, {2, 2, 0, all}, {{95, 5}}},
        {"no switch after a bivalue step", M::C1, rowPair, {99, 31}, 7, 5, {4, 1, 0, all}, {}},
        {"no switch from an end whose filter names one unit", M::C1, rowPair, {99, 31}, 7, 5,
         {1, 3, 0, match::kRow}, {}},
        {"bivalue step", M::C1, bivalue57, {99, 22}, 7, 5, {2, 2, 0, all}, {{29, 5}, {93, 5}}},
        {"no bivalue step from a group confined to its box", M::C1, bivalue57, {99, 22}, 7, 5,
         {2, 3, 1, match::kBox}, {}},
        {"D1: another digit seeing the start after a pair step: 03", M::D1, rowPair, {95, 91}, 5, 7, {2, 2, 0, all},
         {{95, 5}, {35, 7}}},
        {"D1: the same after a three-place box step (filter one column): no 03", M::D1, boxL, {39, 71}, 5, 7,
         {2, 2, 0, all}, {}},
        {"C1: 03 whatever the filter", M::C1, boxL, {39, 71}, 5, 7, {2, 2, 0, all}, {{39, 5}, {32, 7}}},
        {"D1: another digit seeing the start after a bivalue step: no 03", M::D1, bivalue47, {29, 22}, 7, 5,
         {2, 2, 0, all}, {}},
        {"C1: 03 after a bivalue step", M::C1, bivalue47, {29, 22}, 7, 5, {2, 2, 0, all}, {{29, 4}}},
    };
    // From a shallower level the search could go on past the new end, and removals of later steps
    // would blur which step was taken.
    constexpr int kDeepest = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepBoard s(c.shape, c.chain, c.carried, c.prev.filter, c.startDigit, c.mode, kDeepest);
        ChainNode& prev = s.g.node(kDeepest - 1);
        prev.kind = c.prev.kind;
        prev.linkSize = c.prev.linkSize;
        prev.endFlag = c.prev.endFlag;
        s.g.level(kDeepest);
        // The whole slot is compared, so an extra removal fails as surely as a missing one, and an
        // empty set demands that nothing was recorded there.
        EXPECT_EQ(s.b.slot(1), c.expect);
    }
}
