// The two-digit breaker run by the step driver: the current puzzle's stored solution reaches
// the run and decides which digit leaves the cell.

#include <gtest/gtest.h>

#include "tests/support/driver_fixture.h"

namespace {

// A full grid with the rectangle 14, 15, 44, 45 (6 and 7) left open: two completions.
const char* grid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

class BreakerInTheDriver : public DriverFixture {
protected:
    void load(bool withSolution) {
        PuzzleRecord r;
        r.xy = gridOf(grid);
        for (int id : {14, 15, 44, 45}) r.xy[recordOf(id)] = 0;
        for (int v : r.xy) r.已知数 += v > 0;
        if (withSolution) {
            r.x = gridOf(grid);
            r.x[recordOf(14)] = r.x[recordOf(45)] = 7;
            r.x[recordOf(15)] = r.x[recordOf(44)] = 6;
            r.解 = 1;
        }
        db->appendAsCurrent(r);
        engine.load(r.xy);
        history.clear();
        TechniqueRow row;
        row.程序名 = "程序92";
        row.关 = 1;
        row.ac01 = 17;
        useRows({row});
    }
};

TEST_F(BreakerInTheDriver, StoredSolutionKeepsItsDigit) {
    load(true);
    const StepResult r = click();
    ASSERT_EQ(r.outcome, StepOutcome::Technique);
    EXPECT_EQ(r.程序名, "程序92");
    EXPECT_FALSE(r.wrongElimination);
    EXPECT_EQ(cands(engine.表13, 14), "7");
}

TEST_F(BreakerInTheDriver, WithoutOneTheHigherDigitLeaves) {
    load(false);
    ASSERT_EQ(click().outcome, StepOutcome::Technique);
    EXPECT_EQ(cands(engine.表13, 14), "6");
}

}  // namespace
