#include "data/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <sstream>

#include "data/seed_data.h"

namespace {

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

std::string placeholders(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += k ? ", ?" : "?";
    return s;
}

// Prepared statement with bound parameters, taken from the database's cache and reset
// when done with.
class Statement {
public:
    Statement(StatementCache& cache, const std::string& sql) : db_(cache.db) {
        sqlite3_stmt*& slot = cache.statements[sql];
        if (!slot && sqlite3_prepare_v2(db_, sql.c_str(), -1, &slot, nullptr) != SQLITE_OK) {
            slot = nullptr;
            throw DbError(std::string("SQL: ") + sqlite3_errmsg(db_));
        }
        stmt_ = slot;
    }
    ~Statement() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& bind(int v) { return check(sqlite3_bind_int(stmt_, ++n_, v)); }
    Statement& bind(long long v) { return check(sqlite3_bind_int64(stmt_, ++n_, v)); }
    Statement& bindNull() { return check(sqlite3_bind_null(stmt_, ++n_)); }
    Statement& bind(const std::string& v) {
        return check(sqlite3_bind_text(stmt_, ++n_, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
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
    std::string text(int col) const {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }

private:
    Statement& check(int rc) {
        if (rc != SQLITE_OK) throw DbError(std::string("SQL bind: ") + sqlite3_errmsg(db_));
        return *this;
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int n_ = 0;
};

const char* kPuzzleHead = "键, ord, 编号, 已知数, 完成数, 难度, 技巧名称, 级别, 解, aa1";
constexpr int kPuzzleHeadCount = 10;
const char* kTechniqueColumns =
    "键, ord, 序, 序1, 序2, 序3, 程序名, 关, 附1, 附2, ac01, 路, 技巧级别, 技巧名, 英文名, 用, 使用数, "
    "页数, 难度, 原文件名, 原文件网址";
// The columns after the key.
std::string techniqueFields() {
    std::string all = kTechniqueColumns;
    return all.substr(all.find(", ") + 2);
}

PuzzleRecord readPuzzle(const Statement& st) {
    PuzzleRecord r;
    r.key = st.int64(0);
    r.ord = st.integer(1);
    r.编号 = st.integer(2);
    r.已知数 = st.integer(3);
    r.完成数 = st.integer(4);
    r.难度 = st.text(5);
    r.技巧名称 = st.text(6);
    r.级别 = st.integer(7);
    r.解 = st.integer(8);
    r.aa1 = st.text(9);
    for (int k = 0; k < 81; ++k) {
        r.xy[k] = st.integer(kPuzzleHeadCount + k);
        r.x[k] = st.integer(kPuzzleHeadCount + 81 + k);
    }
    return r;
}

std::string puzzleSelect() {
    return std::string("SELECT ") + kPuzzleHead + ", " + cellColumns("xy") + ", " + cellColumns("x") +
           " FROM 表21";
}

TechniqueRow readTechnique(const Statement& st) {
    TechniqueRow r;
    int c = 0;
    r.key = st.int64(c++);
    r.ord = st.integer(c++);
    r.序 = st.integer(c++);
    r.序1 = st.integer(c++);
    r.序2 = st.integer(c++);
    r.序3 = st.integer(c++);
    r.程序名 = st.text(c++);
    r.关 = st.integer(c++);
    r.附1 = st.integer(c++);
    r.附2 = st.integer(c++);
    r.ac01 = st.integer(c++);
    r.路 = st.integer(c++);
    r.技巧级别 = st.text(c++);
    r.技巧名 = st.text(c++);
    r.英文名 = st.text(c++);
    r.用 = st.text(c++);
    r.使用数 = st.integer(c++);
    r.页数 = st.integer(c++);
    r.难度 = st.text(c++);
    r.原文件名 = st.text(c++);
    r.原文件网址 = st.text(c++);
    return r;
}

void bindTechnique(Statement& st, const TechniqueRow& r, int ord) {
    st.bind(ord).bind(r.序).bind(r.序1).bind(r.序2).bind(r.序3).bind(r.程序名).bind(r.关).bind(r.附1)
        .bind(r.附2).bind(r.ac01).bind(r.路).bind(r.技巧级别).bind(r.技巧名).bind(r.英文名).bind(r.用)
        .bind(r.使用数).bind(r.页数).bind(r.难度).bind(r.原文件名).bind(r.原文件网址);
}

}  // namespace

// RAII transaction: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(const Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        db_.exec("COMMIT");
        done_ = true;
    }

private:
    const Database& db_;
    bool done_ = false;
};

Database::Database(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("无法打开数据库 " + path + ": " + msg);
    }
    cache_.db = db_;
    exec("PRAGMA foreign_keys = ON");
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = FULL");
    createSchema();
    loadTechniques();
}

StatementCache::~StatementCache() {
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
}

Database::~Database() {
    for (auto& [sql, stmt] : cache_.statements) sqlite3_finalize(stmt);
    cache_.statements.clear();
    sqlite3_close(db_);
}

void Database::exec(const char* sql) const {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw DbError("SQL: " + msg);
    }
}

void Database::createSchema() {
    Statement probe(cache_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '表4'");
    probe.step();
    const bool fresh = probe.integer(0) == 0;

    std::ostringstream sql;
    sql << "CREATE TABLE IF NOT EXISTS 表21 (键 INTEGER PRIMARY KEY AUTOINCREMENT, ord INTEGER NOT NULL, "
           "编号 INTEGER NOT NULL DEFAULT 0, 已知数 INTEGER NOT NULL DEFAULT 0 CHECK (已知数 BETWEEN 0 AND 81), "
           "完成数 INTEGER NOT NULL DEFAULT 0 CHECK (完成数 BETWEEN 0 AND 81), 难度 TEXT NOT NULL DEFAULT '', "
           "技巧名称 TEXT NOT NULL DEFAULT '', 级别 INTEGER NOT NULL DEFAULT 0, "
           "解 INTEGER NOT NULL DEFAULT 0 CHECK (解 IN (0, 1)), aa1 TEXT NOT NULL DEFAULT '' CHECK (aa1 IN ('', '*'))";
    for (const char* family : {"xy", "x"})
        for (int id : allCellIds()) {
            std::string f = cellField(family, id);
            sql << ", " << f << " INTEGER NOT NULL DEFAULT 0 CHECK (" << f << " BETWEEN 0 AND 9)";
        }
    sql << ", CHECK (解 = 0 OR (";
    bool firstCell = true;
    for (int id : allCellIds()) {
        sql << (firstCell ? "" : " AND ") << cellField("x", id) << " BETWEEN 1 AND 9";
        firstCell = false;
    }
    sql << ")));";
    sql << "CREATE TABLE IF NOT EXISTS 表4 (键 INTEGER PRIMARY KEY AUTOINCREMENT, ord INTEGER NOT NULL, "
           "序 INTEGER NOT NULL DEFAULT 0, 序1 INTEGER NOT NULL DEFAULT 0, 序2 INTEGER NOT NULL DEFAULT 0, "
           "序3 INTEGER NOT NULL DEFAULT 0, 程序名 TEXT NOT NULL DEFAULT '', 关 INTEGER NOT NULL DEFAULT 0, "
           "附1 INTEGER NOT NULL DEFAULT 0, 附2 INTEGER NOT NULL DEFAULT 0, ac01 INTEGER NOT NULL DEFAULT 0, "
           "路 INTEGER NOT NULL DEFAULT 0, 技巧级别 TEXT NOT NULL DEFAULT '', 技巧名 TEXT NOT NULL DEFAULT '', "
           "英文名 TEXT NOT NULL DEFAULT '', 用 TEXT NOT NULL DEFAULT '', "
           "使用数 INTEGER NOT NULL DEFAULT 0 CHECK (使用数 BETWEEN 0 AND 99999), 页数 INTEGER NOT NULL DEFAULT 0, "
           "难度 TEXT NOT NULL DEFAULT '', 原文件名 TEXT NOT NULL DEFAULT '', 原文件网址 TEXT NOT NULL DEFAULT '');";
    sql << "CREATE TABLE IF NOT EXISTS 表1 (键 INTEGER PRIMARY KEY CHECK (键 = 1)";
    for (int id : allCellIds()) {
        std::string f = cellField("xy", id);
        sql << ", " << f << " INTEGER NOT NULL DEFAULT 0 CHECK (" << f << " BETWEEN 0 AND 9)";
    }
    sql << ");";
    sql << "INSERT OR IGNORE INTO 表1 (键) VALUES (1);";
    // The bank is read in table order and by its mark; without these each query scans it.
    sql << "CREATE INDEX IF NOT EXISTS 表21_ord ON 表21 (ord);"
           "CREATE INDEX IF NOT EXISTS 表21_current ON 表21 (ord) WHERE aa1 = '*';"
           "CREATE INDEX IF NOT EXISTS 表21_marked ON 表21 (aa1) WHERE aa1 <> '';";
    {
        Transaction t(*this);
        exec(sql.str().c_str());
        t.commit();
    }
    if (fresh) seed();
}

void Database::seed() {
    Transaction t(*this);
    const std::string insertTechnique = std::string("INSERT INTO 表4 (") + techniqueFields() + ") VALUES (" +
                                        placeholders(20) + ")";
    for (const TechniqueRow& r : seedTechniqueRows()) {
        Statement st(cache_, insertTechnique);
        bindTechnique(st, r, r.ord);
        st.run();
    }
    // Puzzle bank: givens only; the first puzzle is current.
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
    t.commit();
}

void Database::loadTechniques() {
    techniques_.clear();
    Statement st(cache_, std::string("SELECT ") + kTechniqueColumns + " FROM 表4 ORDER BY ord, 键");
    while (st.step()) techniques_.push_back(readTechnique(st));
}

std::vector<PuzzleRecord> Database::puzzles() const {
    std::vector<PuzzleRecord> out;
    Statement st(cache_, puzzleSelect() + " ORDER BY ord, 键");
    while (st.step()) out.push_back(readPuzzle(st));
    return out;
}

std::optional<PuzzleRecord> Database::currentPuzzle() const {
    Statement st(cache_, puzzleSelect() + " WHERE aa1 = '*' ORDER BY ord, 键 LIMIT 1");
    if (!st.step()) return std::nullopt;
    return readPuzzle(st);
}

std::optional<PuzzleRecord> Database::puzzleByKey(long long key) const {
    Statement st(cache_, puzzleSelect() + " WHERE 键 = ?");
    st.bind(key);
    if (!st.step()) return std::nullopt;
    return readPuzzle(st);
}

int Database::puzzleCount() const {
    Statement st(cache_, "SELECT count(*) FROM 表21");
    st.step();
    return st.integer(0);
}

void Database::setCurrent(long long key) {
    Transaction t(*this);
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("setCurrent");
    Statement set(cache_, "UPDATE 表21 SET aa1 = '*' WHERE 键 = ?");
    set.bind(key).run();
    t.commit();
}

long long Database::appendPuzzle(const PuzzleRecord& r) {
    Statement ordQuery(cache_, "SELECT coalesce(max(ord), 0) + 1 FROM 表21");
    ordQuery.step();
    const int ord = ordQuery.integer(0);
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
    Statement(cache_, "DELETE FROM 表21 WHERE 编号 = 0").run();
    Statement last(cache_, "SELECT 编号 FROM 表21 ORDER BY ord DESC, 键 DESC LIMIT 1");
    int number = last.step() ? last.integer(0) : 0;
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

int Database::saveEndgame(const Grid& position) {
    Transaction t(*this);
    auto current = currentPuzzle();
    PuzzleRecord r;
    r.编号 = current ? current->编号 + 1 : 1;
    if (current) {
        r.难度 = current->难度;
        r.技巧名称 = current->技巧名称;
    }
    r.xy = position;
    for (int v : position) r.已知数 += v > 0;
    r.aa1 = "*";
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    fault("saveEndgame");
    appendPuzzle(r);
    t.commit();
    return r.编号;
}

bool Database::deletePuzzleMovingMark(long long key) {
    std::vector<PuzzleRecord> all = puzzles();
    size_t at = 0;
    while (at < all.size() && all[at].key != key) ++at;
    if (at == all.size()) return false;
    Transaction t(*this);
    Statement(cache_, "UPDATE 表21 SET aa1 = '' WHERE aa1 <> ''").run();
    Statement del(cache_, "DELETE FROM 表21 WHERE 键 = ?");
    del.bind(key).run();
    fault("deletePuzzleMovingMark");
    const PuzzleRecord* next = at > 0 ? &all[at - 1] : (all.size() > 1 ? &all[1] : nullptr);
    if (next) {
        Statement set(cache_, "UPDATE 表21 SET aa1 = '*' WHERE 键 = ?");
        set.bind(next->key).run();
    }
    t.commit();
    return true;
}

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
void checkSolution(const Grid& solution) {
    for (int v : solution)
        if (v < 1 || v > 9) throw DbError("解不完整");
}
}  // namespace

bool Database::writeSolution(const Grid& solution) {
    checkSolution(solution);
    auto current = currentPuzzle();
    if (!current) return false;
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
    Statement st(cache_, "UPDATE 表21 SET " + cellField("xy", id) + " = ? WHERE 键 = ?");
    st.bind(value).bind(current->key).run();
    t.commit();
    return true;
}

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

void Database::resortTechniques(std::vector<TechniqueRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const TechniqueRow& x, const TechniqueRow& y) { return x.序 < y.序; });
    int n = 0;
    for (TechniqueRow& r : rows) r.序 = ++n;
    rewriteTechniques(rows);
}

void Database::applyStoredOrder(int k) {
    std::vector<TechniqueRow> rows = techniques_;
    for (TechniqueRow& r : rows)
        if (r.程序名.rfind("排序", 0) == 0) {
            r.程序名 = "排序" + std::to_string(k);
            break;
        }
    for (TechniqueRow& r : rows) r.序 = k == 1 ? r.序1 : k == 2 ? r.序2 : r.序3;
    resortTechniques(rows);
}

Grid Database::input() const {
    Grid g{};
    Statement st(cache_, "SELECT " + cellColumns("xy") + " FROM 表1 WHERE 键 = 1");
    if (st.step())
        for (int k = 0; k < 81; ++k) g[k] = st.integer(k);
    return g;
}

void Database::setInput(int id, int value) {
    Transaction t(*this);
    Statement st(cache_, "UPDATE 表1 SET " + cellField("xy", id) + " = ? WHERE 键 = 1");
    st.bind(value).run();
    t.commit();
}

void Database::blankInput() {
    std::string sql = "UPDATE 表1 SET ";
    bool firstCell = true;
    for (int id : allCellIds()) {
        sql += (firstCell ? "" : ", ") + cellField("xy", id) + " = 0";
        firstCell = false;
    }
    Transaction t(*this);
    Statement(cache_, sql).run();
    t.commit();
}
