#pragma once
// The persistent store: one SQLite file in the working folder holding the puzzle bank
// 表21, the technique table 表4 and the input record 表1. Every write is a transaction
// with bound parameters; a fresh file is created and seeded from the shipped data in
// one transaction. A file that is damaged, does not match the tables, holds values out
// of range or objects this program does not create is refused without a write.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records.h"

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements by SQL text, kept for the life of the connection.
struct StatementCache {
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> statements;
    ~StatementCache();
};

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the opening repaired in a file that already existed, for the message box.
struct OpenNotice {
    std::string line1, line2;
};

class Database {
public:
    using FaultHook = std::function<void(const char* point)>;
    // Opens the database file at `path`, creating it with its seed if it is not there.
    // A missing table is created with its own seed, a technique table without rows gets
    // the shipped rows, and a technique order with gaps is renumbered. Throws DbError with
    // a message for the user when the file is refused or cannot be set up; a file this
    // start created is then removed again. `hook` is the fault hook from the start.
    explicit Database(const std::string& path, FaultHook hook = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static constexpr const char* kFileName = "数独教学.sqlite";
    // How long a write waits for another connection's lock.
    static constexpr int kBusyTimeoutMs = 5000;

    const std::optional<OpenNotice>& openNotice() const { return notice_; }
    const std::string& path() const { return path_; }

    // ---- puzzle bank 表21 ----
    // All puzzles in table order.
    std::vector<PuzzleRecord> puzzles() const;
    // The first puzzle in table order marked "*"; none in an empty bank or without a mark.
    std::optional<PuzzleRecord> currentPuzzle() const;
    std::optional<PuzzleRecord> puzzleByKey(long long key) const;
    int puzzleCount() const;
    // Moves the current mark to `key` (clear, then set, in one transaction); false, with
    // the mark left where it was, when there is no such record.
    bool setCurrent(long long key);
    // Appends a record at the end of the table order; returns its key. Its mark is
    // taken as given (use appendAsCurrent to move the mark in the same transaction).
    long long appendPuzzle(const PuzzleRecord& record);
    long long appendAsCurrent(PuzzleRecord record);
    // Deletes the puzzle with this key; returns false when there is none.
    bool deletePuzzle(long long key);

    // Bank commands, each one transaction.
    // Moves the mark one record back (forward); it stays on the first (last) record, and
    // with no marked record the last record gets it. False in an empty bank.
    bool movePrevious();
    bool moveNext();
    // Saves typed givens as a new current puzzle at the end of the bank, after removing
    // every record numbered 0; returns its number (last number + 1, 100 after 999, 1 in an
    // empty bank).
    int saveTypedPuzzle(const Grid& givens);
    // Saves a board position as a new current puzzle numbered after the current one,
    // copying its difficulty and hardest technique; returns its number. Nothing is saved
    // without a current puzzle.
    std::optional<int> saveEndgame(const Grid& position);
    // Deletes the named puzzle; the record before it becomes current, or the new first
    // record when it was first. False when the record is gone already.
    bool deletePuzzleMovingMark(long long key);
    // Writes the result of a solve into the current record (checked no-op without one).
    bool writeSolveResult(int 完成数, const std::string& 难度, const std::string& 技巧名称, int 级别);
    // Writes a completed solve: the result fields and the solution with 解 = 1, together.
    bool writeCompletion(int 完成数, const std::string& 难度, const std::string& 技巧名称, int 级别,
                         const Grid& solution);
    // Writes the solution with 解 = 1; every value must be 1..9. No-op without a current record.
    bool writeSolution(const Grid& solution);
    // Zeroes the solution and 解 of the current record.
    bool clearSolution();
    // Writes one given of the current record (modification).
    bool setCurrentGiven(int id, int value);
    // Rewrites the editable fields of one record (bank browse); constraints are checked.
    void updatePuzzle(const PuzzleRecord& record);

    // ---- technique table 表4 ----
    // All rows in table order (kept in memory, refreshed on every write).
    const std::vector<TechniqueRow>& techniqueRows() const { return techniques_; }
    // Marks a row used and stores its count.
    void setUse(long long key, const std::string& 用, int 使用数);
    // Blanks the use mark of every row.
    void blankUseMarks();
    // Rewrites the fields of one row in place (technique browse); false when it is gone.
    bool updateTechnique(const TechniqueRow& row);
    // Rewrites the whole table in the order given, in one transaction.
    void rewriteTechniques(const std::vector<TechniqueRow>& rows);
    // Re-sort of the stored rows: deletes the rows `deleted`, orders the others by 序
    // (equal 序 keep their table order) and numbers 序 and the table order 1..n in place,
    // in one transaction.
    void resortTechniques(const std::set<long long>& deleted = {});
    // Applies stored order k (1..3): the first row whose 程序名 begins with "排序" becomes
    // the marker "排序k", 序 := 序k on every row, then the re-sort.
    void applyStoredOrder(int k);

    // ---- input table 表1 ----
    Grid input() const;
    void setInput(int id, int value);
    void blankInput();

    // Test hook: called at named points inside transactions; throwing aborts the write.
    FaultHook faultHook;

private:
    void exec(const char* sql) const;
    bool moveMark(int step);
    void checkFile() const;
    void setUpTables();
    void seedTechniqueTable();
    void seedBank();
    void renumberTechniques(const std::set<long long>& deleted);
    void loadTechniques();
    void close(bool checkpoint);
    void fault(const char* point) const {
        if (faultHook) faultHook(point);
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    std::optional<OpenNotice> notice_;
    mutable StatementCache cache_;
    std::vector<TechniqueRow> techniques_;
    friend class Transaction;
};
