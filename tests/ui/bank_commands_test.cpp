// The puzzle-bank commands through the buttons: which buttons each leaves on, saving a
// typed puzzle, numbering, the delete and endgame dialogs, and the bank browse.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "command_support.h"
#include "core/board.h"

namespace {

using Buttons = std::set<int>;

class BankCommands : public CommandTest {
public:
    // 表21 field of the marked record, by SQL.
    std::string markedText(const std::string& field) {
        return sqlText("SELECT " + field + " FROM 表21 WHERE aa1 = '*' ORDER BY ord LIMIT 1");
    }
};

// After each action of a day's work: the enabled buttons and the four captions that
// change, written out by hand from the button table and the guards.
TEST_F(BankCommands, ButtonStatesThroughASequence) {
    // The second record has a stored solution; the third has digits in x but 解 = 0.
    sqlExec(solvedUpdate("ord = 2"));
    sqlExec("UPDATE 表21 SET x11 = 5, x12 = 3 WHERE ord = 3");
    struct Step {
        const char* what;
        std::function<void()> act;
        Buttons on;
        const char *c3, *c10, *c17, *c18;
    };
    const char* kIn = "重新输入";
    const char* kClear = "清空输入";
    const char* kOpen = "打开修改";
    const char* kClose = "关闭修改";
    const char* k17 = "教学排序";
    const char* k18 = "排序（2）";
    const Step steps[] = {
        {"start", [] {}, {1, 2, 3, 4, 7, 11, 17, 18}, kIn, kOpen, k17, k18},
        {"refused save", [&] { clickButton(1); }, {1, 2, 3, 4, 7, 11, 17, 18}, kIn, kOpen, k17, k18},
        {"save",
         [&] {
             typeInput(kSeventeen);
             clickButton(1);
         },
         {2, 3, 4, 5, 6, 11, 12, 13, 14, 17, 18, 19}, kClear, kOpen, k17, k18},
        {"clear input", [&] { clickButton(3); }, {1, 2, 3, 4, 7, 11, 17, 18}, kIn, kOpen, k17, k18},
        {"choose the solved puzzle",
         [&] {
             onBrowse([](BrowseDialog& d) { d.grid()->setCurrentIndex(d.grid()->model()->index(1, 0)); });
             clickButton(11);
         },
         {2, 3, 4, 5, 11, 12, 13, 14, 17, 18, 19, 20}, kClear, kOpen, k17, k18},
        {"next: 解 = 0 with digits in x", [&] { clickButton(13); }, {2, 3, 4, 5, 11, 12, 13, 14, 17, 18, 19}, kClear,
         kOpen, k17, k18},
        {"previous", [&] { clickButton(12); }, {2, 3, 4, 5, 11, 12, 13, 14, 17, 18, 19, 20}, kClear, kOpen, k17, k18},
        {"show solution", [&] { clickButton(20); }, {2, 3, 4, 7, 11, 12, 13, 14, 20}, kClear, kOpen, k17, k18},
        {"restart", [&] { clickButton(7); }, {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 19, 20}, kClear, kOpen, k17, k18},
        {"open modification", [&] { clickButton(10); }, {2, 4, 10}, kClear, kClose, k17, k18},
        {"close modification", [&] { clickButton(10); }, {2, 4, 7, 10, 17, 18}, kClear, kOpen, k17, k18},
        {"restart", [&] { clickButton(7); }, {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 17, 18, 19}, kClear, kOpen, k17,
         k18},
        {"a teaching step", [&] { clickButton(5); }, {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 16, 17, 18, 19}, kClear,
         kOpen, k17, k18},
        {"endgame question", [&] { clickButton(16); }, {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 17, 18, 19}, kClear,
         kOpen, k17, k18},
        {"endgame cancelled", [&] { clickDialog(4, "Command2"); }, {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 17, 18, 19},
         kClear, kOpen, k17, k18},
        {"delete question", [&] { clickButton(14); }, {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 17, 18, 19}, kClear,
         kOpen, k17, k18},
        {"delete cancelled", [&] { clickDialog(3, "Command2"); }, {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 17, 18, 19},
         kClear, kOpen, k17, k18},
        {"deleted",
         [&] {
             clickButton(14);
             clickDialog(3, "Command1");
         },
         {2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 17, 18, 19}, kClear, kOpen, k17, k18},
        {"manual solving", [&] { clickButton(6); }, {2, 3, 4, 5, 11, 17, 18}, kClear, kOpen, k17, k18},
        {"a teaching step", [&] { clickButton(5); }, {2, 3, 4, 5, 6, 7, 9, 11, 16, 17, 18, 19}, kClear, kOpen, k17,
         k18},
        {"endgame saved",
         [&] {
             clickButton(16);
             clickDialog(4, "Command1");
         },
         {2, 3, 4, 5, 6, 9, 11, 17, 18, 19}, kClear, kOpen, k17, k18},
        {"order switch", [&] { clickButton(18); }, {2, 3, 4, 5, 6, 9, 11, 17, 18, 19}, kClear, kOpen, "解题排序",
         "排序（3）"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(enabledButtons(), step.on) << step.what;
        EXPECT_EQ(caption(3), step.c3) << step.what;
        EXPECT_EQ(caption(10), step.c10) << step.what;
        EXPECT_EQ(caption(17), step.c17) << step.what;
        EXPECT_EQ(caption(18), step.c18) << step.what;
    }
}

// Fewer than 17 givens: the message, and nothing else changes.
TEST_F(BankCommands, RefusedSaves) {
    struct Case {
        int givens;
        const char *line1, *line2;
    };
    const Case cases[] = {{0, "   您还没有输入呢，就不必保存了吧。", ""},
                          {16, "   标准数独结论，提示数不得少于17个,", "对不起，不能保存。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.givens);
        clickButton(3);
        const Grid g = gridOf(kSeventeen);
        for (int k = 0, n = 0; k < 81 && n < c.givens; ++k)
            if (g[k]) s().db().setInput(idOfRecord(k), g[k]), ++n;
        const std::string bank = dump("表21");
        const BoardSnapshot before = snap();
        clickButton(1);
        EXPECT_EQ(codePoints(board().caption("Form2.Label1")), codePoints(c.line1));
        EXPECT_EQ(codePoints(board().caption("Form2.Label2")), codePoints(c.line2));
        EXPECT_EQ(board().foreground("Form2.Label1"), (Rgb{0, 0, 255}));
        EXPECT_EQ(board().foreground("Form2.Label2"), (Rgb{0, 0, 255}));
        for (const auto& [key, change] : diff(before, snap()))
            EXPECT_EQ(key.rfind("Form2.", 0), 0u) << key << ": " << change;
        EXPECT_EQ(dump("表21"), bank);
        EXPECT_TRUE(w().mouseInputMode());
    }
}

// A typed puzzle becomes the current bank puzzle: the record, the message, the board only
// shaded, the input emptied, a new solve; and it is still there after a restart.
TEST_F(BankCommands, SaveTypedPuzzle) {
    clickButton(3);
    SharedVars& v = s().vars();
    v.zc14 = 3, v.zc15 = 1, v.zc16 = 30;
    s().history().append(Snapshot{});
    s().db().setUse(s().db().techniqueRows()[40].key, "**", 1);
    const Grid g = gridOf(kSeventeen);
    for (int k = 0; k < 81; ++k) {
        if (!g[k]) continue;
        focusCell(idOfRecord(k));
        typeKey(Qt::Key_0 + g[k], QString::number(g[k]));
    }
    // Clicking save takes the focus from the last keyboard cell: its edit counts.
    const int lastNumber = numbers().back();
    const BoardSnapshot before = snap();
    clickButton(1);
    const BoardSnapshot after = snap();

    EXPECT_EQ(numbers().size(), 22u);
    EXPECT_EQ(markedNumber(), lastNumber + 1);
    EXPECT_EQ(markCount(), 1);
    EXPECT_EQ(sqlInt("SELECT ord = (SELECT max(ord) FROM 表21) FROM 表21 WHERE aa1 = '*'"), 1);
    EXPECT_EQ(markedText("已知数") + "/" + markedText("完成数") + "/" + markedText("难度") + "/" +
                  markedText("技巧名称") + "/" + markedText("解"),
              "17/17///0");
    EXPECT_EQ(bankFields(), g);
    std::string line1 = "    数独题已保存，编号";
    line1 += std::to_string(lastNumber + 1);
    line1 += "，";
    EXPECT_EQ(codePoints(board().caption("Form2.Label1")), codePoints(line1));
    EXPECT_EQ(codePoints(board().caption("Form2.Label2")), codePoints("点击[解题教学]可逐步解题。"));
    EXPECT_EQ(board().foreground("Form2.Label1"), (Rgb{255, 0, 128}));
    EXPECT_EQ(board().foreground("Form2.Label2"), (Rgb{255, 0, 128}));
    for (int k = 0; k < 81; ++k) EXPECT_EQ(inputFields()[k], 0);

    const auto& a = after.values;
    EXPECT_EQ(a.at("mode"), "0");
    EXPECT_EQ(a.at("target"), "none");
    EXPECT_EQ(a.at("zc14") + a.at("zc15") + a.at("zc16") + a.at("history") + a.at("zc4"), "00000");
    EXPECT_EQ(a.at("表4.用").find('*'), std::string::npos);
    const CellTable& t = s().engine().表13;
    for (int k = 0; k < 81; ++k) {
        const int id = idOfRecord(k);
        const std::string key = "Text" + std::to_string(id);
        EXPECT_EQ(a.at(key + ".enabled") + a.at(key + ".readOnly"), "00") << key;
        const Cell& cell = t.byId(id);
        EXPECT_EQ(cell.c0, g[k]);
        EXPECT_EQ(cell.d0, g[k] ? 1 : 0);
        if (g[k]) {
            EXPECT_EQ(cell.b[1], 3) << id;  // no given is left as a pending placement
            EXPECT_EQ(board().background(cellLabel(id)), colour::givenShade);
        }
        // No redraw: every candidate label is as the typing left it.
        for (int d = 1; d <= 9; ++d) {
            const std::string c = candidateLabel(id, d) + ".visible";
            ASSERT_EQ(a.at(c), before.values.at(c)) << c;
        }
    }
    EXPECT_EQ(caption(3), "清空输入");

    reopen();
    EXPECT_EQ(markedNumber(), lastNumber + 1);
    EXPECT_EQ(bankFields(), g);
}

// Numbers of new puzzles, by the commands that make them.
TEST_F(BankCommands, Numbering) {
    // After 999 comes 100, and records numbered 0 go at the save.
    seedBank({5, 0, 999}, 0);
    typeInput(kSeventeen);
    clickButton(1);
    EXPECT_EQ(numbers(), (std::vector<int>{5, 999, 100}));
    EXPECT_EQ(markedNumber(), 100);

    // An empty bank gives 1.
    seedBank({}, -1);
    clickButton(3);
    typeInput(kSeventeen);
    clickButton(1);
    EXPECT_EQ(numbers(), std::vector<int>{1});

    // An endgame from 5 is 6, at the end, whatever the last number; the next typed puzzle
    // follows the last.
    seedBank({3, 5, 120}, 1);
    clickButton(3);
    clickButton(7);
    clickButton(5);
    clickButton(16);
    w().form(4)->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(numbers(), (std::vector<int>{3, 5, 120, 6}));
    EXPECT_EQ(markedNumber(), 6);
    EXPECT_EQ(board().caption("Label10"), "6");
    EXPECT_EQ(board().caption("Label30"), " 0");
    clickButton(3);
    typeInput(kSeventeen);
    clickButton(1);
    EXPECT_EQ(numbers(), (std::vector<int>{3, 5, 120, 6, 7}));

    // An endgame from 999 is 1000, and the delete question shows every digit.
    seedBank({999}, 0);
    clickButton(3);
    clickButton(7);
    clickButton(5);
    clickButton(16);
    w().form(4)->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(markedNumber(), 1000);
    clickButton(14);
    EXPECT_EQ(codePoints(board().caption("Form3.Label2")), codePoints("是否确定删除编号为1000的数独题。"));
}

TEST_F(BankCommands, DeleteQuestion) {
    for (auto [number, question] : {std::pair<int, const char*>{7, "是否确定删除编号为  7的数独题。"},
                                    {123, "是否确定删除编号为123的数独题。"}}) {
        seedBank({1, number}, 1);
        clickButton(7);
        const Buttons on = enabledButtons();
        clickButton(14);
        EXPECT_EQ(codePoints(board().caption("Form3.Label2")), codePoints(question));
        EXPECT_EQ(board().foreground("Form3.Label2"), (Rgb{0, 0, 255}));
        EXPECT_TRUE(w().form(3)->isVisible());
        EXPECT_EQ(enabledButtons(), on);
        clickDialog(3, "Command2");  // "退  出": nothing deleted
        EXPECT_FALSE(w().form(3)->isVisible());
        EXPECT_EQ(numbers(), (std::vector<int>{1, number}));
    }
}

// The record before the deleted one becomes current, or the new first; the message box
// stays as it was.
TEST_F(BankCommands, DeleteMovesTheMark) {
    struct Case {
        const char* what;
        int current;
        std::vector<int> left;
        int marked;
    };
    const Case cases[] = {{"first", 0, {2, 3, 4}, 2}, {"middle", 2, {1, 2, 4}, 2}, {"last", 3, {1, 2, 3}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        w().splash()->hide();
        seedBank({1, 2, 3, 4}, c.current);
        clickButton(7);
        clickButton(14);
        showMessage(board(), "提示", "", colour::messageInfo);
        clickDialog(3, "Command1");
        EXPECT_EQ(numbers(), c.left);
        EXPECT_EQ(markedNumber(), c.marked);
        EXPECT_EQ(markCount(), 1);
        EXPECT_EQ(board().caption("Label10"), std::to_string(c.marked));
        EXPECT_FALSE(w().form(3)->isVisible());
        EXPECT_TRUE(board().visible("Form2"));
    }
}

// The delete removes the record its question named, even after another became current.
TEST_F(BankCommands, DeleteRemovesTheRecordAskedAbout) {
    seedBank({1, 2, 3}, 1);
    clickButton(7);
    clickButton(14);
    clickButton(13);  // 3 is current now
    clickDialog(3, "Command1");
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(markedNumber(), 1);  // the record before the deleted one
}

// Deleting the only puzzle leaves an empty bank and no command that needs a puzzle.
TEST_F(BankCommands, DeleteTheOnlyPuzzle) {
    seedBank({8}, 0);
    clickButton(7);
    clickButton(14);
    clickDialog(3, "Command1");
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(enabledButtons(), (Buttons{2, 3, 4, 11, 17, 18}));
    EXPECT_EQ(board().caption("Label10"), "0");
    for (int k = 0; k < 81; ++k) EXPECT_EQ(board().caption(cellLabel(idOfRecord(k))), " ");
}

// The endgame continues the solve it came from: history, counters and use marks stay;
// the new record holds the position, with the difficulty and technique copied.
TEST_F(BankCommands, EndgameSave) {
    seedBank({5}, 0);
    sqlExec("UPDATE 表21 SET 难度 = '困难', 技巧名称 = 'X翼'");
    clickButton(7);
    for (int k = 0; k < 4; ++k) clickButton(5);
    clickButton(16);
    EXPECT_EQ(codePoints(board().caption("Form4.Label2")), codePoints("是否确定保存这题残局。"));
    EXPECT_EQ(board().foreground("Form4.Label2"), (Rgb{0, 0, 255}));
    clickDialog(4, "Command2");
    EXPECT_FALSE(w().button(16)->isEnabled());  // until the next step
    clickButton(5);
    ASSERT_TRUE(w().button(16)->isEnabled());
    // A digit placed by mouse and not taken in yet is not part of the endgame.
    clickButton(6);
    int placed = 0;
    for (const Cell& c : s().engine().表13.rec)
        if (!placed && c.c0 == 0) {
            for (int d = 1; d <= 9 && !placed; ++d)
                if (c.a[d] == 0) {
                    clickAt(candidateCentre(c.a0, d));
                    placed = c.a0;
                }
        }
    ASSERT_NE(board().caption(cellLabel(placed)), " ");
    Grid position{};
    int count = 0;
    for (const Cell& c : s().engine().表13.rec) {
        position[recordOf(c.a0)] = c.c0;
        count += c.c0 > 0;
    }
    const BoardSnapshot before = snap();
    clickButton(16);
    clickDialog(4, "Command1");
    const BoardSnapshot after = snap();
    EXPECT_EQ(bankFields(), position);
    EXPECT_EQ(markedText("已知数"), std::to_string(count));
    EXPECT_EQ(markedText("完成数") + "/" + markedText("级别") + "/" + markedText("解"), "0/0/0");
    EXPECT_EQ(markedText("难度") + "/" + markedText("技巧名称"), "困难/X翼");
    EXPECT_EQ(board().caption(cellLabel(placed)), " ");
    EXPECT_EQ(board().caption("Label30"), " 0");
    for (const char* k : {"history", "zc4", "zc14", "zc15", "zc16", "zc17", "表4.用"})
        EXPECT_EQ(after.values.at(k), before.values.at(k)) << k;
    EXPECT_FALSE(w().form(4)->isVisible());
    for (int k = 0; k < 81; ++k) {
        const std::string key = "Text" + std::to_string(idOfRecord(k));
        EXPECT_EQ(after.values.at(key + ".source") + after.values.at(key + ".readOnly") +
                      after.values.at(key + ".enabled"),
                  "表2110");
    }
}

// Each dialog checks its puzzle when it writes: an endgame saved after the only puzzle was
// deleted, a delete of a puzzle removed meanwhile and a choice of one removed meanwhile
// write nothing and say so.
TEST_F(BankCommands, DialogsCheckTheirPuzzleWhenTheyWrite) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<int> bank;  // numbers afterwards
        int marked;
        const char* said;
    };
    const Case cases[] = {
        {"endgame into an empty bank",
         [&] {
             seedBank({5}, 0);
             clickButton(7);
             clickButton(5);
             clickButton(16);
             clickButton(14);
             clickDialog(3, "Command1");
             ASSERT_TRUE(numbers().empty());
             clickDialog(4, "Command1");
             EXPECT_FALSE(w().form(4)->isVisible());
         },
         {}, -1, "题库中已没有当前数独题，残局未保存。"},
        {"delete of a puzzle gone meanwhile",
         [&] {
             seedBank({5, 6, 7}, 1);
             clickButton(7);
             clickButton(14);
             sqlExec("DELETE FROM 表21 WHERE 编号 = 6");
             clickDialog(3, "Command1");
             EXPECT_FALSE(w().form(3)->isVisible());
         },
         {5, 7}, -1, "要删除的数独题已不在题库中，"},
        {"choice of a puzzle gone meanwhile",
         [&] {
             seedBank({5, 6, 7}, 1);
             onBrowse([&](BrowseDialog& d) {
                 sqlExec("DELETE FROM 表21 WHERE 编号 = 7");
                 d.grid()->setCurrentIndex(d.grid()->model()->index(2, 0));
             });
             clickButton(11);
         },
         {5, 6}, 6, "所选的数独题已不在题库中，"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        w().splash()->hide();
        c.act();
        EXPECT_EQ(numbers(), c.bank);
        EXPECT_EQ(markedNumber(), c.marked);
        EXPECT_TRUE(board().visible("Form2"));
        EXPECT_EQ(codePoints(board().caption("Form2.Label1")), codePoints(c.said));
    }
}

// A value out of range that reaches the file while the program runs stops the load that
// reads it, with a message; the board keeps what it showed.
TEST_F(BankCommands, ValueOutOfRangeStopsTheLoad) {
    seedBank({5}, 0);
    clickButton(7);
    const BoardSnapshot before = snap();
    sqlExec("PRAGMA ignore_check_constraints = ON; UPDATE 表21 SET xy12 = 200");
    clickButton(7);
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_EQ(board().caption("Form2.Label1"), "操作未完成，数据未改动：");
    EXPECT_NE(board().caption("Form2.Label2").find("xy12 = 200"), std::string::npos);
    const BoardSnapshot after = snap();
    for (const auto& [key, value] : before.values)
        if (key.rfind("表13.", 0) == 0 || key.rfind("Label", 0) == 0) {
            EXPECT_EQ(after.values.at(key), value) << key;
        }
}

// The bank browse: the cursor starts on the current puzzle and picks the next one; edits
// are stored at once; bad values, the mark and new or removed rows are refused.
TEST_F(BankCommands, ChooseFromTheBrowse) {
    seedBank({1, 2, 3}, 1);
    // Closed without moving: the same puzzle.
    int startRow = -1;
    onBrowse([&](BrowseDialog& d) { startRow = d.grid()->currentIndex().row(); });
    clickButton(11);
    EXPECT_EQ(startRow, 1);
    EXPECT_EQ(markedNumber(), 2);
    EXPECT_EQ(markCount(), 1);

    s().vars().zc14 = 4;
    const std::string before = dump("表21");
    std::vector<std::string> refusals;
    bool rowsChanged = true;
    QStringList headers;
    onBrowse([&](BrowseDialog& d) {
        QAbstractItemModel* m = d.grid()->model();
        for (int c = 0; c < m->columnCount(); ++c) headers << m->headerData(c, Qt::Horizontal).toString();
        auto column = [&](const char* name) { return int(headers.indexOf(QString::fromUtf8(name))); };
        struct Bad {
            const char* field;
            QVariant value;
        };
        for (const Bad& bad : {Bad{"xy11", 12}, Bad{"x55", -1}, Bad{"解", 2}, Bad{"解", 1}, Bad{"aa1", "*"},
                               Bad{"编号", "abc"}, Bad{"已知数", 82}}) {
            d.status()->clear();
            EXPECT_FALSE(m->setData(m->index(0, column(bad.field)), bad.value)) << bad.field;
            refusals.push_back(d.status()->text().toStdString());
        }
        EXPECT_FALSE(m->flags(m->index(0, column("aa1"))) & Qt::ItemIsEditable);
        rowsChanged = m->insertRows(0, 1) || m->removeRows(0, 1);
        // A good edit lands at once, and the cursor moves to the third puzzle.
        EXPECT_TRUE(m->setData(m->index(2, column("难度")), "中等"));
        EXPECT_TRUE(m->setData(m->index(2, column("xy11")), 9));
        EXPECT_TRUE(d.status()->text().isEmpty());
        EXPECT_EQ(sqlText("SELECT 难度 FROM 表21 WHERE 编号 = 3"), "中等");
        d.grid()->setCurrentIndex(m->index(2, 5));
    });
    clickButton(11);
    EXPECT_EQ(headers.mid(0, 8).join(","), "编号,已知数,完成数,难度,技巧名称,级别,解,aa1");
    EXPECT_EQ(headers.size(), 8 + 162);
    EXPECT_EQ(headers[8], "xy11");
    EXPECT_EQ(headers[8 + 81], "x11");
    for (const std::string& r : refusals) EXPECT_NE(r.find("修改未保存"), std::string::npos) << r;
    EXPECT_FALSE(rowsChanged);
    EXPECT_EQ(markedNumber(), 3);
    EXPECT_EQ(markCount(), 1);
    EXPECT_EQ(bankField(11), 9);
    EXPECT_EQ(board().caption("Label11"), "9");
    EXPECT_EQ(board().caption("Label50"), "中等");
    EXPECT_EQ(sqlInt("SELECT count(*) FROM 表21"), 3);
    EXPECT_EQ(s().vars().zc14, 0);
    EXPECT_FALSE(w().mouseInputMode());
    EXPECT_TRUE(w().keyboardCell(11)->isReadOnly());
    EXPECT_NE(dump("表21"), before);
}

// An empty bank: the browse has no rows and the board is empty.
TEST_F(BankCommands, ChooseInAnEmptyBank) {
    seedBank({}, -1);
    int rowCount = -1;
    onBrowse([&](BrowseDialog& d) { rowCount = d.grid()->model()->rowCount(); });
    clickButton(11);
    EXPECT_EQ(rowCount, 0);
    EXPECT_EQ(board().caption("Label10"), "0");
    EXPECT_EQ(enabledButtons(), (Buttons{2, 3, 4, 11, 17, 18}));
}

// A new typed puzzle is graded on its own steps, not on those of the puzzle before it.
TEST_F(BankCommands, GradeStartsAfreshForATypedPuzzle) {
    clickButton(7);
    SharedVars& v = s().vars();
    v.zc14 = 6;  // an earlier solve with advanced steps
    v.zc15 = 1;
    clickButton(3);
    // A puzzle the singles solve.
    typeInput(".265..738.47.289.159.137..2.6..7.413..43125..913.6..8.8..746.954.195.82.659..137.");
    clickButton(1);
    for (int k = 0; k < 200 && w().button(5)->isEnabled(); ++k) clickButton(5);
    EXPECT_EQ(markedText("解"), "1");
    EXPECT_EQ(markedText("难度"), "容易");
}

}  // namespace
