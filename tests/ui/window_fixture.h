#pragma once
// A fresh database file and a freshly built main window per test, shown and active, with
// a snapshot of everything a user or the store can see, to compare before and after.

#include <gtest/gtest.h>

#include <QPoint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "ui/main_window.h"

class QWidget;

// Every visible property of the windows, every input field of 表1 and of the current
// bank record (read by SQL), a digest of the cell table and the shared variables.
struct BoardSnapshot {
    std::map<std::string, std::string> values;
    static BoardSnapshot take(MainWindow& window, const std::string& dbPath);
};
// key -> "before -> after" for every value that differs.
std::map<std::string, std::string> diff(const BoardSnapshot& before, const BoardSnapshot& after);
// The changes a test expects: key -> "before -> after".
using Changes = std::map<std::string, std::string>;

class WindowTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Rebuilds the session and window on the same file (a restart of the program).
    void reopen();

    MainWindow& w() { return *window; }
    Board& board() { return window->board(); }
    Session& s() { return *session; }
    BoardSnapshot snap() { return BoardSnapshot::take(*window, path); }

    // SQL straight on the file, as another program would see it.
    int sqlInt(const std::string& query);
    std::string sqlText(const std::string& query);
    void sqlExec(const std::string& statement);
    // 表1's xy field of cell id, and the current bank record's.
    int inputField(int id);
    int bankField(int id);
    Grid inputFields();
    Grid bankFields();

    // Mouse on the main window at a point: what is there gets the event, as a user's
    // mouse would deliver it (hidden labels and lines are not in the way).
    QWidget* widgetAt(QPoint p);
    void clickAt(QPoint p);
    void moveAt(QPoint p);
    void click(QWidget* w);
    void clickButton(int n);

    // Keyboard: focus a keyboard cell, type, and leave it by focusing another control.
    void focusCell(int id);
    void typeKey(int key, const QString& text = QString());
    void leaveCell();

    std::string folder;
    std::string path;
    // What the exit routine reported, one entry per report.
    std::vector<std::string> exitFailures;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> window;
};

// The centre of candidate d of cell id, and of cell id, in main-window coordinates.
QPoint candidateCentre(int id, int d);
QPoint cellCentre(int id);
