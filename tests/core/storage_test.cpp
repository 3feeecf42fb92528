#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// The first start in a working folder writes the notes document beside the database; a
// document of the user's own is kept, and a deleted one is not written again.
TEST(NotesDocument, WrittenOnTheFirstStartOnly) {
    const fs::path folder = fs::temp_directory_path() / ("sudoku_notes_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string db = (folder / Database::kFileName).string();
    const fs::path notes = folder / Session::kNotesFileName;
    auto read = [&] {
        std::ifstream in(notes, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    { Session s(db); EXPECT_EQ(s.notesPath(), notes.string()); }
    ASSERT_TRUE(fs::exists(notes));
    EXPECT_EQ(read(), kNotesDocument);
    EXPECT_NE(read().find("<html"), std::string::npos);
    fs::remove(notes);
    { Session s(db); }
    EXPECT_FALSE(fs::exists(notes));
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db + suffix);
    { std::ofstream(notes) << "mine"; }
    { Session s(db); }
    EXPECT_EQ(read(), "mine");
    fs::remove_all(folder);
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

namespace {

class BankCommands : public Storage {
protected:
    std::vector<int> numbers(Database& db) {
        std::vector<int> out;
        for (const auto& p : db.puzzles()) out.push_back(p.编号);
        return out;
    }
    int currentNumber(Database& db) { return db.currentPuzzle()->编号; }
    Grid givens(int count) {
        Grid g{};
        const std::string p = puzzlePoolFirst();
        int n = 0;
        for (int k = 0; k < 81 && n < count; ++k)
            if (p[k] != '.') g[k] = p[k] - '0', ++n;
        return g;
    }
    static std::string puzzlePoolFirst() {
        return "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    }
};

TEST_F(BankCommands, PreviousAndNextStopAtTheEnds) {
    Database db(path);
    const int n = db.puzzleCount();
    EXPECT_TRUE(db.movePrevious());
    EXPECT_EQ(currentNumber(db), 1);  // first stays first
    for (int k = 0; k < n + 2; ++k) db.moveNext();
    EXPECT_EQ(currentNumber(db), n);  // last stays last
    db.movePrevious();
    EXPECT_EQ(currentNumber(db), n - 1);
    raw("UPDATE 表21 SET aa1 = ''");
    Database again(path);
    again.moveNext();
    EXPECT_EQ(again.currentPuzzle()->ord, again.puzzles().back().ord);  // no mark: the last
}

TEST_F(BankCommands, TypedPuzzleNumbering) {
    Database db(path);
    raw("UPDATE 表21 SET 编号 = 0 WHERE ord = 2");
    raw("UPDATE 表21 SET 编号 = 999 WHERE ord = (SELECT max(ord) FROM 表21)");
    Database d2(path);
    const int before = d2.puzzleCount();
    EXPECT_EQ(d2.saveTypedPuzzle(givens(17)), 100);  // after 999 comes 100
    EXPECT_EQ(d2.puzzleCount(), before);             // the record numbered 0 is gone
    EXPECT_EQ(currentNumber(d2), 100);
    EXPECT_EQ(d2.currentPuzzle()->已知数, 17);
    EXPECT_EQ(d2.currentPuzzle()->完成数, 17);
    for (const auto& p : d2.puzzles()) EXPECT_NE(p.编号, 0);
    for (const auto& p : d2.puzzles()) d2.deletePuzzle(p.key);
    EXPECT_EQ(d2.saveTypedPuzzle(givens(17)), 1);  // empty bank
}

TEST_F(BankCommands, EndgameNumberFollowsTheCurrentPuzzle) {
    Database db(path);
    raw("UPDATE 表21 SET 编号 = 120 WHERE ord = (SELECT max(ord) FROM 表21)");
    raw("UPDATE 表21 SET 难度 = '困难', 技巧名称 = 'X翼' WHERE 编号 = 5");
    Database d2(path);
    while (currentNumber(d2) != 5) d2.moveNext();
    EXPECT_EQ(d2.saveEndgame(givens(30)), 6);
    auto r = d2.currentPuzzle();
    EXPECT_EQ(r->ord, d2.puzzles().back().ord);
    EXPECT_EQ(r->难度, "困难");
    EXPECT_EQ(r->技巧名称, "X翼");
    EXPECT_EQ(r->完成数, 0);
    EXPECT_EQ(r->已知数, 30);
    EXPECT_EQ(d2.saveTypedPuzzle(givens(17)), 7);
}

TEST_F(BankCommands, DeleteMovesTheMarkToTheRecordBefore) {
    Database db(path);
    auto all = db.puzzles();
    db.setCurrent(all[0].key);
    EXPECT_TRUE(db.deletePuzzleMovingMark(all[0].key));
    EXPECT_EQ(db.currentPuzzle()->key, all[1].key);  // first deleted: the new first
    db.setCurrent(all[2].key);
    EXPECT_TRUE(db.deletePuzzleMovingMark(all[4].key));  // the named one, not the current
    EXPECT_EQ(db.currentPuzzle()->key, all[3].key);
    EXPECT_FALSE(db.deletePuzzleMovingMark(all[4].key));
    for (const auto& p : db.puzzles()) db.deletePuzzleMovingMark(p.key);
    EXPECT_EQ(db.puzzleCount(), 0);
    EXPECT_FALSE(db.currentPuzzle());
}

TEST_F(BankCommands, ResortIsStableAndRenumbers) {
    Database db(path);
    auto rows = db.techniqueRows();
    const std::string moved = rows[8].程序名, fifth = rows[4].程序名;
    rows[8].序 = 5;  // behind the existing 5: becomes 6
    rows[9].用 = "**";
    rows[9].使用数 = 42;
    const long long gone = rows[10].key;
    rows.erase(rows.begin() + 10);
    db.resortTechniques(rows);
    const auto& now = db.techniqueRows();
    ASSERT_EQ(now.size(), rows.size());
    for (size_t k = 0; k < now.size(); ++k) EXPECT_EQ(now[k].序, static_cast<int>(k + 1));
    EXPECT_EQ(now[4].程序名, fifth);
    EXPECT_EQ(now[5].程序名, moved);
    for (const auto& r : now) EXPECT_NE(r.key, gone);
    Database again(path);
    EXPECT_EQ(again.techniqueRows()[9].使用数, 42);
}

// A browse edit of one row lands in place: the table order stays, a bad value is refused
// and leaves the row as it was.
TEST_F(BankCommands, TechniqueRowEditedInPlace) {
    Database db(path);
    TechniqueRow row = db.techniqueRows()[6];
    row.技巧名 = "改过的名字";
    row.关 = 0;
    row.序 = 40;
    EXPECT_TRUE(db.updateTechnique(row));
    EXPECT_EQ(db.techniqueRows()[6].技巧名, "改过的名字");
    TechniqueRow bad = row;
    bad.使用数 = 100000;
    EXPECT_THROW(db.updateTechnique(bad), DbError);
    Database again(path);
    const TechniqueRow& now = again.techniqueRows()[6];
    EXPECT_EQ(now.key, row.key);
    EXPECT_EQ(now.技巧名, "改过的名字");
    EXPECT_EQ(now.关, 0);
    EXPECT_EQ(now.序, 40);
    EXPECT_EQ(now.使用数, row.使用数);
    row.key = 999999;
    EXPECT_FALSE(again.updateTechnique(row));
}

TEST_F(BankCommands, StoredOrdersCycleThroughTheMarker) {
    Database db(path);
    for (int k : {2, 3, 1}) {
        db.applyStoredOrder(k);
        Database again(path);
        const auto& rows = again.techniqueRows();
        EXPECT_EQ(rows[0].程序名, "排序" + std::to_string(k));
        EXPECT_EQ(rows[0].序, 1);
        for (size_t i = 1; i < rows.size(); ++i) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            const int ka = k == 1 ? a.序1 : k == 2 ? a.序2 : a.序3;
            const int kb = k == 1 ? b.序1 : k == 2 ? b.序2 : b.序3;
            EXPECT_LE(ka, kb);
        }
    }
}

}  // namespace

namespace {

// A process killed inside a write leaves the old state behind.
class KilledWrite : public Storage {
protected:
    template <class Write>
    void killDuring(const char* point, Write write) {
        { Database seed(path); }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database db(path);
            db.faultHook = [point](const char* at) {
                if (std::string(at) == point) ::kill(::getpid(), SIGKILL);
            };
            write(db);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(KilledWrite, ResortKeepsTheTechniqueTable) {
    const auto before = seedTechniqueRows();
    killDuring("rewriteTechniques", [](Database& db) { db.applyStoredOrder(3); });
    Database db(path);
    ASSERT_EQ(db.techniqueRows().size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(db.techniqueRows()[k].程序名, before[k].程序名);
        EXPECT_EQ(db.techniqueRows()[k].序, before[k].序);
    }
}

TEST_F(KilledWrite, SaveKeepsTheBankAndItsMark) {
    int count = 0;
    long long current = 0;
    {
        Database db(path);
        count = db.puzzleCount();
        current = db.currentPuzzle()->key;
    }
    killDuring("saveTypedPuzzle", [](Database& db) {
        Grid g{};
        g.fill(0);
        for (int k = 0; k < 20; ++k) g[k * 4] = k % 9 + 1;
        db.saveTypedPuzzle(g);
    });
    Database db(path);
    EXPECT_EQ(db.puzzleCount(), count);
    EXPECT_EQ(db.currentPuzzle()->key, current);
}

// The endgame save and the delete, killed inside their transaction: the bank holds the
// same records and the same mark.
TEST_F(KilledWrite, EndgameAndDeleteKeepTheBank) {
    struct Case {
        const char* point;
        std::function<void(Database&)> write;
    };
    const Case cases[] = {
        {"saveEndgame", [](Database& db) { db.saveEndgame(db.currentPuzzle()->xy); }},
        {"deletePuzzleMovingMark", [](Database& db) { db.deletePuzzleMovingMark(db.puzzles()[3].key); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        remove();
        std::vector<long long> keys;
        long long current = 0;
        {
            Database db(path);
            db.setCurrent(db.puzzles()[4].key);
            for (const auto& p : db.puzzles()) keys.push_back(p.key);
            current = db.currentPuzzle()->key;
        }
        killDuring(c.point, c.write);
        Database db(path);
        std::vector<long long> now;
        for (const auto& p : db.puzzles()) now.push_back(p.key);
        EXPECT_EQ(now, keys);
        EXPECT_EQ(db.currentPuzzle()->key, current);
    }
}

TEST(OrderSwitch, CyclesThroughTheStoredOrders) {
    auto one = orderSwitchFor("排序（1）");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->stored, 1);
    EXPECT_EQ(one->command18, "排序（2）");
    EXPECT_EQ(one->command17, "教学排序");
    EXPECT_EQ(orderSwitchFor("排序（3）")->command18, "排序（1）");
    EXPECT_FALSE(orderSwitchFor("排序(2)"));  // the design caption only re-sorts
}

}  // namespace
