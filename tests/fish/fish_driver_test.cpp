// The fish drivers: which sets of base lines reach a sub-program, in which order and with
// which counts, the cover table, bad rows, and what a run leaves behind.

#include <gtest/gtest.h>

#include "data/seed_data.h"
#include "techniques/single_digit/fish_frame.h"
#include "tests/fish/fish_fixtures.h"
#include "tests/support/fixtures.h"

using namespace fishtest;

namespace {

std::vector<std::string> calls;

// Cuts the prefix by its length in bytes, so "程序73" gives 73; std::stoi throws when no number
// follows.
int driverNumber(const std::string& name) { return std::stoi(name.substr(std::string("程序").size())); }

// Records a call as "<pass><digit>:<lines in level order> <cv4>/<cv5>/<cv6> <order>".
void recordingStub(FishRun& run) {
    // The lines are read back from the marks on the cells: for each level, the first cell whose
    // mark field is 1 tells which line was chosen.
    std::string lines;
    for (int k = 1; k <= run.levels(); ++k) {
        const Cell* c = run.t.first([&](const Cell& x) { return x.b[kFishMarkField[k]] == 1; });
        // Level 4 is written for driver 74 alone, so a fish of size 4 under 程序73 still shows three
        // lines.
        if (c && (k < 4 || run.driver == 74)) lines += std::to_string(run.lineOf(*c));
    }
    const Order o = run.t.order();
    calls.push_back(std::string(run.cc1 == 2 ? "r" : "c") + std::to_string(run.d()) + ":" + lines + " " +
                    std::to_string(run.cv4) + "/" + std::to_string(run.cv5) + "/" + std::to_string(run.cv6) + " " +
                    (o == Order::Row ? "R" : o == Order::Column ? "C" : "?"));
}

// Records like the stub above and, on its first call, removes the digit from r3c4.
void removingStub(FishRun& run) {
    recordingStub(run);
    // The call has already been recorded here, so a size of 1 means the first one.
    if (calls.size() == 1) fishRemove(run, run.t.byId(34), "");
}

class FishDriver : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override {
        // Restores in reverse because a number may be stubbed twice in one test, as 84 is below.
        // The second save then holds the stub itself, and the original, saved first, has to be put
        // back last.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) registerFishSubProgram(it->first, it->second);
    }
    void stub(int number, FishSubProgram program = recordingStub) {
        saved.emplace_back(number, registerFishSubProgram(number, program));
    }
    std::vector<std::pair<int, FishSubProgram>> saved;
};

// patterns maps a digit to its places, nine rows of nine with x for a candidate; expected lists
// the stub's records in call order.
struct DriverCase {
    const char* what;
    FishRow row;
    std::map<int, std::string> patterns;
    std::vector<std::string> expected;
};

TEST_F(FishDriver, CallsTheSubProgramForEachFittingSetInOrder) {
    // For two and three lines the counts are covers with at least two base cells, covers with one,
    // and their sum. In the second case rows 1 and 2 hold columns 1, 2 and 1, 2, 3: columns 1 and
    // 2 are shared and column 3 is single, so 2/1/3. Rows 3 and 4, with four places and one, fall
    // outside the window. Driver 74 reports 4/0/0, with the last two counts left at zero.
    const std::vector<DriverCase> cases = {
        {"row pass before column pass; first line outside, digit inside",
         {"程序73", 76, 3},
         {{1, "x...x...x ......... ......... ......... x...x...x ......... ......... ......... x...x...x"},
          {2, ".x...x.x. ......... ......... .x...x.x. ......... ......... .x...x.x. ......... ........."}},
         {"r1:159 3/0/3 R", "r2:147 3/0/3 R", "c1:159 3/0/3 C", "c2:268 3/0/3 C"}},
        {"window 2..3: lines of one and four places stay out",
         {"程序72", 82, 3},
         {{1, "xx....... xxx...... xxxx..... x........ ......... ......... ......... ......... ........."}},
         {"r1:12 2/1/3 R", "c1:23 2/1/3 C"}},
        {"window 2..4 of the lone-cell mutant fish of two lines",
         {"程序72", 84, 3},
         {{1, "xx....... xxx...... xxxx..... x........ ......... ......... ......... ......... ........."}},
         {"r1:12 2/1/3 C", "r1:13 2/2/4 C", "r1:23 3/1/4 C", "c1:12 3/1/4 R", "c1:13 2/2/4 R", "c1:23 2/1/3 R"}},
        {"a five-place line joins sets only after the first pair, also between its lines",
         {"程序73", 84, 4},
         {{1, "xx....... xxxxx.... x.x...... ......... ......... ......... ......... ......... ........."}},
         {"r1:132 3/2/5 C"}},
        {"the finned fish's last line may lie below the first",
         {"程序73", 77, 3},
         {{1, "xxxx..... xx....... xxx...... ......... ......... ......... ......... ......... ........."}},
         {"r1:231 3/1/4 R", "c1:132 3/0/3 C", "c1:231 3/0/3 C"}},
        {"four lines: three lines on three covers are never extended",
         {"程序74", 76, 4},
         {{1, "xxx...... xxx...... xxx...... xxxx..... ......... ......... ......... ......... ........."},
          {2, "xx....... .xx...... ..xx..... x..x..... ......... ......... ......... ......... ........."}},
         {"r2:1234 4/0/0 R", "c2:1234 4/0/0 C"}},
        {"finned Franken fish of three lines at (1,3) but not at (1,5)",
         {"程序73", 80, 4},
         {{1, "xx....... x.x...... x..x..... ......... ......... ......... ......... ......... ........."},
          {2, "xxx...... x..x..... x...xx... ......... ......... ......... ......... ......... ........."}},
         {"r1:123 1/3/4 R"}},
        {"shared-cell Franken fish with five covers needs two single covers",
         {"程序73", 82, 4},
         {{1, "xxx...... xx.x..... ..x.x.... ......... ......... ......... ......... ......... ........."},
          {2, "xxx...... .xxx..... x..xx.... ......... ......... ......... ......... ......... ........."}},
         {"r1:123 3/2/5 R"}},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        stub(c.row.sub);
        Engine e;
        patternBoard(e, c.patterns);
        runFish(e, c.row);
        EXPECT_EQ(calls, c.expected);
    }
}

// The first call, rows 1 and 2, sees column 1 shared and columns 2 and 3 single: 1/2/3. The stub
// then removes r3c4, so rows 1 and 3 share column 2 and leave column 1 single: 1/1/2. Row 3 is
// down to one place but is still tried, as its total was taken when the pass began.
TEST_F(FishDriver, LaterSetsSeeRemovalsWhileWindowsKeepThePassTotals) {
    stub(84, removingStub);
    Engine e;
    patternBoard(e, 1, "xx....... x.x...... .x.x..... ......... ......... ......... ......... ......... .........");
    runFish(e, {"程序72", 84, 3});
    // r3 keeps its two places for the window, but its base cells and covers are live.
    EXPECT_EQ(calls, (std::vector<std::string>{"r1:12 1/2/3 C", "r1:13 1/1/2 C", "c1:12 1/2/3 R"}));
}

TEST_F(FishDriver, BadRowsFindNothing) {
    // The board holds a real swordfish and these numbers are stubbed, so a bad row that got
    // through to one of them would show up in calls.
    for (int n : {76, 79, 85}) stub(n);
    const std::string swordfish = "x...x...x ......... ......... ......... x...x...x ......... ......... ......... x...x...x";
    const std::vector<FishRow> bad = {{"程序72", 76, 3}, {"程序72", 79, 4}, {"程序73", 85, 3},
                                      {"程序74", 79, 4}, {"程序73", 76, 4}, {"程序72", 0, 3}};
    for (const FishRow& row : bad) {
        SCOPED_TRACE(rowName(row));
        Engine e;
        patternBoard(e, 1, swordfish);
        EXPECT_FALSE(runFish(e, row));
        EXPECT_TRUE(fishRowProblem(driverNumber(row.driver), row.sub, row.size));
    }
    // A fish row without arguments is not run at all.
    Engine e;
    patternBoard(e, 1, swordfish);
    EXPECT_FALSE(runRow(e, "程序73", false, 0, 0));
    EXPECT_TRUE(calls.empty());
}

TEST(FishRows, ShippedFishRowsNameRunnablePatterns) {
    int fish = 0;
    for (const TechniqueRow& r : seedTechniqueRows()) {
        if (r.程序名 != "程序72" && r.程序名 != "程序73" && r.程序名 != "程序74") continue;
        ++fish;
        EXPECT_FALSE(fishRowProblem(driverNumber(r.程序名), r.附1, r.附2)) << r.程序名 << " " << r.附1;
        EXPECT_EQ(r.ac01, 15);
        EXPECT_EQ(r.路, 0);
        EXPECT_EQ(r.技巧级别, "高级技巧");
    }
    // Keeps the loop from passing because the name filter matched nothing. The number must follow
    // when fish rows are added to the seed table or taken out.
    EXPECT_EQ(fish, 19);
}

TEST_F(FishDriver, CoverRecordsBeyondTheNinthNeverCount) {
    stub(76);
    Engine e;
    patternBoard(e, 1, "x...x...x ......... ......... ......... x...x...x ......... ......... ......... x...x...x");
    FishCoverTable& table = e.scratch.get<FishCoverTable>();
    table.rec.resize(12);
    // rec counts from zero, so 9 to 11 are the tenth to twelfth records. They are filled to look
    // like well-used covers; the counts must stay at three covers, and their b0 must end at 0.
    for (size_t k = 9; k < 12; ++k) {
        table.rec[k].a.fill(1);
        table.rec[k].b0 = 9;
    }
    runFish(e, {"程序73", 76, 3});
    EXPECT_EQ(calls, (std::vector<std::string>{"r1:159 3/0/3 R", "c1:159 3/0/3 C"}));
    for (size_t k = 9; k < 12; ++k) EXPECT_EQ(table.rec[k].b0, 0);
}

TEST_F(FishDriver, ShortCoverTableIsAnErrorAndLosesNothing) {
    stub(76);
    Engine e;
    patternBoard(e, 1, "x...x...x xxxxxxxxx xxxxxxxxx xxxxxxxxx x...x.... xxxxxxxxx xxxxxxxxx xxxxxxxxx ....x...x");
    // Eight records are one too few for nine covers. The run has to throw before any sub-program
    // is called and before any candidate is lost.
    e.scratch.get<FishCoverTable>().rec.resize(8);
    const CellTable before = e.表13;
    EXPECT_THROW(runRow(e, "程序73", true, 76, 3), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    for (int k = 0; k < 81; ++k) EXPECT_EQ(e.表13.rec[k].a, before.rec[k].a);
}

// Ten deductions in one run: nine finned swordfish on rows 5, 9 and 1, one per digit,
// take slots 1 to 9 in the row pass; a swordfish of digit 1 on three columns adds a tenth
// in the column pass, which slot 9 takes as well.
struct SlotCapBoard {
    // One bracketed group of digits per cell, row by row.
    std::string tokens;
    int shared = 0;  // a cell that loses 9 in the row pass and 1 in the column pass
    // Column of each digit's fin in row 1, indexed by digit; entry 0 is unused.
    std::array<int, 10> fin{};
};

// Builds the candidates around a finished solution, so that no deduction can remove a true digit.
// Returns nullopt when the solution leaves no room for a fin or no suitable shared cell; the
// caller then tries the next puzzle.
std::optional<SlotCapBoard> slotCapBoard(const std::string& solution) {
    auto col = [&](int d, int r) {  // column of digit d in row r
        for (int c = 1; c <= 9; ++c)
            if (solution[(r - 1) * 9 + c - 1] - '0' == d) return c;
        return 0;
    };
    std::array<std::array<std::array<bool, 10>, 10>, 10> has{};  // has[r][c][d]
    SlotCapBoard b;
    // Digit 1 stands at K[i] in row Q[i] of the solution, so the three columns of its column
    // swordfish contain its true places.
    const std::array<int, 3> Q = {2, 4, 7};
    std::array<int, 3> K{};
    for (int i = 0; i < 3; ++i) K[i] = col(1, Q[i]);
    for (int d = 1; d <= 9; ++d) {
        const int c1 = col(d, 1), c5 = col(d, 5), c9 = col(d, 9);
        // Searches the box of c1 in row 1: for c1 = 5 that is columns 4 to 6. The fin must avoid
        // the three cover columns, and for digit 1 also the columns K, which may hold a 1 only in
        // the rows Q.
        for (int c = 3 * ((c1 - 1) / 3) + 1; c <= 3 * ((c1 - 1) / 3) + 3 && !b.fin[d]; ++c)
            if (c != c1 && c != c5 && c != c9 && (d != 1 || std::find(K.begin(), K.end(), c) == K.end())) b.fin[d] = c;
        if (!b.fin[d]) return std::nullopt;
        // Rows 1, 5 and 9 hold the digit at c1 c5, c5 c9 and c9 c1, two rows for each cover
        // column, and row 1 has the fin besides.
        for (int c : {c1, c5, b.fin[d]}) has[1][c][d] = true;
        for (int c : {c5, c9}) has[5][c][d] = true;
        for (int c : {c9, c1}) has[9][c][d] = true;
        // The other six rows start with every digit, which gives the fish something to remove.
        for (int r : {2, 3, 4, 6, 7, 8})
            for (int c = 1; c <= 9; ++c) has[r][c][d] = true;
    }
    // Digit 1 on the columns K only in the rows Q: K[0] in Q[0], Q[1]; K[1] in Q[1], Q[2];
    // K[2] in all three.
    for (int r : {2, 3, 4, 6, 7, 8})
        for (int c : K) has[r][c][1] = false;
    has[2][K[0]][1] = has[4][K[0]][1] = true;
    has[4][K[1]][1] = has[7][K[1]][1] = true;
    for (int r : Q) has[r][K[2]][1] = true;
    b.shared = 20 + col(9, 1);
    const int c = col(9, 1);
    // The shared cell needs a 1 that lasts until the column pass. In a column of K it would belong
    // to that fish's own base, and columns col(1, 5) and col(1, 9) are covers of digit 1's fish in
    // the row pass. col(1, 1) needs no test, since 9 and 1 cannot share a cell in row 1.
    if (std::find(K.begin(), K.end(), c) != K.end() || c == col(1, 5) || c == col(1, 9)) return std::nullopt;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            b.tokens += '[';
            for (int d = 1; d <= 9; ++d)
                if (has[r][c][d]) b.tokens += static_cast<char>('0' + d);
            b.tokens += ']';
        }
    return b;
}

TEST(FishSlots, TheTenthDeductionAppendsToSlotNineWithoutLinks) {
    std::optional<SlotCapBoard> board;
    const PoolPuzzle* puzzle = nullptr;
    for (const PoolPuzzle& pz : puzzlePool())
        if ((board = slotCapBoard(pz.solution))) {
            puzzle = &pz;
            break;
        }
    ASSERT_TRUE(board);
    Engine e;
    candidateBoard(e, board->tokens);
    // Calls the program through a context of its own, as vc40 is read from it after the run.
    RunContext ctx = e.context(true, 77, 3);
    const ProtocolSnapshot before(e.表13);
    findProgram("程序73")->run(ctx);
    EXPECT_TRUE(protocolViolations(before, e.表13).empty());
    EXPECT_EQ(ctx.vc40, 9);
    // The row pass goes through the digits in order, so slot n belongs to digit n, and its link is
    // the fin in row 1: fin column 4 gives cell 14.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(slotCells(e.表13, n).empty());
        for (int id : slotCells(e.表13, n)) EXPECT_EQ(e.表13.byId(id).f[n], std::to_string(n));
        EXPECT_EQ(linkedCells(e.表13, n), std::vector<int>{10 + board->fin[n]});
    }
    EXPECT_TRUE(linkedCells(e.表13, 9).empty());
    const Cell& shared = e.表13.byId(board->shared);
    // The 9 from the row pass comes first and the 1 from the column pass is appended, so both
    // removals stay on record in one slot.
    EXPECT_EQ(shared.f[9], "91");
    EXPECT_FALSE(shared.d[9].empty());
    EXPECT_FALSE(shared.d[1].empty());
    EXPECT_NE(shared.d[9], shared.d[1]);
    // A flag of 0 means the candidate is still there, so no cell may have lost its solution digit.
    for (const Cell& c : e.表13.rec)
        EXPECT_EQ(c.a[puzzle->solution[recordOf(c.a0)] - '0'], 0) << c.a0;
}

// What every fish row leaves behind, on a board where it finds something and where not.
TEST(FishProtocol, EveryRowLeavesTheTableAsTheProtocolSays) {
    const std::vector<std::string> boards = {
        // swordfish and finned swordfish material in both directions
        "x...x...x xxxxxxxxx xxxxxxxxx xxxxxxxxx x...x.... xxxxxxxxx xxxxxxxxx xxxxxxxxx ....x...x",
        "xx.x..... ...xxxxx. xxxxxxxx. .x...x... x.x.xxx.x xxxxx.xx. xx.x.x.x. xxxxxx.xx .xxxx.xxx",
        "x........ .x....... ..x...... ...x..... ....x.... .....x... ......x.. .......x. ........x",
    };
    for (const std::string& pattern : boards)
        for (const FishRow& row : allFishRows()) {
            SCOPED_TRACE(rowName(row) + " " + pattern);
            Engine e;
            patternBoard(e, 4, pattern);
            // An arbitrary value that a fish run must leave alone.
            e.vars.sx23 = 7;
            const CellTable before = e.表13;
            const bool step = runFish(e, row);
            // Sub-programs 83 and 84 leave the table in row order, the others in column order.
            const bool coverOrder = row.sub == 83 || row.sub == 84;
            EXPECT_EQ(e.表13.order(), coverOrder ? Order::Row : Order::Column);
            EXPECT_FALSE(e.表13.hasFilter());
            EXPECT_EQ(e.vars.sx23, 7);
            for (const Cell& c : e.表13.rec) {
                EXPECT_EQ(c.b[7] + c.b[6] + c.b[5], 0) << c.a0;
                EXPECT_TRUE(c.c7.empty() && c.c8.empty() && c.c4 == 0 && c.c9 == 0) << c.a0;
                const Cell& was = before.byId(c.a0);
                // b[1] must become 1 on exactly the cells whose candidate flags changed and keep
                // its old value on the rest.
                EXPECT_EQ(c.b[1], c.a == was.a ? was.b[1] : 1) << c.a0;
            }
            if (!step) {
                // A run that reports no step must not leave a record in slot 1 of any cell.
                for (const Cell& c : e.表13.rec) EXPECT_TRUE(c.f[1].empty()) << c.a0;
            }
            EXPECT_TRUE(invariantViolations(e.表13).empty());
        }
}

}  // namespace
