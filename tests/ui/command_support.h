#pragma once
// Helpers for the command tests: the enabled buttons, a bank of known records, the bank
// read back by SQL, and driving the modal browses.

#include <sqlite3.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "ui/browse_dialogs.h"
#include "window_fixture.h"

// A puzzle with 17 givens.
inline const char* const kSeventeen = "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

class CommandTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
    }

    std::set<int> enabledButtons() {
        std::set<int> out;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20})
            if (w().button(n)->isEnabled()) out.insert(n);
        return out;
    }
    std::string caption(int button) { return w().button(button)->text().toStdString(); }

    // The bank replaced by records numbered `numbers`, all with the givens of `puzzle`;
    // the record at `current` is marked (none when out of range).
    void seedBank(const std::vector<int>& numbers, int current, const char* puzzle = kSeventeen) {
        sqlExec("DELETE FROM 表21");
        for (size_t k = 0; k < numbers.size(); ++k) {
            PuzzleRecord r;
            r.编号 = numbers[k];
            r.xy = gridOf(puzzle);
            for (int v : r.xy) r.已知数 += v > 0;
            r.完成数 = r.已知数;
            if (int(k) == current) r.aa1.push_back('*');
            s().db().appendPuzzle(r);
        }
    }

    // The bank by SQL: numbers in table order, the marked record's number (-1 none) and
    // how many records carry the mark.
    std::vector<int> numbers() {
        std::vector<int> out;
        rows("SELECT 编号 FROM 表21 ORDER BY ord, 键", [&](sqlite3_stmt* st) { out.push_back(sqlite3_column_int(st, 0)); });
        return out;
    }
    int markedNumber() {
        int n = -1;
        rows("SELECT 编号 FROM 表21 WHERE aa1 = '*' ORDER BY ord, 键 LIMIT 1",
             [&](sqlite3_stmt* st) { n = sqlite3_column_int(st, 0); });
        return n;
    }
    int markCount() { return sqlInt("SELECT count(*) FROM 表21 WHERE aa1 = '*'"); }
    // Every field of every record of a table, in key order, as one text.
    std::string dump(const std::string& table) {
        std::string out;
        rows("SELECT * FROM " + table + " ORDER BY 1", [&](sqlite3_stmt* st) {
            for (int k = 0; k < sqlite3_column_count(st); ++k) {
                const unsigned char* t = sqlite3_column_text(st, k);
                out += t ? reinterpret_cast<const char*>(t) : "";
                out += '|';
            }
            out += '\n';
        });
        return out;
    }
    void rows(const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    // SQL giving the records `where` a stored solution (any digits 1-9) with 解 = 1.
    static std::string solvedUpdate(const std::string& where) {
        std::string sql = "UPDATE 表21 SET 解 = 1";
        for (int k = 0; k < 81; ++k) {
            sql += ", x";
            sql += std::to_string(idOfRecord(k));
            sql += " = ";
            sql += std::to_string(k % 9 + 1);
        }
        return sql + " WHERE " + where;
    }
    // A button of a dialog (Form3, Form4) clicked; the dialog must be on show.
    void clickDialog(int form, const char* button) {
        auto* b = w().form(form)->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(w().form(form)->isVisible());
        b->click();
    }

    // The typed puzzle, written into 表1.
    void typeInput(const char* puzzle) {
        const Grid g = gridOf(puzzle);
        for (int k = 0; k < 81; ++k)
            if (g[k]) s().db().setInput(idOfRecord(k), g[k]);
    }

    // Runs `inside` on the next modal browse once it is open, then closes it.
    void onBrowse(std::function<void(BrowseDialog&)> inside) {
        auto tries = std::make_shared<int>(0);
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, inside] {
            auto* dialog = dynamic_cast<BrowseDialog*>(QApplication::activeModalWidget());
            if (!dialog && ++*tries < 400) return;
            poll->stop();
            poll->deleteLater();
            if (!dialog) {
                ADD_FAILURE() << "no browse opened";
                return;
            }
            inside(*dialog);
            dialog->accept();
        });
        poll->start();
    }
};

// The text's code points, for comparing messages exactly.
inline std::u32string codePoints(const std::string& s) { return QString::fromStdString(s).toStdU32String(); }
