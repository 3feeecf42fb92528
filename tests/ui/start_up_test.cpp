// Start-up through the function the program runs: a failure on the way is reported once
// and leaves nothing open; what the opening rebuilt is said in the message box.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "core/board.h"
#include "ui/qt_board.h"
#include "ui/start_up.h"

namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
public:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("sudoku_start_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / Database::kFileName).string();
        { Database seeded(path); }
    }
    void TearDown() override { fs::remove_all(folder); }
    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(db);
    }
    std::optional<Started> start() {
        return startUp(path, [this](const std::string& text) { reports.push_back(text); });
    }
    fs::path folder;
    std::string path;
    std::vector<std::string> reports;
};

// A file the program refuses (here a bank without one of its columns, which once ended in
// an uncaught exception) and a folder in use: one report each, nothing left open.
TEST_F(StartUp, FailureIsReportedOnceAndLeavesNothingOpen) {
    {
        Session holder(path);
        EXPECT_FALSE(start());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("正被另一个数独教学程序使用"), std::string::npos) << reports[0];
    }
    sql("ALTER TABLE 表21 DROP COLUMN xy55");
    EXPECT_FALSE(start());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find(path), std::string::npos) << reports[1];
    EXPECT_NE(reports[1].find("表21 缺少列 xy55"), std::string::npos) << reports[1];
    EXPECT_FALSE(fs::exists(Session::lockPathFor(path)));
}

// A bank missing from the file is made again from the shipped puzzles, and the window
// says so at start.
TEST_F(StartUp, RebuiltBankIsReportedInTheMessageBox) {
    sql("DROP TABLE 表21");
    std::optional<Started> started = start();
    ASSERT_TRUE(started);
    EXPECT_TRUE(reports.empty());
    Board& board = started->window->board();
    EXPECT_TRUE(board.visible("Form2"));
    EXPECT_NE(board.caption("Form2.Label1").find("题库表21"), std::string::npos) << board.caption("Form2.Label1");
    EXPECT_NE(board.caption("Form2.Label1").find(Database::kFileName), std::string::npos);
    EXPECT_EQ(board.foreground("Form2.Label1"), colour::messageError);
    EXPECT_GT(started->session->db().puzzleCount(), 0);
}

}  // namespace
