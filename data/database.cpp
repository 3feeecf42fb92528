/*
 * Stores the puzzle bank, the technique list and a single input row in an SQLite file. Opening it
 * reads and checks the whole file before the first write, then creates and seeds what is absent
 * and loads the techniques into memory. Puzzles and input are read from the file on each call,
 * while techniques_ mirrors 表4 and has to be brought up to date after each committed change to
 * that table. SQL runs through statements cached by their text, and changes are grouped in a
 * Transaction that rolls back unless committed. Records pass a range check on the way in, so a bad
 * value stops the command with a message.
 */
#include "data/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>

#include "data/seed_data.h"

namespace fs = std::filesystem;

namespace {

// The order here is the order of a Grid's 81 entries. Column lists, reads and binds all follow it,
// so entry k of a grid meets the column of the k-th id.
std::vector<int> allCellIds() {
    std::vector<int> ids;
    for (int k = 0; k < 81; ++k) ids.push_back(idOfRecord(k));
    return ids;
}

std::string cellColumns(const char* family) {
    std::string s;
    for (int id : allCellIds()) {
        if (!s.empty()) s += ", ";
        s += cellField(family, id);
    }
    return s;
}

// placeholders(3) gives "?, ?, ?"; zero gives an empty string.
std::string placeholders(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += k ? ", ?" : "?";
    return s;
}

// Prepared statement with bound parameters, taken from the database's cache and reset
// when done with.
class Statement {
public:
    // The slot is a reference into the cache, so a successful prepare fills the cache entry
    // itself, and a failed one leaves it null to be tried again next time. Two live Statements
    // with the same SQL text would share one sqlite3_stmt and disturb each other's rows and
    // bindings, so let the first go out of scope before making the second.
    Statement(StatementCache& cache, const std::string& sql) : db_(cache.db) {
        sqlite3_stmt*& slot = cache.statements[sql];
        if (!slot && sqlite3_prepare_v2(db_, sql.c_str(), -1, &slot, nullptr) != SQLITE_OK) {
            slot = nullptr;
            throw DbError(std::string("SQL: ") + sqlite3_errmsg(db_));
        }
        stmt_ = slot;
    }
    // The prepared statement stays in the cache, which finalizes it. The reset ends a read that
    // was left after its first row and makes the statement bindable again; clearing the bindings
    // keeps old values from reaching the next user.
    ~Statement() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // A copy would reset the shared statement a second time, possibly while the other is still
    // reading.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Binding is by position: n_ goes up before each use because SQLite numbers parameters from 1.
    // Chained calls must therefore follow the order of the question marks in the SQL.
    Statement& bind(int v) { return check(sqlite3_bind_int(stmt_, ++n_, v)); }
    Statement& bind(long long v) { return check(sqlite3_bind_int64(stmt_, ++n_, v)); }
    Statement& bindNull() { return check(sqlite3_bind_null(stmt_, ++n_)); }
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be bound.
    Statement& bind(const std::string& v) {
        return check(sqlite3_bind_text(stmt_, ++n_, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
    // True means a row is ready to read, false that the statement has finished. Other results,
    // such as a lock that outlasts the busy timeout or a broken constraint, become a DbError.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw DbError(std::string("SQL: ") + sqlite3_errmsg(db_));
    }
    void run() {
        while (step()) {
        }
    }
    int integer(int col) const { return sqlite3_column_int(stmt_, col); }
    long long int64(int col) const { return sqlite3_column_int64(stmt_, col); }
    // SQLite returns a null pointer for NULL, which becomes an empty string here; callers that
    // must tell the two apart ask type().
    std::string text(int col) const {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }
    int type(int col) const { return sqlite3_column_type(stmt_, col); }
    std::string name(int col) const { return sqlite3_column_name(stmt_, col); }

private:
    Statement& check(int rc) {
        if (rc != SQLITE_OK) throw DbError(std::string("SQL bind: ") + sqlite3_errmsg(db_));
        return *this;
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int n_ = 0;
};

// readPuzzle reads these by position, 0 to 9, and the cell columns start right after them.
// Changing the list means changing kPuzzleHeadCount, readPuzzle and the insert in appendPuzzle
// along with it.
const char* kPuzzleHead = "键, ord, 编号, 已知数, 完成数, 难度, 技巧名称, 级别, 解, aa1";
constexpr int kPuzzleHeadCount = 10;
// One key and 20 further columns. readTechnique, bindTechnique and the two placeholders(20) calls
// depend on this order and number.
const char* kTechniqueColumns =
    "键, ord, 序, 序1, 序2, 序3, 程序名, 关, 附1, 附2, ac01, 路, 技巧级别, 技巧名, 英文名, 用, 使用数, "
    "页数, 难度, 原文件名, 原文件网址";
// The columns after the key.
std::string techniqueFields() {
    // Cuts at the first ", ", so the result starts with ord. Inserts that let SQLite choose the
    // key use it as it is.
    std::string all = kTechniqueColumns;
    return all.substr(all.find(", ") + 2);
}

// Reads the numbers of one record with their ranges. The first value that is not a whole
// number in its range is kept as the record's problem; such a record is never used.
class CheckedRow {
public:
    explicit CheckedRow(const Statement& st) : st_(st) {}
    // The value is fetched as 64 bits so that one too large for int is refused instead of being
    // cut down. Text and fractions are refused by their stored type. A refused value reads as 0
    // and reading goes on, so the record can still be named in the message. For example, 82 in 已知数
    // with the range 0 to 81 returns 0 and records "已知数 = 82，应为 0 到 81 的整数".
    int number(int col, long long low = INT_MIN, long long high = INT_MAX) {
        const long long v = st_.int64(col);
        if (st_.type(col) != SQLITE_INTEGER || v < low || v > high) {
            refuse(col, rangeText(low, high));
            return 0;
        }
        return static_cast<int>(v);
    }
    std::string text(int col) const { return st_.text(col); }
    // Only the first problem is kept; later ones in the same record are ignored. NULL is spelled
    // out because its text would be empty.
    void refuse(int col, const std::string& why) {
        if (!problem_.empty()) return;
        const std::string value = st_.type(col) == SQLITE_NULL ? "NULL" : st_.text(col);
        problem_ = st_.name(col) + " = " + value + "，" + why;
    }
    const std::string& problem() const { return problem_; }

private:
    // INT_MIN and INT_MAX, the defaults of number(), stand for an open end, so the message names
    // only the limits that were really set.
    static std::string rangeText(long long low, long long high) {
        if (low == INT_MIN) return "应为整数";
        if (high == INT_MAX) return "应为不小于 " + std::to_string(low) + " 的整数";
        return "应为 " + std::to_string(low) + " 到 " + std::to_string(high) + " 的整数";
    }
    // Held by reference: the row object must not outlive the statement, and the statement must
    // still stand on the same row.
    const Statement& st_;
    std::string problem_;
};

// A record read with its problem (empty when every value is in range).
template <class Record>
struct Checked {
    Record record;
    std::string problem;
};

// Expects exactly the columns of puzzleSelect. It does not throw on a bad value; the caller
// decides what the returned problem means.
Checked<PuzzleRecord> readPuzzle(const Statement& st) {
    CheckedRow row(st);
    PuzzleRecord r;
    r.key = st.int64(0);
    r.ord = row.number(1);
    r.编号 = row.number(2, 0);
    r.已知数 = row.number(3, 0, 81);
    r.完成数 = row.number(4, 0, 81);
    r.难度 = row.text(5);
    r.技巧名称 = row.text(6);
    r.级别 = row.number(7, 0);
    r.解 = row.number(8, 0, 1);
    r.aa1 = row.text(9);
    if (r.aa1 != "" && r.aa1 != "*") row.refuse(9, "应为空或 *");
    // The x block lies 81 columns behind the xy block: for k = 0 the columns are 10 and 91, for k
    // = 80 they are 90 and 171.
    for (int k = 0; k < 81; ++k) {
        r.xy[k] = row.number(kPuzzleHeadCount + k, 0, 9);
        r.x[k] = row.number(kPuzzleHeadCount + 81 + k, 0, 9);
    }
    // A record marked as solved must have a digit in each solution cell. bankSchema has the same
    // rule as a constraint, but a table already in the file may have been created without it.
    if (r.解 == 1 && std::find(r.x.begin(), r.x.end(), 0) != r.x.end())
        row.refuse(8, "为 1 时 x11 到 x99 应都是 1 到 9");
    return {r, row.problem()};
}

std::string puzzleSelect() {
    return std::string("SELECT ") + kPuzzleHead + ", " + cellColumns("xy") + ", " + cellColumns("x") +
           " FROM 表21";
}

// Each field is read in its own statement, so c++ steps through kTechniqueColumns in a fixed
// order. Moving a line here shifts the columns of those after it.
Checked<TechniqueRow> readTechnique(const Statement& st) {
    CheckedRow row(st);
    TechniqueRow r;
    int c = 0;
    r.key = st.int64(c++);
    r.ord = row.number(c++);
    r.序 = row.number(c++, 1);  // the walk and the re-sort count from 1
    r.序1 = row.number(c++);
    r.序2 = row.number(c++);
    r.序3 = row.number(c++);
    r.程序名 = row.text(c++);
    r.关 = row.number(c++);
    r.附1 = row.number(c++);
    r.附2 = row.number(c++);
    r.ac01 = row.number(c++);
    r.路 = row.number(c++);
    r.技巧级别 = row.text(c++);
    r.技巧名 = row.text(c++);
    r.英文名 = row.text(c++);
    r.用 = row.text(c++);
    r.使用数 = row.number(c++, 0, 99999);
    r.页数 = row.number(c++, 0);
    r.难度 = row.text(c++);
    r.原文件名 = row.text(c++);
    r.原文件网址 = row.text(c++);
    return {r, row.problem()};
}

// The query must select the 81 xy columns alone, without the key, because grid entry k is read
// from column k.
Checked<Grid> readInput(const Statement& st) {
    CheckedRow row(st);
    Grid g{};
    for (int k = 0; k < 81; ++k) g[k] = row.number(k, 0, 9);
    return {g, row.problem()};
}

// Where a record stands, for messages: its number or 序 and its hidden key.
std::string whichPuzzle(const PuzzleRecord& r) {
    return "表21 编号 " + std::to_string(r.编号) + "（键 " + std::to_string(r.key) + "）";
}
std::string whichTechnique(const TechniqueRow& r) {
    return "表4 序 " + std::to_string(r.序) + " " + r.程序名 + "（键 " + std::to_string(r.key) + "）";
}

// The table position comes in as an argument and r.ord is not used, so a rewrite can number the
// rows afresh. A key, if the SQL has one in front, must be bound before this call.
void bindTechnique(Statement& st, const TechniqueRow& r, int ord) {
    st.bind(ord).bind(r.序).bind(r.序1).bind(r.序2).bind(r.序3).bind(r.程序名).bind(r.关).bind(r.附1)
        .bind(r.附2).bind(r.ac01).bind(r.路).bind(r.技巧级别).bind(r.技巧名).bind(r.英文名).bind(r.用)
        .bind(r.使用数).bind(r.页数).bind(r.难度).bind(r.原文件名).bind(r.原文件网址);
}

}  // namespace

// RAII transaction: rolls back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // any change has been made. SQLite does not nest BEGIN: a function that opens a Transaction
    // must not be called inside another one, which is why appendPuzzle and renumberTechniques open
    // none.
    explicit Transaction(const Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        // Calls SQLite directly because exec throws, and a throw from a destructor during
        // unwinding would end the program.
        if (!done_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        // done_ is set only after COMMIT has succeeded; if it throws, the destructor still rolls
        // back.
        db_.exec("COMMIT");
        done_ = true;
    }

private:
    const Database& db_;
    bool done_ = false;
};

namespace {

// The three tables as this program creates them.
std::string bankSchema() {
    std::ostringstream sql;
    // AUTOINCREMENT does more than avoid reusing keys: SQLite notes the table in sqlite_sequence
    // at its first insert, and setUpTables uses that entry to recognize a bank that was filled
    // once and then emptied.
    sql << "CREATE TABLE 表21 (键 INTEGER PRIMARY KEY AUTOINCREMENT, ord INTEGER NOT NULL, "
           "编号 INTEGER NOT NULL DEFAULT 0, 已知数 INTEGER NOT NULL DEFAULT 0 CHECK (已知数 BETWEEN 0 AND 81), "
           "完成数 INTEGER NOT NULL DEFAULT 0 CHECK (完成数 BETWEEN 0 AND 81), 难度 TEXT NOT NULL DEFAULT '', "
           "技巧名称 TEXT NOT NULL DEFAULT '', 级别 INTEGER NOT NULL DEFAULT 0, "
           "解 INTEGER NOT NULL DEFAULT 0 CHECK (解 IN (0, 1)), aa1 TEXT NOT NULL DEFAULT '' CHECK (aa1 IN ('', '*'))";
    for (const char* family : {"xy", "x"})
        for (int id : allCellIds()) {
            std::string f = cellField(family, id);
            sql << ", " << f << " INTEGER NOT NULL DEFAULT 0 CHECK (" << f << " BETWEEN 0 AND 9)";
        }
    // This table constraint ties 解 to the solution cells: 解 = 1 is accepted only with 81 digits
    // from 1 to 9. SQLite checks it on each row update, so the mark and the cells have to change
    // in one UPDATE.
    sql << ", CHECK (解 = 0 OR (";
    bool firstCell = true;
    for (int id : allCellIds()) {
        sql << (firstCell ? "" : " AND ") << cellField("x", id) << " BETWEEN 1 AND 9";
        firstCell = false;
    }
    sql << ")))";
    return sql.str();
}

std::string techniqueSchema() {
    return "CREATE TABLE 表4 (键 INTEGER PRIMARY KEY AUTOINCREMENT, ord INTEGER NOT NULL, "
           "序 INTEGER NOT NULL DEFAULT 0, 序1 INTEGER NOT NULL DEFAULT 0, 序2 INTEGER NOT NULL DEFAULT 0, "
           "序3 INTEGER NOT NULL DEFAULT 0, 程序名 TEXT NOT NULL DEFAULT '', 关 INTEGER NOT NULL DEFAULT 0, "
           "附1 INTEGER NOT NULL DEFAULT 0, 附2 INTEGER NOT NULL DEFAULT 0, ac01 INTEGER NOT NULL DEFAULT 0, "
           "路 INTEGER NOT NULL DEFAULT 0, 技巧级别 TEXT NOT NULL DEFAULT '', 技巧名 TEXT NOT NULL DEFAULT '', "
           "英文名 TEXT NOT NULL DEFAULT '', 用 TEXT NOT NULL DEFAULT '', "
           "使用数 INTEGER NOT NULL DEFAULT 0 CHECK (使用数 BETWEEN 0 AND 99999), 页数 INTEGER NOT NULL DEFAULT 0, "
           "难度 TEXT NOT NULL DEFAULT '', 原文件名 TEXT NOT NULL DEFAULT '', 原文件网址 TEXT NOT NULL DEFAULT '')";
}

std::string inputSchema() {
    std::ostringstream sql;
    // The constraint on the key limits the table to a single row, with key 1.
    sql << "CREATE TABLE 表1 (键 INTEGER PRIMARY KEY CHECK (键 = 1)";
    for (int id : allCellIds()) {
        std::string f = cellField("xy", id);
        sql << ", " << f << " INTEGER NOT NULL DEFAULT 0 CHECK (" << f << " BETWEEN 0 AND 9)";
    }
    sql << ")";
    return sql.str();
}

// After splitting at the commas, each name but the first still has a blank in front. It has to go,
// since checkFile compares the names exactly.
std::vector<std::string> splitColumns(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    std::string name;
    while (std::getline(in, name, ','))
        out.push_back(trimmed(name));
    return out;
}

// What checkFile demands of a table: each name in columns must be there, and no others except
// those in tolerated.
struct TableShape {
    const char* name;
    std::vector<std::string> columns;
    std::set<std::string> tolerated;  // older files' columns, never read
};

// Built from the same lists as the SELECT statements, so a column added there is also demanded
// when a file is opened.
std::vector<TableShape> expectedTables() {
    std::vector<std::string> bank = splitColumns(kPuzzleHead);
    std::set<std::string> legacy;
    for (const char* family : {"xy", "x"}) {
        for (const std::string& c : splitColumns(cellColumns(family))) bank.push_back(c);
        // For both families the tolerated columns are those of the ids 20, 30 and so on up to 90.
        for (int id = 20; id <= 90; id += 10) legacy.insert(cellField(family, id));
    }
    std::vector<std::string> input = {"键"};
    for (const std::string& c : splitColumns(cellColumns("xy"))) input.push_back(c);
    return {{"表21", bank, legacy}, {"表4", splitColumns(kTechniqueColumns), {}}, {"表1", input, {}}};
}

// Runs a query outside the statement cache: the checks at open see the file as it is.
// Returns SQLite's result code; `row` is called for every row.
int query(sqlite3* db, const std::string& sql, const std::function<void(const Statement&)>& row) {
    // The local cache finalizes its statement on return. It is declared outside the try block so
    // that it outlives the Statement that points into it.
    StatementCache once;
    once.db = db;
    try {
        Statement st(once, sql);
        while (st.step()) row(st);
    } catch (const DbError&) {
        // A DbError can also arrive without an SQLite error behind it, for instance from the row
        // callback. It is then reported as SQLITE_ERROR, so a failure is not mistaken for success.
        const int rc = sqlite3_errcode(db);
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    return SQLITE_OK;
}

// If the absolute path cannot be found out, the path is shown as it was given, so building an
// error message does not fail on this.
std::string shownPath(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// The message for a file the program does not open: what is wrong, up to five details,
// and what the user can do.
DbError refused(const std::string& path, const std::string& what, const std::vector<std::string>& details,
                const std::string& advice) {
    // Only builds the error; the caller throws it. With seven details, the first five are listed
    // and a last line gives the total of 7.
    std::string text = "数据库文件 " + shownPath(path) + " " + what + "，程序没有打开它，也没有改动它。";
    for (size_t k = 0; k < details.size() && k < 5; ++k) text += "\n" + details[k];
    if (details.size() > 5) text += "\n……共 " + std::to_string(details.size()) + " 处";
    return DbError(text + "\n" + advice);
}

const char* const kRestoreAdvice = "请从备份恢复该文件，或把它移到别处后重新启动（程序会新建一个数据库）。";

// Takes the files SQLite may put beside the database as well. Failures to delete are ignored so
// that the error which led here is the one reported.
void removeDatabaseFiles(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

}  // namespace

Database::Database(const std::string& path, FaultHook hook) : path_(path) {
    faultHook = std::move(hook);
    std::error_code ec;
    // Must be asked before opening, which may create the file. The link itself is examined, not
    // its target, so a dangling link counts as existing, and so does a path whose state cannot be
    // read. A file that counts as existing is not deleted when opening fails.
    const bool existed = fs::symlink_status(path, ec).type() != fs::file_type::not_found;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite hands out a connection even when opening fails, except when memory runs out. It
        // holds the message and still has to be closed.
        const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        if (!existed) removeDatabaseFiles(path);
        throw DbError("无法打开数据库文件 " + shownPath(path) + "（" + msg + "）。\n请确认工作文件夹存在并且可写。");
    }
    cache_.db = db_;
    // Nothing a file brings along is run: no triggers, no views, no functions from its schema.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Set before the first read, so that checkFile also waits for a short lock to pass.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        checkFile();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed here. Without a checkpoint, closing does not move WAL content into the refused
        // file.
        close(false);
        if (!existed) removeDatabaseFiles(path);
        throw;
    }
    try {
        exec("PRAGMA foreign_keys = ON");
        // WAL mode is stored in the file and stays for later connections, while the foreign key
        // and synchronous settings hold for this connection only.
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
        setUpTables();
        loadTechniques();
    } catch (const std::exception& e) {
        close(false);
        if (!existed) removeDatabaseFiles(path);
        throw DbError((existed ? "无法写入数据库文件 " : "无法建立数据库文件 ") + shownPath(path) + "（" + e.what() +
                      "）。\n请确认磁盘有空间、工作文件夹可写，然后重新启动。");
    }
}

// The statements go first, because sqlite3_close refuses to close a connection that still has
// some. Clearing the map keeps them from being finalized twice, and the null db_ tells the
// destructor that there is nothing left to close.
void Database::close(bool checkpoint) {
    for (auto& [sql, stmt] : cache_.statements) sqlite3_finalize(stmt);
    cache_.statements.clear();
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
    cache_.db = nullptr;
}

// Does the work for the short-lived caches in query(). The cache of a Database has already been
// emptied by close() when this runs.
StatementCache::~StatementCache() {
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
}

Database::~Database() {
    if (db_) close(true);
}

// Runs all statements in the text, separated by semicolons, which the index creation in
// setUpTables relies on; a Statement prepares only the first. The message belongs to SQLite, so it
// is copied before being freed.
void Database::exec(const char* sql) const {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw DbError("SQL: " + msg);
    }
}

// Everything is read, nothing written: SQLite's quick check, objects this program does not
// create, the tables' columns, and every value against its range.
void Database::checkFile() const {
    std::vector<std::string> damage;
    // A sound file gives the single row "ok". Problems come as rows that may hold several lines
    // each, which is why they are split below.
    int rc = query(db_, "PRAGMA quick_check", [&](const Statement& st) { damage.push_back(st.text(0)); });
    if (rc == SQLITE_NOTADB) throw refused(path_, "不是 SQLite 数据库", {}, kRestoreAdvice);
    // A lock says nothing about the state of the file, so it gets its own message, without the
    // advice to restore a backup.
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw DbError("数据库文件 " + shownPath(path_) + " 正被别的程序锁住，无法读取。\n请关闭使用它的程序后重新启动。");
    // Values that break a table's constraints are no damage: the check of the values
    // below names their records.
    std::vector<std::string> lines;
    for (const std::string& d : damage) {
        std::istringstream in(d);
        for (std::string line; std::getline(in, line);)
            if (line != "ok" && line.rfind("***", 0) != 0 && line.rfind("CHECK constraint failed", 0) != 0)
                lines.push_back("SQLite：" + line);
    }
    if (rc != SQLITE_OK) lines.push_back(std::string("SQLite：") + sqlite3_errmsg(db_));
    // No row at all counts as damage too, since even a sound file answers "ok". If only constraint
    // failures were reported, lines is empty and the check goes on.
    if (!lines.empty() || damage.empty()) throw refused(path_, "已损坏", lines, kRestoreAdvice);

    std::vector<std::string> foreign;
    query(db_, "SELECT type, name, tbl_name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY name",
          [&](const Statement& st) {
              foreign.push_back((st.text(0) == "trigger" ? "触发器 " + st.text(1) + "（表 " + st.text(2) + "）"
                                                          : "视图 " + st.text(1)));
          });
    if (!foreign.empty())
        throw refused(path_, "含有本程序不建立的触发器或视图", foreign,
                      "为安全起见没有执行它们。请用 sqlite3 删除它们（DROP TRIGGER 名称; 或 DROP VIEW 名称;），或从备份恢复该文件。");

    std::vector<std::string> mismatch;
    // Tables found in the file. Only these have their values checked below.
    std::set<std::string> present;
    for (const TableShape& shape : expectedTables()) {
        std::vector<std::string> columns;
        // For a table that does not exist this returns no rows instead of an error.
        query(db_, std::string("SELECT name FROM pragma_table_info('") + shape.name + "')",
              [&](const Statement& st) { columns.push_back(st.text(0)); });
        if (columns.empty()) continue;  // a missing table is created with its seed
        present.insert(shape.name);
        for (const std::string& c : shape.columns)
            if (std::find(columns.begin(), columns.end(), c) == columns.end())
                mismatch.push_back(std::string(shape.name) + " 缺少列 " + c);
        for (const std::string& c : columns)
            if (std::find(shape.columns.begin(), shape.columns.end(), c) == shape.columns.end() &&
                !shape.tolerated.count(c))
                mismatch.push_back(std::string(shape.name) + " 多出列 " + c);
    }
    if (!mismatch.empty()) throw refused(path_, "的表结构与本程序的不符", mismatch, kRestoreAdvice);

    // The queries below name each expected column, so they have to wait until the table shapes
    // have been accepted. All bad records are collected before refusing, with one problem for
    // each.
    std::vector<std::string> bad;
    if (present.count("表21"))
        query(db_, puzzleSelect() + " ORDER BY ord, 键", [&](const Statement& st) {
            const auto p = readPuzzle(st);
            if (!p.problem.empty()) bad.push_back(whichPuzzle(p.record) + "：" + p.problem);
        });
    if (present.count("表4"))
        query(db_, std::string("SELECT ") + kTechniqueColumns + " FROM 表4 ORDER BY ord, 键", [&](const Statement& st) {
            const auto t = readTechnique(st);
            if (!t.problem.empty()) bad.push_back(whichTechnique(t.record) + "：" + t.problem);
        });
    if (present.count("表1"))
        query(db_, "SELECT " + cellColumns("xy") + " FROM 表1 WHERE 键 = 1", [&](const Statement& st) {
            const auto g = readInput(st);
            if (!g.problem.empty()) bad.push_back("表1：" + g.problem);
        });
    if (!bad.empty())
        throw refused(path_, "中有超出范围的值", bad, "请用 sqlite3 修正或删除这些记录，或从备份恢复该文件。");
}

// One transaction: the tables that are missing, each with its own seed; the shipped
// technique rows into a technique table without rows; the shipped puzzles into a bank
// that has never held one (a first start that did not finish); the technique order
// renumbered when it has gaps.
void Database::setUpTables() {
    // For queries that return one number. The statement is released on return, so the same SQL can
    // be asked again later.
    auto count = [&](const std::string& sql) {
        Statement st(cache_, sql);
        st.step();
        return st.integer(0);
    };
    auto hasTable = [&](const char* name) {
        return count(std::string("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '") + name +
                     "'") > 0;
    };
    // Recorded before anything is created, because the seeding and the notice both depend on what
    // the file held at the start.
    const bool had21 = hasTable("表21"), had4 = hasTable("表4"), had1 = hasTable("表1");
    const bool fresh = !had21 && !had4 && !had1;
    std::vector<std::string> rebuilt;
    Transaction t(*this);
    if (!had21) exec(bankSchema().c_str());
    if (!had4) exec(techniqueSchema().c_str());
    if (!had1) exec(inputSchema().c_str());
    fault("createTables");
    // An input row that is already there is left unchanged.
    exec("INSERT OR IGNORE INTO 表1 (键) VALUES (1)");
    // The bank is read in table order and by its mark; without these each query scans it.
    exec("CREATE INDEX IF NOT EXISTS 表21_ord ON 表21 (ord);"
         "CREATE INDEX IF NOT EXISTS 表21_current ON 表21 (ord) WHERE aa1 = '*';"
         "CREATE INDEX IF NOT EXISTS 表21_marked ON 表21 (aa1) WHERE aa1 <> '';");
    // An existing but empty table is filled as well. The notice mentions the table only if it was
    // missing from a file that held at least one of the others; a first start reports nothing.
    if (count("SELECT count(*) FROM 表4") == 0) {
        seedTechniqueTable();
        if (!had4 && !fresh) rebuilt.push_back("技巧表4");
    }
    // The order of the three tests matters: sqlite_sequence exists only once an AUTOINCREMENT
    // table has been created, and querying it earlier would throw. Its entry for 表21 survives
    // deletes, so a bank that was emptied on purpose stays empty.
    const bool bankNeverUsed =
        hasTable("sqlite_sequence") && count("SELECT count(*) FROM 表21") == 0 &&
        count("SELECT count(*) FROM sqlite_sequence WHERE name = '表21'") == 0;
    if (!had21 || bankNeverUsed) {
        seedBank();
        // Put in front so that the notice names the bank before the technique table.
        if (!had21 && !fresh) rebuilt.insert(rebuilt.begin(), "题库表21");
    }
    std::vector<int> order;
    {
        Statement st(cache_, "SELECT 序 FROM 表4 ORDER BY 序");
        while (st.step()) order.push_back(st.integer(0));
    }
    // Sorted values must read 1, 2, 3 and so on. With 1, 2, 4 the third fails, and with 1, 1, 2
    // the second does, so gaps and duplicates are both caught. One renumbering repairs the whole
    // table, hence the break.
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != static_cast<int>(k + 1)) {
            renumberTechniques({});
            break;
        }
    t.commit();
    if (!rebuilt.empty()) {
        std::string names;
        for (const std::string& n : rebuilt) names += (names.empty() ? "" : "和") + n;
        notice_ = OpenNotice{fileName(path_) + " 缺少" + names + "，", "已按随带数据重建；原有内容请从备份恢复。"};
    }
}

void Database::seedTechniqueTable() {
    const std::string insertTechnique = std::string("INSERT INTO 表4 (") + techniqueFields() + ") VALUES (" +
                                        placeholders(20) + ")";
    for (const TechniqueRow& r : seedTechniqueRows()) {
        // A new Statement for each row restarts the parameter count at 1; the prepared SQL behind
        // it comes from the cache.
        Statement st(cache_, insertTechnique);
        bindTechnique(st, r, r.ord);
        st.run();
    }
    fault("seedTechniqueTable");
}

// Puzzle bank: givens only; the first puzzle is current.
void Database::seedBank() {
    int number = 0;
    for (const Grid& givens : seedPuzzles()) {
        PuzzleRecord r;
        r.编号 = ++number;
        r.xy = givens;
        for (int v : givens)
            if (v) ++r.已知数;
        r.完成数 = r.已知数;
        r.aa1 = number == 1 ? "*" : "";
        appendPuzzle(r);
    }
}

namespace {
// A record read while the program runs: one with a value out of range stops the command
// that needed it, before anything uses the value.
template <class Record>
Record usable(const std::string& path, Checked<Record> read, const std::string& which) {
    // The counterpart of checkFile for a running program: another program may have changed the
    // file since it was opened.
    if (!read.problem.empty())
        throw DbError(fileName(path) + " 中 " + which + "：" + read.problem + "。请用 sqlite3 修正它后重新启动。");
    return std::move(read.record);
}
PuzzleRecord usablePuzzle(const std::string& path, const Statement& st) {
    auto read = readPuzzle(st);
    if (read.problem.empty()) return std::move(read.record);
    // The record is described before it is moved away, and only on failure, so reading the whole
    // bank does not build a message for each row.
    const std::string which = whichPuzzle(read.record);
    return usable(path, std::move(read), which);
}
}  // namespace

void Database::loadTechniques() {
    std::vector<TechniqueRow> rows;
    Statement st(cache_, std::string("SELECT ") + kTechniqueColumns + " FROM 表4 ORDER BY ord, 键");
    while (st.step()) {
        auto read = readTechnique(st);
        const std::string which = whichTechnique(read.record);
        rows.push_back(usable(path_, std::move(read), which));
    }
    // Replaced only when all rows have been read and accepted. If one is refused, the old list
    // stays complete.
    techniques_ = std::move(rows);
}

std::vector<PuzzleRecord> Database::puzzles() const {
    std::vector<PuzzleRecord> out;
    static const std::string text = puzzleSelect() + " ORDER BY ord, 键";
    Statement st(cache_, text);
    while (st.step()) out.push_back(usablePuzzle(path_, st));
    return out;
}

// Empty when no puzzle is marked. Should several rows carry the mark, the first in table order
// counts.
std::optional<PuzzleRecord> Database::currentPuzzle() const {
    static const std::string text = puzzleSelect() + " WHERE aa1 = '*' ORDER BY ord, 键 LIMIT 1";
    Statement st(cache_, text);
    if (!st.step()) return std::nullopt;
    return usablePuzzle(path_, st);
}

std::optional<PuzzleRecord> Database::puzzleByKey(long long key) const {
    static const std::string text = puzzleSelect() + " WHERE 键 = ?";
    Statement st(cache_, text);
    st.bind(key);
    if (!st.step()) return std::nullopt;
    return usablePuzzle(path_, st);
}

int Database::puzzleCount() const {
    Statement st(cache_, "SELECT count(*) FROM 表21");
    st.step();
    return st.integer(0);
}

bool Database::setCurrent(long long key) {
    Transaction t(*this);
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("setCurrent");
    Statement set(cache_, "UPDATE 表21 SET aa1 = '*' WHERE 键 = ?");
    set.bind(key).run();
    if (sqlite3_changes(db_) == 0) return false;  // rolled back: the old mark stays
    t.commit();
    return true;
}

// Adds the record at the end of the table order: ord becomes the largest plus one, or 1 in an
// empty bank, and r.key and r.ord are ignored. The aa1 value is stored as given, so the caller has
// to clear other marks first and hold the transaction that covers both steps. Returns the key
// SQLite assigned.
long long Database::appendPuzzle(const PuzzleRecord& r) {
    Statement ordQuery(cache_, "SELECT coalesce(max(ord), 0) + 1 FROM 表21");
    ordQuery.step();
    const int ord = ordQuery.integer(0);
    // 171 values in all: the 9 head columns after the key and twice 81 cells. The binds below
    // follow the same order.
    Statement st(cache_, std::string("INSERT INTO 表21 (ord, 编号, 已知数, 完成数, 难度, 技巧名称, 级别, 解, aa1, ") +
                          cellColumns("xy") + ", " + cellColumns("x") + ") VALUES (" +
                          placeholders(kPuzzleHeadCount - 1 + 162) + ")");
    st.bind(ord).bind(r.编号).bind(r.已知数).bind(r.完成数).bind(r.难度).bind(r.技巧名称).bind(r.级别).bind(r.解)
        .bind(r.aa1);
    for (int v : r.xy) st.bind(v);
    for (int v : r.x) st.bind(v);
    st.run();
    return sqlite3_last_insert_rowid(db_);
}

long long Database::appendAsCurrent(PuzzleRecord r) {
    Transaction t(*this);
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("appendAsCurrent");
    r.aa1 = "*";
    long long key = appendPuzzle(r);
    t.commit();
    return key;
}

// Does not move the current mark: deleting the marked puzzle leaves none current.
// deletePuzzleMovingMark passes the mark on.
bool Database::deletePuzzle(long long key) {
    Transaction t(*this);
    Statement st(cache_, "DELETE FROM 表21 WHERE 键 = ?");
    st.bind(key).run();
    const bool deleted = sqlite3_changes(db_) > 0;
    t.commit();
    return deleted;
}

bool Database::movePrevious() { return moveMark(-1); }
bool Database::moveNext() { return moveMark(+1); }

// Only the sign of step matters. Without a current puzzle either direction goes to the last one.
// At the ends the mark stays where it is: with three puzzles and the third current (at = 2), a
// step forward finds 3 < 3 false and keeps 2. False is returned only for an empty bank.
bool Database::moveMark(int step) {
    std::vector<PuzzleRecord> all = puzzles();
    if (all.empty()) return false;
    auto current = currentPuzzle();
    size_t target = all.size() - 1;
    if (current) {
        size_t at = 0;
        while (all[at].key != current->key) ++at;
        if (step < 0)
            target = at == 0 ? 0 : at - 1;
        else
            target = at + 1 < all.size() ? at + 1 : at;
    }
    setCurrent(all[target].key);
    return true;
}

int Database::saveTypedPuzzle(const Grid& givens) {
    Transaction t(*this);
    // Rows numbered 0 go before the last number is looked up, so that one of them at the end does
    // not restart the numbering.
    Statement(cache_, "DELETE FROM 表21 WHERE 编号 = 0").run();
    Statement last(cache_, "SELECT 编号 FROM 表21 ORDER BY ord DESC, 键 DESC LIMIT 1");
    int number = last.step() ? last.integer(0) : 0;
    // The new number follows the last puzzle in table order, not the highest number: 41 gives 42,
    // 999 goes back to 100, and an empty bank starts at 1. Numbers can therefore repeat; the key
    // is what identifies a puzzle.
    number = number == 999 ? 100 : number + 1;
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("saveTypedPuzzle");
    PuzzleRecord r;
    r.编号 = number;
    r.xy = givens;
    for (int v : givens) r.已知数 += v > 0;
    r.完成数 = r.已知数;
    r.aa1 = "*";
    appendPuzzle(r);
    t.commit();
    return number;
}

// Stores the position as the givens of a new puzzle, which takes its rating and technique name
// from the current one and the next number after it, and becomes current. Without a current puzzle
// nothing is written.
std::optional<int> Database::saveEndgame(const Grid& position) {
    Transaction t(*this);
    auto current = currentPuzzle();
    if (!current) return std::nullopt;
    PuzzleRecord r;
    r.编号 = current->编号 + 1;
    r.难度 = current->难度;
    r.技巧名称 = current->技巧名称;
    r.xy = position;
    for (int v : position) r.已知数 += v > 0;
    r.aa1 = "*";
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("saveEndgame");
    appendPuzzle(r);
    t.commit();
    return r.编号;
}

// Returns false for an unknown key, before anything is changed. Otherwise the neighbour becomes
// current even if the deleted puzzle did not carry the mark.
bool Database::deletePuzzleMovingMark(long long key) {
    Transaction t(*this);
    std::vector<PuzzleRecord> all = puzzles();
    size_t at = 0;
    while (at < all.size() && all[at].key != key) ++at;
    if (at == all.size()) return false;
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    Statement del(cache_, "DELETE FROM 表21 WHERE 键 = ?");
    del.bind(key).run();
    fault("deletePuzzleMovingMark");
    // The list was read before the delete, so its positions still include the deleted puzzle. Of
    // A, B, C, deleting B marks A, and deleting A marks B, which is all[1]. Deleting the only
    // puzzle leaves no mark.
    const PuzzleRecord* next = at > 0 ? &all[at - 1] : (all.size() > 1 ? &all[1] : nullptr);
    if (next) {
        Statement set(cache_, "UPDATE 表21 SET aa1 = '*' WHERE 键 = ?");
        set.bind(next->key).run();
    }
    t.commit();
    return true;
}

// Records how far a solve got and its rating; 解 and the solution cells are not touched. False
// means that no puzzle is current.
bool Database::writeSolveResult(int 完成数, const std::string& 难度, const std::string& 技巧名称, int 级别) {
    auto current = currentPuzzle();
    if (!current) return false;
    Transaction t(*this);
    Statement st(cache_, "UPDATE 表21 SET 完成数 = ?, 难度 = ?, 技巧名称 = ?, 级别 = ? WHERE 键 = ?");
    st.bind(完成数).bind(难度).bind(技巧名称).bind(级别).bind(current->key).run();
    t.commit();
    return true;
}

namespace {
// Demands a digit from 1 to 9 in each cell and does not compare the cells with each other. Without
// it, an incomplete grid would only fail at the table's constraint, with a less telling message.
void checkSolution(const Grid& solution) {
    for (int v : solution)
        if (v < 1 || v > 9) throw DbError("解不完整");
}
}  // namespace

bool Database::writeSolution(const Grid& solution) {
    checkSolution(solution);
    auto current = currentPuzzle();
    if (!current) return false;
    // 解 and all 81 cells are set in one UPDATE. Setting 解 first would break the table's constraint
    // while the cells still hold zeros.
    std::string sql = "UPDATE 表21 SET 解 = 1";
    for (int id : allCellIds()) sql += ", " + cellField("x", id) + " = ?";
    sql += " WHERE 键 = ?";
    Transaction t(*this);
    Statement st(cache_, sql);
    for (int v : solution) st.bind(v);
    st.bind(current->key).run();
    t.commit();
    return true;
}

// Does the work of writeSolveResult and writeSolution in one UPDATE, so the file cannot end up
// with the rating but not the solution, or the other way round.
bool Database::writeCompletion(int 完成数, const std::string& 难度, const std::string& 技巧名称, int 级别,
                               const Grid& solution) {
    checkSolution(solution);
    auto current = currentPuzzle();
    if (!current) return false;
    std::string sql = "UPDATE 表21 SET 完成数 = ?, 难度 = ?, 技巧名称 = ?, 级别 = ?, 解 = 1";
    for (int id : allCellIds()) sql += ", " + cellField("x", id) + " = ?";
    sql += " WHERE 键 = ?";
    Transaction t(*this);
    Statement st(cache_, sql);
    st.bind(完成数).bind(难度).bind(技巧名称).bind(级别);
    for (int v : solution) st.bind(v);
    st.bind(current->key).run();
    t.commit();
    return true;
}

bool Database::clearSolution() {
    auto current = currentPuzzle();
    if (!current) return false;
    // 解 has to fall to 0 in the same UPDATE that empties the cells, because the constraint refuses
    // an empty cell while it is 1.
    std::string sql = "UPDATE 表21 SET 解 = 0";
    for (int id : allCellIds()) sql += ", " + cellField("x", id) + " = 0";
    sql += " WHERE 键 = ?";
    Transaction t(*this);
    Statement st(cache_, sql);
    st.bind(current->key).run();
    t.commit();
    return true;
}

bool Database::setCurrentGiven(int id, int value) {
    auto current = currentPuzzle();
    if (!current) return false;
    Transaction t(*this);
    // A column name cannot be a bound parameter, so it is built into the SQL while the value is
    // bound. Only this one cell changes; the counts stay as stored.
    Statement st(cache_, "UPDATE 表21 SET " + cellField("xy", id) + " = ? WHERE 键 = ?");
    st.bind(value).bind(current->key).run();
    t.commit();
    return true;
}

// Leaves ord and aa1 out, so neither the place in the bank nor the current mark changes, whatever
// r holds. An unknown key changes nothing and is not reported.
void Database::updatePuzzle(const PuzzleRecord& r) {
    std::string sql = "UPDATE 表21 SET 编号 = ?, 已知数 = ?, 完成数 = ?, 难度 = ?, 技巧名称 = ?, 级别 = ?, 解 = ?";
    for (const char* family : {"xy", "x"})
        for (int id : allCellIds()) sql += ", " + cellField(family, id) + " = ?";
    sql += " WHERE 键 = ?";
    Transaction t(*this);
    Statement st(cache_, sql);
    st.bind(r.编号).bind(r.已知数).bind(r.完成数).bind(r.难度).bind(r.技巧名称).bind(r.级别).bind(r.解);
    for (int v : r.xy) st.bind(v);
    for (int v : r.x) st.bind(v);
    st.bind(r.key).run();
    t.commit();
}

void Database::setUse(long long key, const std::string& 用, int 使用数) {
    Transaction t(*this);
    Statement st(cache_, "UPDATE 表4 SET 用 = ?, 使用数 = ? WHERE 键 = ?");
    st.bind(用).bind(使用数).bind(key).run();
    t.commit();
    // The copy in memory is changed only after the commit. If the write throws, techniques_ still
    // agrees with the file; blankUseMarks and updateTechnique keep to the same order.
    for (TechniqueRow& r : techniques_)
        if (r.key == key) {
            r.用 = 用;
            r.使用数 = 使用数;
        }
}

void Database::blankUseMarks() {
    Transaction t(*this);
    Statement(cache_, "UPDATE 表4 SET 用 = '' WHERE 用 <> ''").run();
    t.commit();
    for (TechniqueRow& r : techniques_) r.用.clear();
}

// ord is not part of the UPDATE, and 序 is stored as given without renumbering the other rows.
// Returns false if no row has the key.
bool Database::updateTechnique(const TechniqueRow& r) {
    Transaction t(*this);
    const std::string sql =
        "UPDATE 表4 SET 序 = ?, 序1 = ?, 序2 = ?, 序3 = ?, 程序名 = ?, 关 = ?, 附1 = ?, 附2 = ?, ac01 = ?, 路 = ?, "
        "技巧级别 = ?, 技巧名 = ?, 英文名 = ?, 用 = ?, 使用数 = ?, 页数 = ?, 难度 = ?, 原文件名 = ?, 原文件网址 = ? "
        "WHERE 键 = ?";
    Statement st(cache_, sql);
    st.bind(r.序).bind(r.序1).bind(r.序2).bind(r.序3).bind(r.程序名).bind(r.关).bind(r.附1).bind(r.附2).bind(r.ac01)
        .bind(r.路).bind(r.技巧级别).bind(r.技巧名).bind(r.英文名).bind(r.用).bind(r.使用数).bind(r.页数).bind(r.难度)
        .bind(r.原文件名).bind(r.原文件网址).bind(r.key);
    st.run();
    const bool found = sqlite3_changes(db_) > 0;
    t.commit();
    for (TechniqueRow& row : techniques_)
        if (row.key == r.key) {
            // r may carry a different ord, but the file kept its own, so the cached row keeps it
            // too.
            const int ord = row.ord;
            row = r;
            row.ord = ord;
        }
    return found;
}

void Database::rewriteTechniques(const std::vector<TechniqueRow>& rows) {
    {
        Transaction t(*this);
        Statement(cache_, "DELETE FROM 表4").run();
        fault("rewriteTechniques");
        int ord = 0;
        for (const TechniqueRow& r : rows) {
            Statement st(cache_, "INSERT INTO 表4 (键, " + techniqueFields() + ") VALUES (?, " + placeholders(20) + ")");
            // Key 0 means a new row: binding NULL to an INTEGER PRIMARY KEY makes SQLite assign
            // one. Other rows keep their keys.
            if (r.key)
                st.bind(r.key);
            else
                st.bindNull();
            bindTechnique(st, r, ++ord);
            st.run();
        }
        t.commit();
    }
    loadTechniques();
}

// Inside a transaction: the rows `deleted` go, the others are numbered 1..n by 序 (equal
// 序 keep their table order) in 序 and in the table order; only those rows are written.
void Database::renumberTechniques(const std::set<long long>& deleted) {
    for (long long key : deleted) {
        Statement del(cache_, "DELETE FROM 表4 WHERE 键 = ?");
        del.bind(key).run();
    }
    struct Place {
        long long key;
        long long ord, 序;
    };
    std::vector<Place> rows;
    {
        Statement st(cache_, "SELECT 键, ord, 序 FROM 表4 ORDER BY ord, 键");
        while (st.step()) rows.push_back({st.int64(0), st.int64(1), st.int64(2)});
    }
    // The rows were read in table order and the sort is stable, which is what settles ties. Rows
    // a, b, c with 序 3, 1, 1 come out as b, c, a and get 1, 2, 3.
    std::stable_sort(rows.begin(), rows.end(), [](const Place& x, const Place& y) { return x.序 < y.序; });
    bool first = true;
    for (size_t k = 0; k < rows.size(); ++k) {
        const int n = static_cast<int>(k + 1);
        if (rows[k].ord == n && rows[k].序 == n) continue;
        Statement st(cache_, "UPDATE 表4 SET 序 = ?, ord = ? WHERE 键 = ?");
        st.bind(n).bind(n).bind(rows[k].key).run();
        if (first) fault("resortTechniques");
        first = false;
    }
}

void Database::resortTechniques(const std::set<long long>& deleted) {
    {
        Transaction t(*this);
        renumberTechniques(deleted);
        t.commit();
    }
    loadTechniques();
}

void Database::applyStoredOrder(int k) {
    // k becomes part of a column name below, so only the three existing columns may be chosen.
    if (k < 1 || k > 3) throw DbError("没有第 " + std::to_string(k) + " 种排序");
    {
        Transaction t(*this);
        // Records the choice in the file: the first row whose 程序名 starts with 排序 is renamed to 排序
        // plus k. SQLite's substr counts characters, so 2 covers both. If there is no such row,
        // nothing is renamed and the sorting still takes place.
        Statement marker(cache_,
                         "UPDATE 表4 SET 程序名 = ? WHERE 键 = (SELECT 键 FROM 表4 WHERE substr(程序名, 1, 2) = '排序' "
                         "ORDER BY ord, 键 LIMIT 1)");
        marker.bind("排序" + std::to_string(k)).run();
        // 序 may hold gaps, ties or zeros between this copy and the renumbering, but both are in
        // one transaction, so only 1 to n is committed. With k = 2 and 序2 values 5, 0, 5, the rows
        // get 2, 1, 3.
        exec(("UPDATE 表4 SET 序 = 序" + std::to_string(k)).c_str());
        renumberTechniques({});
        t.commit();
    }
    loadTechniques();
}

// A missing row reads as an empty grid; a value out of range throws.
Grid Database::input() const {
    Statement st(cache_, "SELECT " + cellColumns("xy") + " FROM 表1 WHERE 键 = 1");
    if (!st.step()) return Grid{};
    return usable(path_, readInput(st), "表1");
}

// A value outside 0 to 9 is refused by the constraint of a table made with inputSchema; step()
// then throws and the transaction rolls back.
void Database::setInput(int id, int value) {
    Transaction t(*this);
    Statement st(cache_, "UPDATE 表1 SET " + cellField("xy", id) + " = ? WHERE 键 = 1");
    st.bind(value).run();
    t.commit();
}

void Database::blankInput() {
    // No WHERE is needed, since the table's key constraint allows just one row.
    std::string sql = "UPDATE 表1 SET ";
    bool firstCell = true;
    for (int id : allCellIds()) {
        sql += (firstCell ? "" : ", ") + cellField("xy", id) + " = 0";
        firstCell = false;
    }
    Transaction t(*this);
    Statement(cache_, sql).run();
    fault("blankInput");
    t.commit();
}
