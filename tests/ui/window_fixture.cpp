/*
 * Drives a real main window over a database file in a folder of its own and lets tests compare the
 * state before and after an action. Clicks, moves and keys go to the widgets as Qt events or
 * calls, while the SQL helpers read and write the same file through short-lived connections beside
 * the session's. A snapshot flattens widgets, stored rows and session variables into one map of
 * texts, and comparing two of these gives the changed entries. Window and session live from one
 * reopening to the next, and the window must go first because it refers to the session.
 */
#include "window_fixture.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>

#include "core/board.h"
#include "ui/board_geometry.h"
#include "ui/qt_board.h"

namespace fs = std::filesystem;

namespace {

std::string colourText(const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

// A connection of its own on the test's file.
struct Connection {
    // Without the create flag a wrong path fails here instead of quietly making an empty database.
    explicit Connection(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    ~Connection() { sqlite3_close(db); }
    // Runs a query and calls back per row.
    void query(const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        // A failed assertion leaves only this function: the caller goes on with no row delivered,
        // so its result keeps its starting value.
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        // SQLite refuses to close a connection that still has an open statement, so this must come
        // before the destructor runs.
        sqlite3_finalize(st);
    }
    sqlite3* db = nullptr;
};

void query(const std::string& path, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    // The temporary lives until the end of this statement, so the connection is closed again
    // before the caller continues.
    Connection(path).query(sql, row);
}

std::string sourceText(const KeyboardCell& cell) {
    switch (cell.source()) {
    case KeyboardCell::Source::InputTable: return "表1";
    case KeyboardCell::Source::Bank: return "表21";
    case KeyboardCell::Source::Fixed: return "fixed";
    }
    return "?";
}

void label(std::map<std::string, std::string>& v, const std::string& prefix, BoardLabel* l) {
    v[prefix + ".caption"] = l->caption().toStdString();
    v[prefix + ".fg"] = colourText(l->foreground());
    v[prefix + ".bg"] = colourText(l->background());
    v[prefix + ".opaque"] = l->opaque() ? "1" : "0";
    // isHidden tells the label's own state: a label on a closed form still gives "1" unless it was
    // hidden itself, which isVisible would not show.
    v[prefix + ".visible"] = l->isHidden() ? "0" : "1";
}

}  // namespace

BoardSnapshot BoardSnapshot::take(MainWindow& window, const std::string& path) {
    BoardSnapshot s;
    auto& v = s.values;
    for (QWidget* form : {static_cast<QWidget*>(&window), window.form(2), window.form(3), window.form(4), window.form(5)}) {
        // Controls of the main window get bare keys such as "Label10.caption"; those of a form
        // named Form2 get "Form2.Label1.caption", so equal control names do not overwrite each
        // other.
        const std::string prefix = form == &window ? "" : form->objectName().toStdString() + ".";
        if (form != &window) v[form->objectName().toStdString() + ".visible"] = form->isHidden() ? "0" : "1";
        for (QWidget* c : form->findChildren<QWidget*>()) {
            // findChildren goes down through all levels and can reach into other windows parented
            // here; the window check files a control under its own form only. Nameless widgets
            // would have no key.
            if (c->window() != form || c->objectName().isEmpty()) continue;
            const std::string name = prefix + c->objectName().toStdString();
            if (auto* l = dynamic_cast<BoardLabel*>(c)) {
                label(v, name, l);
            } else if (auto* line = dynamic_cast<BoardLine*>(c)) {
                v[name + ".top"] = std::to_string(line->top());
                v[name + ".left"] = std::to_string(line->left());
                v[name + ".solid"] = line->solid() ? "1" : "0";
                v[name + ".width"] = std::to_string(line->lineWidth());
            } else if (auto* key = dynamic_cast<KeyboardCell*>(c)) {
                v[name + ".text"] = key->text().toStdString();
                v[name + ".source"] = sourceText(*key);
                v[name + ".readOnly"] = key->isReadOnly() ? "1" : "0";
                v[name + ".enabled"] = key->isEnabled() ? "1" : "0";
            } else if (auto* b = qobject_cast<QPushButton*>(c)) {
                v[name + ".text"] = b->text().toStdString();
                v[name + ".enabled"] = b->isEnabled() ? "1" : "0";
            } else if (c->objectName() == "Image1") {
                v[name + ".visible"] = c->isHidden() ? "0" : "1";
            }
        }
    }
    // From here the values come from the file, so the snapshot shows what was stored, not only
    // what the window displays.
    Connection sql(path);
    sql.query("SELECT * FROM 表1", [&](sqlite3_stmt* st) {
        for (int k = 0; k < sqlite3_column_count(st); ++k)
            v[std::string("表1.") + sqlite3_column_name(st, k)] = std::to_string(sqlite3_column_int(st, k));
    });
    // With no row marked '*' the callback never runs and these keys are absent; a comparison then
    // shows "(none)" for them.
    sql.query("SELECT * FROM 表21 WHERE aa1 = '*' ORDER BY ord LIMIT 1", [&](sqlite3_stmt* st) {
        for (int k = 0; k < sqlite3_column_count(st); ++k) {
            const unsigned char* t = sqlite3_column_text(st, k);
            v[std::string("表21*.") + sqlite3_column_name(st, k)] = t ? reinterpret_cast<const char*>(t) : "";
        }
    });
    // group_concat leaves out NULLs and yields NULL when nothing remains, which is kept as an
    // empty text.
    sql.query("SELECT group_concat(用, '|') FROM 表4", [&](sqlite3_stmt* st) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        v["表4.用"] = t ? reinterpret_cast<const char*>(t) : "";
    });
    // The cell table, one digest per record.
    const CellTable& table = window.session().engine().表13;
    // The form is c0/b0/b1/d0/, then a[1] to a[9] run together, then f[1] to f[15] each behind a
    // bar. An empty f still adds its bar, so positions stay readable.
    for (const Cell& cell : table.rec) {
        std::string digest = std::to_string(cell.c0) + "/" + std::to_string(cell.b[0]) + "/" +
                             std::to_string(cell.b[1]) + "/" + std::to_string(cell.d0) + "/";
        for (int d = 1; d <= 9; ++d) digest += std::to_string(cell.a[d]);
        for (int n = 1; n <= 15; ++n) digest += "|" + cell.f[n];
        v["表13." + std::to_string(cell.a0)] = digest;
    }
    const SharedVars& vars = window.session().vars();
    v["zc4"] = std::to_string(vars.zc4);
    v["zc14"] = std::to_string(vars.zc14);
    v["zc15"] = std::to_string(vars.zc15);
    v["zc16"] = std::to_string(vars.zc16);
    v["zc17"] = std::to_string(vars.zc17);
    v["av5"] = vars.av5 ? std::to_string(*vars.av5) : "none";
    v["history"] = std::to_string(window.session().history().size());
    v["mode"] = window.mouseInputMode() ? "1" : "0";
    const InputTarget& t = window.inputTarget();
    // Any kind other than the first two is written with its bank key, for instance "表21:7", so a
    // move between bank rows counts as a change.
    v["target"] = t.kind == InputTarget::Kind::None         ? "none"
                  : t.kind == InputTarget::Kind::InputTable ? "表1"
                                                            : "表21:" + std::to_string(t.bankKey);
    return s;
}

// The first loop finds changed and added keys, the second those that vanished. A value going from
// 3 to 5 reads "3 -> 5", and equal snapshots give an empty map.
std::map<std::string, std::string> diff(const BoardSnapshot& before, const BoardSnapshot& after) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : after.values) {
        auto it = before.values.find(key);
        const std::string old = it == before.values.end() ? "(none)" : it->second;
        if (old != value) out[key] = old + " -> " + value;
    }
    for (const auto& [key, value] : before.values)
        if (!after.values.count(key)) out[key] = value + " -> (none)";
    return out;
}

void WindowTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which would split the folder name into levels:
    // "A/B_C/0" becomes "A_B_C_0".
    for (char& ch : name)
        if (ch == '/') ch = '_';
    // A working folder per test: the database and the notes document live there.
    folder = (fs::temp_directory_path() / ("sudoku_ui_" + std::to_string(::getpid()) + "_" + name)).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (fs::path(folder) / Database::kFileName).string();
    reopen();
}

// Both old objects are destroyed before new ones are built, since a second session on a file in
// use is refused. Tests call this to imitate a restart on the same data.
void WindowTest::reopen() {
    window.reset();
    session.reset();
    session = std::make_unique<Session>(path);
    window = std::make_unique<MainWindow>(*session);
    window->onExit = [] {};
    window->onExitFailure = [this](const std::string& text) { exitFailures.push_back(text); };
    window->show();
    // Keyboard focus exists only in an active window, and focusCell and typeKey depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::TearDown() {
    window.reset();
    session.reset();
    fs::remove_all(folder);
}

// Gives -1 when no row comes back, 0 for NULL, and the last row's value if there are several.
int WindowTest::sqlInt(const std::string& sql) {
    int out = -1;
    query(path, sql, [&](sqlite3_stmt* st) { out = sqlite3_column_int(st, 0); });
    return out;
}

std::string WindowTest::sqlText(const std::string& sql) {
    std::string out;
    query(path, sql, [&](sqlite3_stmt* st) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
    });
    return out;
}

// The running window is not told of the change; tests reopen when it has to load the new data.
void WindowTest::sqlExec(const std::string& statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

int WindowTest::inputField(int id) { return sqlInt("SELECT xy" + std::to_string(id) + " FROM 表1"); }

int WindowTest::bankField(int id) {
    return sqlInt("SELECT xy" + std::to_string(id) + " FROM 表21 WHERE aa1 = '*' ORDER BY ord LIMIT 1");
}

namespace {
// Columns are listed in record order, so result column k belongs to g[k]. The table argument is
// pasted after FROM and may carry WHERE and ORDER BY; without a matching row the grid stays all
// zeros.
Grid gridQuery(const std::string& path, const std::string& table) {
    std::string columns;
    for (int k = 0; k < 81; ++k) columns += (k ? ", xy" : "xy") + std::to_string(idOfRecord(k));
    Grid g{};
    query(path, "SELECT " + columns + " FROM " + table, [&](sqlite3_stmt* st) {
        for (int k = 0; k < 81; ++k) g[k] = sqlite3_column_int(st, k);
    });
    return g;
}
}  // namespace

Grid WindowTest::inputFields() { return gridQuery(path, "表1"); }

Grid WindowTest::bankFields() { return gridQuery(path, "表21 WHERE aa1 = '*' ORDER BY ord LIMIT 1"); }

QWidget* WindowTest::widgetAt(QPoint p) { return window->childAt(p); }

void WindowTest::clickAt(QPoint p) {
    QWidget* target = widgetAt(p);
    if (!target) target = window.get();
    // The click goes straight to the widget given, so the point must first be turned from window
    // into target coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window.get(), p));
}

void WindowTest::moveAt(QPoint p) {
    QWidget* target = widgetAt(p);
    if (!target) target = window.get();
    const QPointF local = target->mapFrom(window.get(), p);
    QMouseEvent move(QEvent::MouseMove, local, window->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void WindowTest::click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// click() on a disabled button does nothing, so the assertion keeps a test from passing over a
// command that never ran.
void WindowTest::clickButton(int n) {
    QPushButton* b = window->button(n);
    ASSERT_TRUE(b->isEnabled()) << "Command" << n << " is disabled";
    b->setFocus(Qt::MouseFocusReason);  // a button takes the focus before it acts
    b->click();
}

void WindowTest::focusCell(int id) {
    KeyboardCell* cell = window->keyboardCell(id);
    ASSERT_TRUE(cell->isEnabled());
    cell->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(cell->hasFocus());
}

// Both events go to the widget focused at the start, even if the press moves the focus elsewhere.
void WindowTest::typeKey(int key, const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &release);
}

// Only the focus moves to the button; it is not pressed, so the cell sees a plain loss of focus.
void WindowTest::leaveCell() { window->button(2)->setFocus(Qt::MouseFocusReason); }

// The tens digit of the id is the row and the units digit the column: 97 with d = 9 gives
// candidateLeft(7, 9) + 12 and candidateTop(9, 9) + 12.
QPoint candidateCentre(int id, int d) {
    const int r = id / 10, c = id % 10;
    return {geo::candidateLeft(c, d) + 12, geo::candidateTop(r, d) + 12};
}

QPoint cellCentre(int id) {
    const int r = id / 10, c = id % 10;
    return {geo::cellLeft(c) + 36, geo::cellTop(r) + 36};
}
