#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "app/session.h"
#include "data/database.h"
#include "data/seed_data.h"

namespace {

namespace fs = std::filesystem;

class Storage : public ::testing::Test {
protected:
    void SetUp() override {
        path = (fs::temp_directory_path() /
                ("sudoku_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
                   .string();
        remove();
    }
    void TearDown() override { remove(); }
    void remove() {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    }
    // Runs raw SQL on the file, as an outside tool would.
    int raw(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    }
    std::string path;
};

TEST_F(Storage, FreshFileIsSeeded) {
    Database db(path);
    const auto& rows = db.techniqueRows();
    const auto seed = seedTechniqueRows();
    ASSERT_EQ(rows.size(), seed.size());
    EXPECT_TRUE(rows[0].程序名.rfind("排序", 0) == 0);
    EXPECT_GE(db.puzzleCount(), 15);
    auto current = db.currentPuzzle();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->编号, 1);
    EXPECT_EQ(current->解, 0);
}

TEST_F(Storage, SeedOrdersArePermutationsWithMarkerFirst) {
    const auto rows = seedTechniqueRows();
    ASSERT_GT(rows.size(), 3u);
    for (int TechniqueRow::*field : {&TechniqueRow::序, &TechniqueRow::序1, &TechniqueRow::序2, &TechniqueRow::序3}) {
        std::vector<int> values;
        for (const auto& r : rows) values.push_back(r.*field);
        std::sort(values.begin(), values.end());
        for (size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k], static_cast<int>(k + 1));
        EXPECT_EQ(rows[0].*field, 1);
    }
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].序, static_cast<int>(k + 1));
}

TEST_F(Storage, CurrentRecordIsTheFirstMarkedInOrder) {
    {
        Database db(path);
        ASSERT_EQ(raw("UPDATE 表21 SET aa1 = '*' WHERE ord IN (3, 5)"), SQLITE_OK);
        raw("UPDATE 表21 SET aa1 = '' WHERE ord = 1");
    }
    Database db(path);
    EXPECT_EQ(db.currentPuzzle()->ord, 3);
    auto fifth = db.puzzles()[4];
    db.setCurrent(fifth.key);
    int marked = 0;
    for (const auto& p : db.puzzles()) marked += p.aa1 == "*";
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(db.currentPuzzle()->key, fifth.key);
}

TEST_F(Storage, FailedMarkMoveKeepsTheOldMark) {
    Database db(path);
    long long before = db.currentPuzzle()->key;
    db.faultHook = [](const char* point) {
        if (std::string(point) == "setCurrent") throw std::runtime_error("crash");
    };
    EXPECT_THROW(db.setCurrent(db.puzzles()[2].key), std::runtime_error);
    db.faultHook = nullptr;
    EXPECT_EQ(db.currentPuzzle()->key, before);
}

TEST_F(Storage, EmptyBankWritesAreNoOps) {
    Database db(path);
    for (const auto& p : db.puzzles()) db.deletePuzzle(p.key);
    EXPECT_FALSE(db.currentPuzzle().has_value());
    Grid sol{};
    sol.fill(1);
    EXPECT_FALSE(db.writeSolveResult(81, "容易", "x", 1));
    EXPECT_FALSE(db.writeSolution(sol));
    EXPECT_EQ(db.puzzleCount(), 0);
    Session s(path);  // a session starts on an empty board
    for (const Cell& c : s.engine().表13.rec) EXPECT_EQ(c.b[1], 2);
}

TEST_F(Storage, SolutionOnlyWhole) {
    Database db(path);
    Grid partial{};
    partial.fill(5);
    partial[40] = 0;
    EXPECT_THROW(db.writeSolution(partial), DbError);
    EXPECT_EQ(db.currentPuzzle()->解, 0);
    partial[40] = 5;
    EXPECT_TRUE(db.writeSolution(partial));
    EXPECT_EQ(db.currentPuzzle()->解, 1);
    EXPECT_EQ(db.currentPuzzle()->x[40], 5);
}

TEST_F(Storage, ConstraintsRejectBadValues) {
    { Database db(path); }
    EXPECT_NE(raw("UPDATE 表21 SET xy11 = 10"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET xy11 = -1"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET 解 = 2"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET 解 = 1"), SQLITE_OK);  // no solution stored
    EXPECT_NE(raw("INSERT INTO 表1 (键) VALUES (2)"), SQLITE_OK);
    EXPECT_EQ(raw("UPDATE 表21 SET 编号 = 1000"), SQLITE_OK);
    Database db(path);
    EXPECT_EQ(db.puzzles()[0].编号, 1000);
    EXPECT_EQ(db.puzzles()[1].编号, 1000);  // numbers may repeat
}

TEST_F(Storage, LegacyCellColumnsAreIgnored) {
    { Database db(path); }
    ASSERT_EQ(raw("ALTER TABLE 表21 ADD COLUMN xy20 INTEGER DEFAULT 7"), SQLITE_OK);
    ASSERT_EQ(raw("ALTER TABLE 表21 ADD COLUMN x90 INTEGER DEFAULT 7"), SQLITE_OK);
    Database db(path);
    auto p = db.currentPuzzle();
    ASSERT_TRUE(p);
    int givens = 0;
    for (int v : p->xy) givens += v > 0;
    EXPECT_EQ(givens, p->已知数);
    p->编号 = 0;
    long long key = db.appendAsCurrent(*p);
    EXPECT_EQ(db.currentPuzzle()->key, key);
    EXPECT_EQ(db.currentPuzzle()->xy, p->xy);
}

TEST_F(Storage, InputRecordBlanks) {
    Database db(path);
    db.setInput(55, 7);
    EXPECT_EQ(db.input()[recordOf(55)], 7);
    db.blankInput();
    for (int v : db.input()) EXPECT_EQ(v, 0);
}

TEST_F(Storage, InterruptedRewriteKeepsTheTable) {
    Database db(path);
    auto rows = db.techniqueRows();
    std::reverse(rows.begin() + 1, rows.end());
    db.faultHook = [](const char* point) {
        if (std::string(point) == "rewriteTechniques") throw std::runtime_error("crash");
    };
    EXPECT_THROW(db.rewriteTechniques(rows), std::runtime_error);
    db.faultHook = nullptr;
    Database again(path);
    ASSERT_EQ(again.techniqueRows().size(), rows.size());
    EXPECT_EQ(again.techniqueRows()[3].程序名, seedTechniqueRows()[3].程序名);
}

TEST_F(Storage, StartUpState) {
    {
        Database db(path);
        db.setInput(11, 4);
        db.setUse(db.techniqueRows()[4].key, "**", 12);
    }
    Session s(path);
    for (int v : s.db().input()) EXPECT_EQ(v, 0);
    const auto& row = s.db().techniqueRows()[4];
    EXPECT_TRUE(row.用.empty());
    EXPECT_EQ(row.使用数, 12);
    const SharedVars& v = s.vars();
    EXPECT_EQ(v.zc12, 1);
    EXPECT_EQ(v.zc13, 1);
    EXPECT_EQ(v.zc3 + v.zc4 + v.zc14 + v.zc15 + v.zc16 + v.zc17 + v.sx23 + v.last_display_kind, 0);
    EXPECT_FALSE(v.av5.has_value());
    for (const Cell& c : s.engine().表13.rec) {
        EXPECT_EQ(c.ap0, 0);
        EXPECT_EQ(c.b[1], 2);
    }
}

TEST(OrderCaptions, FromTheMarkerOnly) {
    struct Case {
        const char* marker;
        const char* c18;
        const char* c17;
    };
    for (Case c : {Case{"排序1", "排序（2）", "教学排序"}, Case{"排序2", "排序（3）", "解题排序"},
                   Case{"排序3", "排序（1）", "教程排序"}, Case{"排序2  ", "排序（3）", "解题排序"}}) {
        auto captions = orderButtonCaptions(c.marker);
        ASSERT_TRUE(captions) << c.marker;
        EXPECT_EQ(captions->first, c.c18);
        EXPECT_EQ(captions->second, c.c17);
    }
    EXPECT_FALSE(orderButtonCaptions("程序14"));
    EXPECT_FALSE(orderButtonCaptions(""));
}

}  // namespace
