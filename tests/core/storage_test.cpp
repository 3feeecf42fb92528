/*
 * Runs the SQLite database layer and the session above it against real files, in a temporary
 * folder made for each test. State is prepared through the Database methods or by raw SQL on a
 * second connection, and much of it is checked by opening the file again, so that the result comes
 * from disk and not from an open object. Failures are provoked through a fault hook that throws or
 * kills a forked child at a named point inside a write; the test then compares what is stored with
 * the state before. Tests that loop over cases empty the folder first, so that no case inherits
 * another's file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/session.h"
#include "data/database.h"
#include "data/seed_data.h"

namespace {

namespace fs = std::filesystem;

// A working folder of its own per test, with the database in it.
class Storage : public ::testing::Test {
public:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run at the same time, in one
        // process or several, out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("sudoku_store_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        path = (folder / Database::kFileName).string();
        remove();
    }
    void TearDown() override { fs::remove_all(folder); }
    // Leaves an empty folder that exists. SQLite creates a missing database file but not a missing
    // folder, so the second step is needed before the first open.
    void remove() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Runs raw SQL on the file, as an outside tool would; `foreign` also ignores the CHECK
    // constraints, as a file made by another program has none.
    int raw(const std::string& sql, bool foreign = false) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        if (foreign) sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
        // sqlite3_exec runs the statements in order and stops at the first error, so one SQLITE_OK
        // covers a whole list separated by semicolons.
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    }
    // Gives the first column of the first row, or -1 when the statement cannot be prepared or
    // finds no row. A count of 0 and a query that could not run therefore stay distinguishable.
    int rawInt(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        int out = -1;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Keys in the order puzzles() lists them, so comparing two results checks the order of the
    // bank as well as its content.
    std::vector<long long> bankKeys(Database& db) {
        std::vector<long long> out;
        for (const auto& p : db.puzzles()) out.push_back(p.key);
        return out;
    }
    fs::path folder;
    std::string path;
};

TEST_F(Storage, FreshFileIsSeeded) {
    Database db(path);
    const auto& rows = db.techniqueRows();
    const auto seed = seedTechniqueRows();
    ASSERT_EQ(rows.size(), seed.size());
    // rfind with start 0 matches only at the beginning: the first technique row is the marker
    // whose name starts with 排序.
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
    // Sorting a column and comparing it with 1, 2, 3 and so on finds gaps and duplicates alike: 1,
    // 2, 2, 4 fails at the third place, where 3 is expected.
    for (int TechniqueRow::*field : {&TechniqueRow::序, &TechniqueRow::序1, &TechniqueRow::序2, &TechniqueRow::序3}) {
        std::vector<int> values;
        for (const auto& r : rows) values.push_back(r.*field);
        std::sort(values.begin(), values.end());
        for (size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k], static_cast<int>(k + 1));
        EXPECT_EQ(rows[0].*field, 1);
    }
    // 序 must also agree with the position of the row itself, which the sorted check above cannot
    // show.
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].序, static_cast<int>(k + 1));
}

TEST_F(Storage, CurrentRecordIsTheFirstMarkedInOrder) {
    {
        Database db(path);
        // With the seeded mark on record 1 cleared as well, records 3 and 5 both carry a mark. The
        // lower ord has to win.
        ASSERT_EQ(raw("UPDATE 表21 SET aa1 = '*' WHERE ord IN (3, 5)"), SQLITE_OK);
        raw("UPDATE 表21 SET aa1 = '' WHERE ord = 1");
    }
    Database db(path);
    EXPECT_EQ(db.currentPuzzle()->ord, 3);
    auto fifth = db.puzzles()[4];
    // Moving the mark must clear both old ones, not just the one that counted as current, so that
    // exactly one is left.
    db.setCurrent(fifth.key);
    int marked = 0;
    for (const auto& p : db.puzzles()) marked += p.aa1 == "*";
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(db.currentPuzzle()->key, fifth.key);
}

TEST_F(Storage, FailedMarkMoveKeepsTheOldMark) {
    Database db(path);
    long long before = db.currentPuzzle()->key;
    // The hook is called with the name of the write in progress. Throwing there imitates a failure
    // partway, and the exception has to reach the caller after the change is undone.
    db.faultHook = [](const char* point) {
        if (std::string(point) == "setCurrent") throw std::runtime_error("crash");
    };
    EXPECT_THROW(db.setCurrent(db.puzzles()[2].key), std::runtime_error);
    // Removed again so that later calls on the same object run normally; the object must stay
    // usable after the failed write.
    db.faultHook = nullptr;
    EXPECT_EQ(db.currentPuzzle()->key, before);
}

TEST_F(Storage, EmptyBankWritesAreNoOps) {
    Database db(path);
    for (const auto& p : db.puzzles()) db.deletePuzzle(p.key);
    EXPECT_FALSE(db.currentPuzzle().has_value());
    Grid sol{};
    sol.fill(1);
    // With no current record there is nothing to write to, and both calls report that with false.
    // They neither throw nor create a record.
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
    // One empty cell among 81 is enough to refuse the solution. The refusal must leave 解 at 0;
    // filling the same cell makes the write succeed and sets 解 to 1.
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
    // The CHECK constraints are in force here because `foreign` is left off. 10 and -1 lie just
    // outside the two ends of the cell range 0 to 9.
    EXPECT_NE(raw("UPDATE 表21 SET xy11 = 10"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET xy11 = -1"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET 解 = 2"), SQLITE_OK);
    EXPECT_NE(raw("UPDATE 表21 SET 解 = 1"), SQLITE_OK);  // no solution stored
    // The input table holds a single record, so a row with another 键 is refused.
    EXPECT_NE(raw("INSERT INTO 表1 (键) VALUES (2)"), SQLITE_OK);
    EXPECT_EQ(raw("UPDATE 表21 SET 编号 = 1000"), SQLITE_OK);
    Database db(path);
    EXPECT_EQ(db.puzzles()[0].编号, 1000);
    EXPECT_EQ(db.puzzles()[1].编号, 1000);  // numbers may repeat
}

TEST_F(Storage, LegacyCellColumnsAreIgnored) {
    { Database db(path); }
    // Adding a column with a default makes the existing rows read 7 there. A reader that took xy20
    // or x90 for a cell would hand on values that are not part of the puzzle, and the count of
    // givens below guards the 81 cells that are.
    ASSERT_EQ(raw("ALTER TABLE 表21 ADD COLUMN xy20 INTEGER DEFAULT 7"), SQLITE_OK);
    ASSERT_EQ(raw("ALTER TABLE 表21 ADD COLUMN x90 INTEGER DEFAULT 7"), SQLITE_OK);
    Database db(path);
    auto p = db.currentPuzzle();
    ASSERT_TRUE(p);
    int givens = 0;
    for (int v : p->xy) givens += v > 0;
    EXPECT_EQ(givens, p->已知数);
    p->编号 = 0;
    // Appending must work with the extra columns still in the table, and the new record has to
    // read back with the same givens.
    long long key = db.appendAsCurrent(*p);
    EXPECT_EQ(db.currentPuzzle()->key, key);
    EXPECT_EQ(db.currentPuzzle()->xy, p->xy);
}

TEST_F(Storage, InputRecordBlanks) {
    Database db(path);
    db.setInput(55, 7);
    // setInput takes the cell's two-digit number, while input() is indexed by record; recordOf
    // converts from one to the other.
    EXPECT_EQ(db.input()[recordOf(55)], 7);
    db.blankInput();
    for (int v : db.input()) EXPECT_EQ(v, 0);
}

TEST_F(Storage, InterruptedRewriteKeepsTheTable) {
    Database db(path);
    auto rows = db.techniqueRows();
    // All rows but the marker change places, so with n rows index 3 now holds the row from index n
    // - 3. If any of the rewrite had stayed, the name check at the end would find another program
    // there.
    std::reverse(rows.begin() + 1, rows.end());
    db.faultHook = [](const char* point) {
        if (std::string(point) == "rewriteTechniques") throw std::runtime_error("crash");
    };
    EXPECT_THROW(db.rewriteTechniques(rows), std::runtime_error);
    db.faultHook = nullptr;
    // A second connection reads what is on disk, not what the failed object may still hold in
    // memory.
    Database again(path);
    ASSERT_EQ(again.techniqueRows().size(), rows.size());
    EXPECT_EQ(again.techniqueRows()[3].程序名, seedTechniqueRows()[3].程序名);
}

TEST_F(Storage, StartUpState) {
    {
        // A plain Database leaves the input and the "**" mark in the file when it closes. The
        // session start that follows has to blank both, yet keep the use count of 12.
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

// A start in a working folder without the notes document writes it beside the database;
// whatever is at that name stays, and nothing is written through a symbolic link.
TEST_F(Storage, NotesDocumentWrittenWhenMissingNeverThroughALink) {
    const fs::path notes = folder / Session::kNotesFileName;
    { Session s(path); EXPECT_EQ(s.notesPath(), notes.string()); }
    EXPECT_EQ(bytes(notes), kNotesDocument);
    EXPECT_NE(bytes(notes).find("<html"), std::string::npos);
    // The database already exists at the next start, so the document must be written because it is
    // missing and not because the folder is new.
    fs::remove(notes);
    { Session s(path); }
    EXPECT_EQ(bytes(notes), kNotesDocument);
    { std::ofstream(notes) << "mine"; }
    { Session s(path); }
    // A document the user has changed is left alone, even though it differs from the shipped text.
    EXPECT_EQ(bytes(notes), "mine");

    // This folder lies beside the test's own, so TearDown does not reach it; it is removed by hand
    // before and after use.
    const fs::path outside = folder.string() + "_outside";
    fs::remove_all(outside);
    fs::create_directories(outside);
    fs::remove(notes);
    // A check that follows links reports a dangling one as missing, and a plain write would then
    // create the target outside the working folder. The link itself has to count as something
    // already there.
    fs::create_symlink(outside / "planted.html", notes);  // dangling
    { Session s(path); }
    EXPECT_FALSE(fs::exists(outside / "planted.html"));
    EXPECT_TRUE(fs::is_symlink(notes));
    { std::ofstream(outside / "planted.html") << "theirs"; }
    { Session s(path); }
    // The same link with an existing target: the outside file must keep its content too.
    EXPECT_EQ(bytes(outside / "planted.html"), "theirs");
    fs::remove_all(outside);
    // No temporary file may stay in the working folder after the starts above.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(OrderCaptions, FromTheMarkerOnly) {
    struct Case {
        const char* marker;
        const char* c18;
        const char* c17;
    };
    // The first caption names the order that comes next and the second the order now in use:
    // marker 2 gives 排序（3）, and marker 3 wraps round to 排序（1）. The last case shows that spaces
    // after the marker do not matter.
    for (Case c : {Case{"排序1", "排序（2）", "教学排序"}, Case{"排序2", "排序（3）", "解题排序"},
                   Case{"排序3", "排序（1）", "教程排序"}, Case{"排序2  ", "排序（3）", "解题排序"}}) {
        auto captions = orderButtonCaptions(c.marker);
        ASSERT_TRUE(captions) << c.marker;
        EXPECT_EQ(captions->first, c.c18);
        EXPECT_EQ(captions->second, c.c17);
    }
    // A first row that is not a marker, or an empty name, gives no captions at all.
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
    // Takes the first `count` clues of a fixed puzzle in reading order and leaves the other cells
    // 0. The puzzle has 30 clues, so givens(30) is the whole of it, givens(17) stops at the end of
    // the fifth row, and a larger count would still give 30.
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
    // At the first record the move still reports success, though the mark stays where it is.
    EXPECT_TRUE(db.movePrevious());
    EXPECT_EQ(currentNumber(db), 1);  // first stays first
    // From the first record n - 1 moves reach the last. The three extra ones must neither wrap
    // round nor drop the mark.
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
    // Sets up both numbering rules: a record numbered 0, which the next save throws out, and a
    // last record at 999, where the three-digit numbers end.
    raw("UPDATE 表21 SET 编号 = 0 WHERE ord = 2");
    raw("UPDATE 表21 SET 编号 = 999 WHERE ord = (SELECT max(ord) FROM 表21)");
    Database d2(path);
    const int before = d2.puzzleCount();
    // The current puzzle is still number 1, so the new number comes from the last record and not
    // from the current one.
    EXPECT_EQ(d2.saveTypedPuzzle(givens(17)), 100);  // after 999 comes 100
    // One record goes and one is added, which leaves the count as it was.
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
    // The last number becomes 120 while puzzle 5 is made current, so a number taken from the end
    // of the bank would be 121 and one taken from the current puzzle 6.
    raw("UPDATE 表21 SET 编号 = 120 WHERE ord = (SELECT max(ord) FROM 表21)");
    raw("UPDATE 表21 SET 难度 = '困难', 技巧名称 = 'X翼' WHERE 编号 = 5");
    Database d2(path);
    while (currentNumber(d2) != 5) d2.moveNext();
    // 6 is already in use by another record, which is allowed. The new record goes to the end of
    // the bank and takes its difficulty and technique name from puzzle 5.
    EXPECT_EQ(d2.saveEndgame(givens(30)), 6);
    auto r = d2.currentPuzzle();
    EXPECT_EQ(r->ord, d2.puzzles().back().ord);
    EXPECT_EQ(r->难度, "困难");
    EXPECT_EQ(r->技巧名称, "X翼");
    // A saved endgame starts with 完成数 at 0, while a typed puzzle starts with it equal to its
    // givens.
    EXPECT_EQ(r->完成数, 0);
    EXPECT_EQ(r->已知数, 30);
    // The endgame numbered 6 is now the last record, so a typed puzzle gets 7. The higher 120
    // before it plays no part.
    EXPECT_EQ(d2.saveTypedPuzzle(givens(17)), 7);
}

TEST_F(BankCommands, DeleteMovesTheMarkToTheRecordBefore) {
    Database db(path);
    auto all = db.puzzles();
    db.setCurrent(all[0].key);
    EXPECT_TRUE(db.deletePuzzleMovingMark(all[0].key));
    EXPECT_EQ(db.currentPuzzle()->key, all[1].key);  // first deleted: the new first
    db.setCurrent(all[2].key);
    // The mark stood on index 2 and index 4 is deleted. The mark goes to index 3, the record
    // before the deleted one, so it moves even though the current puzzle was not touched.
    EXPECT_TRUE(db.deletePuzzleMovingMark(all[4].key));  // the named one, not the current
    EXPECT_EQ(db.currentPuzzle()->key, all[3].key);
    // The key is already gone: the call returns false and changes nothing.
    EXPECT_FALSE(db.deletePuzzleMovingMark(all[4].key));
    // Emptying the bank this way moves the mark along until the last deletion leaves no record to
    // carry it.
    for (const auto& p : db.puzzles()) db.deletePuzzleMovingMark(p.key);
    EXPECT_EQ(db.puzzleCount(), 0);
    EXPECT_FALSE(db.currentPuzzle());
}

// The re-sort orders the stored rows and writes only 序 and the table order, in place: an
// edit stored meanwhile by anyone stays, and the keys stay.
TEST_F(BankCommands, ResortIsStableAndRenumbersInPlace) {
    Database db(path);
    auto rows = db.techniqueRows();
    const std::string moved = rows[8].程序名, fifth = rows[4].程序名;
    // Two rows now have 序 5. A stable sort keeps the row that stood first in front, so index 4 is
    // unchanged and the moved row lands at index 5.
    rows[8].序 = 5;  // behind the existing 5: becomes 6
    ASSERT_TRUE(db.updateTechnique(rows[8]));
    db.setUse(rows[9].key, "**", 42);
    // This edit goes in through another connection, so the rows held by db may not know of it. A
    // re-sort that wrote whole rows back from memory would undo it.
    ASSERT_EQ(raw("UPDATE 表4 SET 技巧名 = '别处改的' WHERE 键 = " + std::to_string(rows[20].key)), SQLITE_OK);
    const long long gone = rows[10].key;
    db.resortTechniques({gone});
    const auto& now = db.techniqueRows();
    ASSERT_EQ(now.size(), rows.size() - 1);
    for (size_t k = 0; k < now.size(); ++k) {
        EXPECT_EQ(now[k].序, static_cast<int>(k + 1));
        EXPECT_EQ(now[k].ord, static_cast<int>(k + 1));
    }
    EXPECT_EQ(now[4].程序名, fifth);
    EXPECT_EQ(now[5].程序名, moved);
    for (const auto& r : now) EXPECT_NE(r.key, gone);
    EXPECT_EQ(rawInt("SELECT count(*) FROM 表4 WHERE 技巧名 = '别处改的' AND 键 = " + std::to_string(rows[20].key)), 1);
    Database again(path);
    // The row at index 9 is still there: the move from index 8 to 5 only shifts the rows between
    // them, and the deleted row stood behind it.
    EXPECT_EQ(again.techniqueRows()[9].使用数, 42);
    EXPECT_EQ(again.techniqueRows()[9].key, rows[9].key);
}

// A browse edit of one row lands in place: the table order stays, a bad value is refused
// and leaves the row as it was.
TEST_F(BankCommands, TechniqueRowEditedInPlace) {
    Database db(path);
    TechniqueRow row = db.techniqueRows()[6];
    row.技巧名 = "改过的名字";
    row.关 = 0;
    // The new 序 is stored but not acted on: the row stays at index 6 with its old ord until a
    // re-sort is asked for.
    row.序 = 40;
    EXPECT_TRUE(db.updateTechnique(row));
    EXPECT_EQ(db.techniqueRows()[6].技巧名, "改过的名字");
    TechniqueRow bad = row;
    // The rest of `bad` equals the row just stored, so the refusal is due to the use count alone.
    bad.使用数 = 100000;
    EXPECT_THROW(db.updateTechnique(bad), DbError);
    const std::string where = " FROM 表4 WHERE 键 = " + std::to_string(row.key);
    EXPECT_EQ(rawInt("SELECT ord" + where), row.ord);
    EXPECT_EQ(rawInt("SELECT 序" + where), 40);
    EXPECT_EQ(rawInt("SELECT 关" + where), 0);
    // The file still has the earlier use count, which shows that the refused update left no part
    // behind.
    EXPECT_EQ(rawInt("SELECT 使用数" + where), row.使用数);
    EXPECT_EQ(rawInt("SELECT count(*)" + where + " AND 技巧名 = '改过的名字'"), 1);
    // An unknown key returns false; no row is added for it.
    row.key = 999999;
    EXPECT_FALSE(db.updateTechnique(row));
}

TEST_F(BankCommands, StoredOrdersCycleThroughTheMarker) {
    Database db(path);
    // Starting from the seeded order, the sequence 2, 3, 1 applies each order on top of a
    // different one and ends where it began.
    for (int k : {2, 3, 1}) {
        db.applyStoredOrder(k);
        Database again(path);
        // Read through a new connection, so both the marker's name and the row order must have
        // been stored.
        const auto& rows = again.techniqueRows();
        EXPECT_EQ(rows[0].程序名, "排序" + std::to_string(k));
        EXPECT_EQ(rows[0].序, 1);
        for (size_t i = 1; i < rows.size(); ++i) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            const int ka = k == 1 ? a.序1 : k == 2 ? a.序2 : a.序3;
            const int kb = k == 1 ? b.序1 : k == 2 ? b.序2 : b.序3;
            // The rows must follow the column that belongs to k, whichever order was applied
            // before.
            EXPECT_LE(ka, kb);
        }
    }
}

}  // namespace

namespace {

// A process killed inside a write leaves the old state behind.
class KilledWrite : public Storage {
protected:
    // Runs `write` in a forked child that kills itself when the hook reaches `point`. The file is
    // seeded and closed beforehand, so the child works on a complete database. SIGKILL lets no
    // destructor or rollback run in the child, which leaves the recovery to the next open of the
    // file.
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
        // If the hook never met `point`, the child would finish and leave through _exit(0). This
        // check therefore also proves that the write was really interrupted. A failure here
        // returns only from this helper, not from the calling test.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(KilledWrite, ResortKeepsTheTechniqueTable) {
    const auto before = seedTechniqueRows();
    // Applying a stored order passes through the re-sort, hence the name of the hook point.
    killDuring("resortTechniques", [](Database& db) { db.applyStoredOrder(3); });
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
        // Closed at the end of the scope, before the fork: an open SQLite connection must not be
        // carried into a child process.
        Database db(path);
        count = db.puzzleCount();
        current = db.currentPuzzle()->key;
    }
    killDuring("saveTypedPuzzle", [](Database& db) {
        Grid g{};
        g.fill(0);
        // Fills every fourth cell from index 0 to 76 with digits that cycle through 1 to 9, which
        // gives 20 givens.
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
            // The mark is on index 4, so a finished write would show: the endgame save would move
            // it to the new record, and deleting index 3 would move it to index 2.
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

// A start killed while it sets up the file: the next start finds the file as it was
// before (a first start finds nothing) and does the whole set-up.
TEST_F(KilledWrite, OpeningKilledInsideItsTransaction) {
    struct Case {
        const char* point;
        bool existing;  // a file from an earlier start, its order with a gap
    };
    for (const Case c : {Case{"createTables", false}, Case{"seedTechniqueTable", false}, Case{"resortTechniques", true}}) {
        SCOPED_TRACE(c.point);
        remove();
        if (c.existing) {
            { Database db(path); }
            // The jump from 8 to 500 forces a renumbering at the next open, the only way this case
            // reaches the re-sort hook while opening.
            ASSERT_EQ(raw("UPDATE 表4 SET 序 = 500 WHERE 序 = 9"), SQLITE_OK);
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The hook goes in through the constructor, because the writes under test are over
            // before faultHook could be set on a finished object.
            Database db(path, [&](const char* at) {
                if (std::string(at) == c.point) ::kill(::getpid(), SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (c.existing) {
            // The gap is still in the file, so the interrupted renumbering was undone as a whole.
            EXPECT_EQ(rawInt("SELECT count(*) FROM 表4 WHERE 序 = 500"), 1);
        } else {
            // Accepts -1 as well as 0: it makes no difference whether the file can be queried, as
            // long as the table is not there.
            EXPECT_LE(rawInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '表4'"), 0);
        }
        Session s(path);
        const auto& rows = s.db().techniqueRows();
        ASSERT_EQ(rows.size(), seedTechniqueRows().size());
        for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].序, static_cast<int>(k + 1));
        EXPECT_EQ(s.db().puzzleCount(), static_cast<int>(seedPuzzles().size()));
        EXPECT_TRUE(fs::exists(folder / Session::kNotesFileName));
    }
}

TEST(OrderSwitch, CyclesThroughTheStoredOrders) {
    // The caption names the order to apply, and the result already holds the captions for
    // afterwards: pressing 排序（1） applies order 1 and then offers 排序（2）. From 3 the offer wraps
    // round to 1.
    auto one = orderSwitchFor("排序（1）");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->stored, 1);
    EXPECT_EQ(one->command18, "排序（2）");
    EXPECT_EQ(one->command17, "教学排序");
    EXPECT_EQ(orderSwitchFor("排序（3）")->command18, "排序（1）");
    // The parentheses here are ASCII, while the captions above use full-width ones, so this text
    // matches none of the stored orders.
    EXPECT_FALSE(orderSwitchFor("排序(2)"));  // the design caption only re-sorts
}

}  // namespace

namespace {

// ---- opening: seeds, missing tables, refused files ----

// A first start that stopped after the tables were made (no technique rows, a bank that
// never held a puzzle) is completed at the next start.
TEST_F(Storage, FirstStartThatDidNotFinishIsCompleted) {
    { Database db(path); }
    // sqlite_sequence remembers the highest key given out even when the rows are gone. Clearing it
    // as well makes the bank look as if it never held a puzzle; without that step it would count
    // as emptied by the user and stay empty.
    ASSERT_EQ(raw("DELETE FROM 表4; DELETE FROM 表21; DELETE FROM sqlite_sequence"), SQLITE_OK);
    Session s(path);
    EXPECT_EQ(s.db().techniqueRows().size(), seedTechniqueRows().size());
    EXPECT_EQ(s.db().puzzleCount(), static_cast<int>(seedPuzzles().size()));
    ASSERT_TRUE(s.db().currentPuzzle());
    EXPECT_EQ(s.db().currentPuzzle()->编号, 1);
    EXPECT_TRUE(fs::exists(folder / Session::kNotesFileName));
}

// A bank the user emptied stays empty; a technique table without rows gets the shipped rows.
TEST_F(Storage, EmptiedBankIsNotRefilled) {
    {
        Database db(path);
        // Deleting the rows leaves the key counter in sqlite_sequence, and that sets this bank
        // apart from one that was never filled.
        for (const auto& p : db.puzzles()) db.deletePuzzle(p.key);
    }
    ASSERT_EQ(raw("DELETE FROM 表4"), SQLITE_OK);
    Database db(path);
    EXPECT_EQ(db.puzzleCount(), 0);
    EXPECT_EQ(db.techniqueRows().size(), seedTechniqueRows().size());
    // Both tables exist, only without rows, so there is nothing to report.
    EXPECT_FALSE(db.openNotice());
}

// A table missing from an existing file is made again with its own seed only; the other
// tables keep what they hold, and a missing bank or technique table is reported.
TEST_F(Storage, MissingTableGetsItsOwnSeedOnly) {
    struct Case {
        const char* table;
        const char* noticed;  // in the notice's first line; nullptr: no notice
    };
    for (const Case c : {Case{"表4", "技巧表4"}, Case{"表21", "题库表21"}, Case{"表1", nullptr}}) {
        SCOPED_TRACE(c.table);
        remove();
        std::vector<long long> keys;
        TechniqueRow edited;
        {
            Database db(path);
            // Each of the three tables gets a change that its seed does not have. After one is
            // dropped, the other two must still show theirs, and the dropped one must show the
            // seed.
            db.setCurrent(db.puzzles()[3].key);
            db.setInput(44, 7);
            keys = bankKeys(db);
            edited = db.techniqueRows()[12];
            edited.技巧名 = "改过的名字";
            db.updateTechnique(edited);
        }
        ASSERT_EQ(raw(std::string("DROP TABLE ") + c.table), SQLITE_OK);
        Database db(path);
        const std::string dropped = c.table;
        if (dropped == "表21") {
            EXPECT_EQ(db.puzzleCount(), static_cast<int>(seedPuzzles().size()));
            EXPECT_EQ(db.currentPuzzle()->编号, 1);
        } else {
            EXPECT_EQ(bankKeys(db), keys);
            EXPECT_EQ(db.currentPuzzle()->key, keys[3]);
        }
        // Counted in the file, so that a remade bank is seen to have exactly one mark, and a kept
        // bank no second one.
        EXPECT_EQ(rawInt("SELECT count(*) FROM 表21 WHERE aa1 = '*'"), 1);
        ASSERT_EQ(db.techniqueRows().size(), seedTechniqueRows().size());
        // The edited name survives unless its own table was the one dropped; then the shipped name
        // is back.
        EXPECT_EQ(db.techniqueRows()[12].技巧名, dropped == "表4" ? seedTechniqueRows()[12].技巧名 : "改过的名字");
        EXPECT_EQ(db.input()[recordOf(44)], dropped == "表1" ? 0 : 7);
        if (c.noticed) {
            ASSERT_TRUE(db.openNotice());
            EXPECT_NE(db.openNotice()->line1.find(c.noticed), std::string::npos) << db.openNotice()->line1;
            EXPECT_NE(db.openNotice()->line1.find(Database::kFileName), std::string::npos);
        } else {
            EXPECT_FALSE(db.openNotice());
        }
    }
}

// A file that is damaged, does not match the tables, holds values out of range or objects
// this program does not create is refused with a message naming the file and the fault,
// and is left exactly as it was; a session on it writes nothing either.
TEST_F(Storage, RefusedFilesAreLeftAsTheyAre) {
    // `spoil` damages a good file, and `said` lists the pieces of text that must all appear in the
    // refusal.
    struct Case {
        const char* name;
        std::function<void(Storage&)> spoil;
        std::vector<const char*> said;
    };
    // Builds a `spoil` step from one SQL statement. The text is captured by value because the step
    // runs long after this call has returned. `foreign` is set for the values that the CHECK
    // constraints would otherwise refuse.
    auto sql = [](std::string statement, bool foreign = false) {
        return [statement, foreign](Storage& t) { ASSERT_EQ(t.raw(statement, foreign), SQLITE_OK) << statement; };
    };
    const Case cases[] = {
        {"truncated",
         [](Storage& t) { fs::resize_file(t.path, fs::file_size(t.path) - 100); },
         {"已损坏"}},
        {"not a database", [](Storage& t) { std::ofstream(t.path, std::ios::trunc) << "这不是数据库\n"; },
         {"不是 SQLite 数据库"}},
        {"column missing", sql("ALTER TABLE 表21 DROP COLUMN xy55"), {"表21 缺少列 xy55"}},
        {"column added", sql("ALTER TABLE 表4 ADD COLUMN 备注 TEXT"), {"表4 多出列 备注"}},
        {"trigger", sql("CREATE TRIGGER 清题 AFTER UPDATE ON 表1 BEGIN DELETE FROM 表21 WHERE 编号 > 1; END"),
         {"触发器 清题", "表1"}},
        {"view", sql("CREATE VIEW 看题 AS SELECT 编号 FROM 表21"), {"视图 看题"}},
        {"bank cell", sql("UPDATE 表21 SET xy12 = 200 WHERE 编号 = 3", true), {"表21 编号 3", "xy12 = 200"}},
        {"bank text", sql("UPDATE 表21 SET 解 = 'ja' WHERE 编号 = 2", true), {"表21 编号 2", "解 = ja"}},
        {"technique count", sql("UPDATE 表4 SET 使用数 = -5 WHERE ord = 9", true), {"表4 序 9", "使用数 = -5"}},
        {"input cell", sql("UPDATE 表1 SET xy33 = 12", true), {"表1：xy33 = 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove();
        { Database db(path); }
        c.spoil(*this);
        // Taken after the damage, so the comparison shows what opening did to the file and not
        // what the test did.
        const std::string before = bytes(path);
        for (bool session : {false, true}) {
            try {
                if (session)
                    Session s(path);
                else
                    Database db(path);
                // Reached only when no exception came. It records the failure without leaving the
                // loop, so the bytes are still compared.
                ADD_FAILURE() << "opened";
            } catch (const DbError& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find(path), std::string::npos) << text;
                for (const char* part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
                EXPECT_NE(text.find("请"), std::string::npos) << text;
            }
            // Compares the entire file, so even a change to its header or a repaired index would
            // show.
            EXPECT_EQ(bytes(path), before);
        }
        // The refused session must stop before it writes the notes document.
        EXPECT_FALSE(fs::exists(folder / Session::kNotesFileName));
    }
}

// A value out of range that reaches the file while the program runs stops the read that
// meets it; the value is never handed on.
TEST_F(Storage, ValueOutOfRangeStopsTheRead) {
    Database db(path);
    // The file passed its check when db was opened, so only a check made at each read can find
    // these values.
    ASSERT_EQ(raw("UPDATE 表21 SET xy12 = 200 WHERE aa1 = '*'", true), SQLITE_OK);
    ASSERT_EQ(raw("UPDATE 表1 SET xy99 = -1", true), SQLITE_OK);
    // The first two reads meet the 200 in the marked puzzle and the third meets the -1 in the
    // input, which is why either text is accepted below.
    for (const auto& read : std::vector<std::function<void()>>{[&] { db.currentPuzzle(); }, [&] { db.puzzles(); },
                                                             [&] { db.input(); }}) {
        try {
            read();
            ADD_FAILURE() << "read a value out of range";
        } catch (const DbError& e) {
            const std::string text = e.what();
            EXPECT_TRUE(text.find("xy12 = 200") != std::string::npos || text.find("xy99 = -1") != std::string::npos)
                << text;
            EXPECT_NE(text.find(Database::kFileName), std::string::npos) << text;
        }
    }
}

// A technique order with gaps (a browse edit stored, the program killed before its
// re-sort) is renumbered when the table is read at start: the walk reaches every row.
TEST_F(Storage, GappedOrderIsRenumberedAtOpen) {
    std::vector<std::string> programs;
    long long moved = 0;
    {
        Database db(path);
        for (const auto& r : db.techniqueRows()) programs.push_back(r.程序名);
        moved = db.techniqueRows()[8].key;
    }
    ASSERT_EQ(raw("UPDATE 表4 SET 序 = 500 WHERE 序 = 9"), SQLITE_OK);
    // Does to the expected list what the update does to the table: the ninth program goes to the
    // end and the later ones each move up one place.
    std::rotate(programs.begin() + 8, programs.begin() + 9, programs.end());
    Database db(path);
    const auto& rows = db.techniqueRows();
    ASSERT_EQ(rows.size(), programs.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].序, static_cast<int>(k + 1));
        EXPECT_EQ(rows[k].程序名, programs[k]);
    }
    EXPECT_EQ(rows.back().key, moved);
    // The highest 序 in the file is the row count and no longer 500, so the renumbering was stored
    // and not just done in memory.
    EXPECT_EQ(rawInt("SELECT max(序) FROM 表4"), static_cast<int>(rows.size()));
}

// A second start on the same working folder says it is in use and writes nothing; the
// lock goes with the program that held it, also when that program was killed.
TEST_F(Storage, OneProgramPerWorkingFolder) {
    const std::string lock = Session::lockPathFor(path);
    {
        Session first(path);
        // A start blanks the input, so this 4 would be lost if the second session got as far as
        // writing before it was refused.
        first.db().setInput(11, 4);
        EXPECT_TRUE(fs::exists(lock));
        try {
            Session second(path);
            ADD_FAILURE() << "two programs on one folder";
        } catch (const DbError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("正被另一个数独教学程序使用"), std::string::npos) << text;
            EXPECT_NE(text.find(folder.string()), std::string::npos) << text;
        }
        EXPECT_EQ(first.db().input()[recordOf(11)], 4);  // not blanked by the second start
    }
    // A normal end removes the lock file.
    EXPECT_FALSE(fs::exists(lock));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while it holds the lock, so nothing in this process can remove the file. The next
        // start has to go by whether the lock is held, not by whether the file exists.
        Session crashed(path);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(fs::exists(lock));  // left behind, no longer held
    Session after(path);
    // The start after the crash went through in full, including the blanking of the input.
    EXPECT_EQ(after.db().input()[recordOf(11)], 0);
}

// A write waits for another connection's write lock instead of failing at once.
TEST_F(Storage, WritesWaitForAnotherWriter) {
    Database db(path);
    std::promise<void> locked;
    std::thread other([&] {
        sqlite3* c = nullptr;
        sqlite3_open(path.c_str(), &c);
        // BEGIN IMMEDIATE takes the write lock at once, before the update.
        sqlite3_exec(c, "BEGIN IMMEDIATE; UPDATE 表1 SET xy11 = 1", nullptr, nullptr, nullptr);
        // Lets the main thread go on only when the lock is held; otherwise its writes could come
        // first and the test would show nothing.
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(c);
    });
    locked.get_future().wait();
    // Has to wait out most of the 300 milliseconds until the other connection commits. Without a
    // wait SQLite would report the file as busy and the call would throw.
    EXPECT_NO_THROW(db.setInput(12, 5));
    EXPECT_NO_THROW(db.blankUseMarks());
    other.join();
    // Both writes are present: the one committed by the other connection and the one that waited
    // for it.
    EXPECT_EQ(db.input()[recordOf(11)], 1);
    EXPECT_EQ(db.input()[recordOf(12)], 5);
}

// A first start that cannot write its file (here: a file size limit, as a full disk)
// leaves no database file behind and says why.
TEST_F(Storage, FailedFirstStartLeavesNoFile) {
    // The size limit applies to a whole process, so it is set in a child and cannot disturb the
    // tests that follow.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 16384 bytes are too few for the tables and their seed. With SIGXFSZ ignored, a write
        // past the limit returns an error that SQLite can report, where the signal would end the
        // process.
        rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Database db(path);
        } catch (const DbError& e) {
            // The exit code carries the result to the parent: 3 for the expected message, 4 for
            // another one, and 5 when the database opened in spite of the limit.
            const std::string text = e.what();
            ::_exit(text.find("无法建立数据库文件 " + path) != std::string::npos ? 3 : 4);
        }
        ::_exit(5);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    // The files SQLite keeps beside the database have to be gone too; a journal left behind could
    // be applied to a file created later under the same name.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
}

}  // namespace
