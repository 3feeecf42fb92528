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

int driverNumber(const std::string& name) { return std::stoi(name.substr(std::string("程序").size())); }

// Records a call as "<pass><digit>:<lines in level order> <cv4>/<cv5>/<cv6> <order>".
void recordingStub(FishRun& run) {
    std::string lines;
    for (int k = 1; k <= run.levels(); ++k) {
        const Cell* c = run.t.first([&](const Cell& x) { return x.b[kFishMarkField[k]] == 1; });
        if (c && (k < 4 || run.driver == 74)) lines += std::to_string(run.lineOf(*c));
    }
    const Order o = run.t.order();
    calls.push_back(std::string(run.cc1 == 2 ? "r" : "c") + std::to_string(run.d()) + ":" + lines + " " +
                    std::to_string(run.cv4) + "/" + std::to_string(run.cv5) + "/" + std::to_string(run.cv6) + " " +
                    (o == Order::Row ? "R" : o == Order::Column ? "C" : "?"));
}

class FishDriver : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override {
        for (auto& [number, program] : saved) registerFishSubProgram(number, program);
    }
    void stub(int number) { saved.emplace_back(number, registerFishSubProgram(number, recordingStub)); }
    std::vector<std::pair<int, FishSubProgram>> saved;
};

struct DriverCase {
    const char* what;
    FishRow row;
    std::map<int, std::string> patterns;
    std::vector<std::string> expected;
};

TEST_F(FishDriver, CallsTheSubProgramForEachFittingSetInOrder) {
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

TEST_F(FishDriver, BadRowsFindNothing) {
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
    EXPECT_EQ(fish, 19);
}

TEST_F(FishDriver, CoverRecordsBeyondTheNinthNeverCount) {
    stub(76);
    Engine e;
    patternBoard(e, 1, "x...x...x ......... ......... ......... x...x...x ......... ......... ......... x...x...x");
    FishCoverTable& table = e.scratch.get<FishCoverTable>();
    table.rec.resize(12);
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
    e.scratch.get<FishCoverTable>().rec.resize(8);
    const CellTable before = e.表13;
    EXPECT_THROW(runRow(e, "程序73", true, 76, 3), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    for (int k = 0; k < 81; ++k) EXPECT_EQ(e.表13.rec[k].a, before.rec[k].a);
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
            e.vars.sx23 = 7;
            const CellTable before = e.表13;
            const bool step = runFish(e, row);
            const bool coverOrder = row.sub == 83 || row.sub == 84;
            EXPECT_EQ(e.表13.order(), coverOrder ? Order::Row : Order::Column);
            EXPECT_FALSE(e.表13.hasFilter());
            EXPECT_EQ(e.vars.sx23, 7);
            for (const Cell& c : e.表13.rec) {
                EXPECT_EQ(c.b[7] + c.b[6] + c.b[5], 0) << c.a0;
                EXPECT_TRUE(c.c7.empty() && c.c8.empty() && c.c4 == 0 && c.c9 == 0) << c.a0;
                const Cell& was = before.byId(c.a0);
                EXPECT_EQ(c.b[1], c.a == was.a ? was.b[1] : 1) << c.a0;
            }
            if (!step) {
                for (const Cell& c : e.表13.rec) EXPECT_TRUE(c.f[1].empty()) << c.a0;
            }
            EXPECT_TRUE(invariantViolations(e.表13).empty());
        }
}

}  // namespace
