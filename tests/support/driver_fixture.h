#pragma once
// A driver set-up without widgets: a temporary database, the solving state, the step
// history and a recording board.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/step_driver.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_board.h"

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("sudoku_driver_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
                    .string();
        removeFiles();
        db = std::make_unique<Database>(path_);
        env = std::make_unique<DriverEnv>(DriverEnv{engine, *db, history, board});
    }
    void TearDown() override {
        env.reset();
        db.reset();
        removeFiles();
    }

    // Appends the puzzle as the current bank record and loads it as a new solve on a
    // freshly drawn board.
    void loadPuzzle(const std::string& puzzle) {
        board.controls.clear();
        PuzzleRecord r;
        r.xy = gridOf(puzzle);
        for (int v : r.xy) r.已知数 += v > 0;
        db->appendAsCurrent(r);
        engine.load(r.xy);
        history.clear();
        engine.vars.zc4 = 0;
        engine.vars.resetForNewSolve();
        db->blankUseMarks();
    }

    // Replaces the technique table by the marker, the two placeholders and these rows
    // (numbered from 4 in the order given).
    void useRows(std::vector<TechniqueRow> rows) {
        std::vector<TechniqueRow> all;
        for (int n = 1; n <= 3; ++n) {
            TechniqueRow r;
            r.序 = r.序1 = r.序2 = r.序3 = n;
            r.程序名 = n == 1 ? "排序1" : "占位";
            all.push_back(r);
        }
        int n = 4;
        for (TechniqueRow r : rows) {
            if (!r.序) r.序 = n;
            r.序1 = r.序2 = r.序3 = r.序;
            ++n;
            all.push_back(r);
        }
        db->rewriteTechniques(all);
    }

    StepResult click() { return teachingStep(*env); }

    Engine engine;
    StepHistory history;
    RecordingBoard board;
    std::unique_ptr<Database> db;
    std::unique_ptr<DriverEnv> env;

private:
    void removeFiles() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
    }
    std::string path_;
};

inline TechniqueRow techniqueRow(const std::string& program, const std::string& level, int kind, int route = 0) {
    TechniqueRow r;
    r.程序名 = program;
    r.关 = 1;
    r.技巧级别 = level;
    r.技巧名 = program + "名";
    r.英文名 = program + " name";
    r.ac01 = kind;
    r.路 = route;
    return r;
}
