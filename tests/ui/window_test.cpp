// The main window's start state, the message box, the splash and the exit.
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/board.h"
#include "ui/board_widgets.h"
#include "ui/qt_board.h"
#include "window_fixture.h"

namespace {

// Checks the main window through a newly built session and window for each test, comparing what
// the widgets show with what SQL reads from the same file. Start-up tests leave traces in the file
// and call reopen, since the window takes over such data while it is being built. The message box
// and splash tests drive one window through a series of steps in which each expectation builds on
// the state left by the step before. The exit tests replace onExit with a counter, so the exit
// routine runs without ending the test program.
class Window : public WindowTest {};

// Both overloads turn text into UTF-32, so a widget's QString and a UTF-8 literal are compared one
// code point at a time. A full-width space (U+3000) and an ASCII space therefore count as
// different captions.
std::u32string codePoints(const QString& s) { return s.toStdU32String(); }
std::u32string codePoints(const std::string& s) { return QString::fromStdString(s).toStdU32String(); }

TEST_F(Window, StartsWithExactCaptionsAndEnabledSet) {
    // The spacing inside a caption is part of the check: Command1 has two ASCII spaces, Command4
    // one full-width space. Number 15 is left out because no such control exists, which is
    // asserted below.
    const std::map<int, const char*> captions = {
        {1, "保  存"},     {2, "备注说明"},   {3, "重新输入"},   {4, "退　出"},     {5, "解题教学"},
        {6, "人工解题"},   {7, "重新开始"},   {8, "技巧分解"},   {9, "回看过程"},   {10, "打开修改"},
        {11, "选择数独题"}, {12, "上 一  题"}, {13, "下 一  题"}, {14, "删除数独题"}, {16, "残局保存"},
        {17, "教学排序"},  {18, "排序（2）"}, {19, "简单速解"},  {20, "查询题解"}};
    std::set<int> enabled;
    for (const auto& [n, caption] : captions) {
        QPushButton* b = w().button(n);
        ASSERT_NE(b, nullptr);
        // Lookup by number and lookup by name must lead to the same widget, as other tests use
        // either way.
        EXPECT_EQ(b, w().control(QString("Command%1").arg(n)));
        EXPECT_EQ(codePoints(b->text()), codePoints(QString::fromUtf8(caption))) << "Command" << n;
        EXPECT_TRUE(b->isVisible());
        if (b->isEnabled()) enabled.insert(n);
    }
    // The whole set is compared, so a button that is wrongly enabled fails just as one wrongly
    // disabled does.
    EXPECT_EQ(enabled, (std::set<int>{1, 2, 3, 4, 7, 11, 17, 18}));
    EXPECT_EQ(w().control("Command15"), nullptr);
    EXPECT_EQ(codePoints(board().caption("Form2.Label2")), U"\u3000");
    EXPECT_EQ(codePoints(board().caption("Form3.Label2")), U"\u3000");
    EXPECT_EQ(board().caption("Form2.Command1"), "关  闭");
    EXPECT_EQ(board().caption("Form3.Command1"), "删  除");
    EXPECT_EQ(board().caption("Form4.Command1"), "保  存");
    EXPECT_EQ(board().caption("Form3.Command2"), "退  出");
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(board().visible("Form" + std::to_string(n)));
    EXPECT_TRUE(w().splash()->isVisible());
}

TEST_F(Window, StartsInMouseInputOnTheInputTableWithFramesOnCell55) {
    const BoardSnapshot s = snap();
    // Each pair is top, then left. The outer frame spans 312 to 384 both ways, 72 units for cell
    // 55; the inner one spans 336 to 360, the middle 24 units of that cell, which is where
    // candidate 5 of a three by three layout lies.
    const std::map<std::string, std::pair<int, int>> parked = {
        {"Line76", {312, 312}}, {"Line77", {384, 312}}, {"Line78", {312, 312}}, {"Line79", {312, 384}},
        {"Line2", {336, 336}},  {"Line3", {360, 336}},  {"Line4", {336, 336}},  {"Line6", {336, 360}}};
    for (const auto& [name, at] : parked) {
        EXPECT_EQ(s.values.at(name + ".top"), std::to_string(at.first)) << name;
        EXPECT_EQ(s.values.at(name + ".left"), std::to_string(at.second)) << name;
        EXPECT_EQ(s.values.at(name + ".solid"), "1") << name;
    }
    EXPECT_EQ(s.values.at("mode"), "1");
    EXPECT_EQ(s.values.at("target"), "表1");
    for (int k = 0; k < 81; ++k) {
        const std::string key = "Text" + std::to_string(idOfRecord(k));
        EXPECT_EQ(s.values.at(key + ".text"), "0") << key;
        EXPECT_EQ(s.values.at(key + ".source"), "表1") << key;
        // The two flags are joined into one string: "01" means readOnly is 0 and enabled is 1.
        EXPECT_EQ(s.values.at(key + ".readOnly") + s.values.at(key + ".enabled"), "01") << key;
    }
    EXPECT_EQ(s.values.at("zc14") + s.values.at("zc15") + s.values.at("zc16") + s.values.at("zc4"), "0000");
    EXPECT_EQ(s.values.at("history"), "0");
    EXPECT_EQ(s.values.at("表13.11").substr(0, 2), "0/");
    // Records run row by row, so index 80 (8 * 9 + 8) is the cell in row 9, column 9, with id 99.
    EXPECT_EQ(w().session().engine().表13.rec[80].a0, 99);
}

// Digits left in the input table by a crash, and use marks of an earlier solve, are gone
// when the program starts again.
TEST_F(Window, StartUpBlanksTheInputTableAndTheUseMarks) {
    sqlExec("UPDATE 表1 SET xy11 = 5, xy55 = 9, xy99 = 1; UPDATE 表4 SET 用 = '*' WHERE ord < 10");
    reopen();
    EXPECT_EQ(sqlInt("SELECT xy11 + xy55 + xy99 FROM 表1"), 0);
    EXPECT_EQ(sqlInt("SELECT count(*) FROM 表4 WHERE 用 <> ''"), 0);
    EXPECT_EQ(w().keyboardCell(55)->text(), "0");
}

TEST_F(Window, OrderButtonCaptionsComeFromTheFirstTechniqueRow) {
    struct Case {
        const char* first;  // 程序名 of the first row
        const char* command18;
        const char* command17;
    };
    // The last two rows share the fallback captions, whose brackets are ASCII while the others are
    // full-width. "排序3  " shows that trailing spaces in the stored name do not stop the match.
    const Case cases[] = {
        {"排序1", "排序（2）", "教学排序"},
        {"排序2", "排序（3）", "解题排序"},
        {"排序3  ", "排序（1）", "教程排序"},
        {"排序4", "排序(2)", "解题排序"},
        {"程序14", "排序(2)", "解题排序"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        sqlExec(std::string("UPDATE 表4 SET 程序名 = '") + c.first + "' WHERE ord = 1");
        // A marker name further down does not count.
        sqlExec("UPDATE 表4 SET 程序名 = '排序3' WHERE ord = 2");
        // The captions are worked out from the table at start-up, so the changed row shows up
        // after a restart.
        reopen();
        EXPECT_EQ(codePoints(w().button(18)->text()), codePoints(QString(c.command18)));
        EXPECT_EQ(codePoints(w().button(17)->text()), codePoints(QString(c.command17)));
    }
}

// The board's lines: box lines 4 wide, cell lines 2, the cell highlight 3 and the
// candidate highlight 2, each drawn as thick as it is wide.
TEST_F(Window, BoardLineWidths) {
    const std::map<int, std::vector<const char*>> widths = {
        {4, {"Line5", "Line7", "Line14", "Line15", "Line16", "Line17", "Line80", "Line81"}},
        {3, {"Line76", "Line77", "Line78", "Line79"}},
        {2,
         {"Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line18", "Line19", "Line26", "Line36", "Line49",
          "Line64", "Line2", "Line3", "Line4", "Line6"}}};
    for (const auto& [width, names] : widths)
        for (const char* name : names) {
            const BoardLine* line = w().line(name);
            ASSERT_NE(line, nullptr) << name;
            EXPECT_EQ(line->lineWidth(), width) << name;
            // A horizontal line's thickness is its height and a vertical line's is its width, so
            // the side to measure depends on the orientation.
            EXPECT_EQ(line->orientation() == Qt::Horizontal ? line->height() : line->width(), width) << name;
        }
}

// The message box: two lines in one colour, the second line empty for a one-line
// message, texts kept while hidden.
TEST_F(Window, MessageBoxProtocol) {
    struct Step {
        const char* action;  // "show2", "show1", "hide", "close", "dialog"
        const char* line1;
        const char* line2;
        bool visible;
    };
    // The steps share one window and their order matters. "hide" keeps both texts, while "close"
    // presses the box's own button and empties the second line: after 第一行 / 第二行 it leaves 第一行 and
    // an empty line. "dialog" opens Form3 and leaves the message hidden; the last step then shows
    // a message over that open dialog, which the checks after the loop rely on.
    const Step steps[] = {
        {"show2", "程序错误；橘红色字是错误摒除数。", " 可关闭本程序（备注有说明）再试试看。", true},
        {"hide", "程序错误；橘红色字是错误摒除数。", " 可关闭本程序（备注有说明）再试试看。", false},
        {"show1", "   您还没有输入呢，就不必保存了吧。", "", true},
        {"close", "   您还没有输入呢，就不必保存了吧。", "", false},
        {"show2", "第一行", "第二行", true},
        {"close", "第一行", "", false},
        {"dialog", "第一行", "", false},
        {"show1", "正在计算，请稍候……", "", true},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.action) + " " + st.line1);
        const std::string action = st.action;
        if (action == "show2") showMessage(board(), st.line1, st.line2, colour::messageError);
        if (action == "show1") showMessage(board(), st.line1, "", colour::messageInfo);
        if (action == "hide") hideMessage(board());
        if (action == "close") click(w().form(2)->findChild<QPushButton*>("Command1"));
        if (action == "dialog") board().setVisible("Form3", true);
        EXPECT_EQ(codePoints(board().caption("Form2.Label1")), codePoints(std::string(st.line1)));
        EXPECT_EQ(codePoints(board().caption("Form2.Label2")), codePoints(std::string(st.line2)));
        EXPECT_EQ(board().visible("Form2"), st.visible);
        EXPECT_EQ(board().foreground("Form2.Label1"), board().foreground("Form2.Label2"));
    }
    // A message leaves the open dialog open, and both stay on top of the main window.
    EXPECT_TRUE(board().visible("Form3"));
    EXPECT_EQ(board().foreground("Form2.Label1"), colour::messageInfo);
    for (int n : {2, 3}) EXPECT_TRUE(w().form(n)->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w().windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown without taking the focus from the main window.
    EXPECT_TRUE(w().isActiveWindow());
    EXPECT_LE(w().form(2)->width(), 312);
    EXPECT_LE(w().form(2)->height(), 122);
    EXPECT_LE(w().form(4)->height(), 134);
}

TEST_F(Window, SplashShrinksAfterThreeSecondsAndHides) {
    struct Case {
        int height;
        int ticks;  // ticks until hidden
        int finalHeight;
        int interval;  // after the first tick
    };
    // A tick takes 20 off a height above 80 and hides the image once it is below 100. From 300,
    // ten ticks reach 100 with the image still visible, and the eleventh gives 80 and hides it.
    // 119 becomes 99 and hides at once. Heights of 80 and 60 hide without shrinking, and the
    // interval then stays at 3000 instead of dropping to 50.
    const Case cases[] = {{300, 11, 80, 50}, {119, 1, 99, 50}, {100, 1, 80, 50}, {80, 1, 80, 3000}, {60, 1, 60, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        reopen();
        QWidget* image = w().splash();
        QTimer* timer = w().splashTimer();
        EXPECT_EQ(timer->interval(), 3000);
        EXPECT_TRUE(timer->isActive());
        image->resize(400, c.height);
        int ticks = 0;
        // The limit of 100 ticks turns a splash that never hides into a failed count rather than
        // an endless loop.
        while (image->isVisible() && ticks < 100) {
            w().splashTick();
            ++ticks;
            if (ticks == 1) {
                EXPECT_EQ(timer->interval(), c.interval);
            }
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(image->height(), c.finalHeight);
        // Each 20 of height lost costs 30 of width: from 300 to 80 is 11 steps, so 400 - 330 = 70.
        EXPECT_EQ(image->width(), 400 - 30 * ((c.height - c.finalHeight) / 20));
        // Once it is 80 high or less, ticking on changes nothing; the timer keeps running.
        if (c.finalHeight <= 80) {
            w().splashTick();
            EXPECT_EQ(image->height(), c.finalHeight);
        }
        EXPECT_TRUE(timer->isActive());
    }
}

TEST_F(Window, SplashOfTheShippedSizeShrinksAwayWithPositiveWidth) {
    QWidget* image = w().splash();
    while (image->isVisible()) {
        w().splashTick();
        // Width falls faster than height, so a narrow picture could reach zero width before it is
        // low enough to hide; this is checked after each tick at the real size.
        ASSERT_GT(image->width(), 0);
    }
}

TEST_F(Window, ClickOnTheSplashHidesItBeforeTheFirstTick) {
    ASSERT_TRUE(w().splash()->isVisible());
    // The splash must be the topmost widget at its centre, otherwise the click below would land on
    // something else.
    EXPECT_EQ(widgetAt(w().splash()->geometry().center()), w().splash());
    clickAt(w().splash()->geometry().center());
    EXPECT_FALSE(w().splash()->isVisible());
    // Still at the starting interval, so the click hid the splash and no shrinking tick took part.
    EXPECT_EQ(w().splashTimer()->interval(), 3000);
}

// A close from the window manager runs the exit routine, which blanks the input table.
TEST_F(Window, WindowManagerCloseBlanksTheInputTable) {
    int exits = 0;
    w().onExit = [&] { ++exits; };
    focusCell(11);
    typeKey(Qt::Key_7, "7");
    // The typed digit is in the file before the cell loses focus. Without this check the final 0
    // would prove nothing, as the cell starts at 0.
    ASSERT_EQ(inputField(11), 7);
    w().close();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(inputField(11), 0);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(Window, ExitButtonBlanksTheInputTable) {
    int exits = 0;
    w().onExit = [&] { ++exits; };
    s().db().setInput(23, 4);
    clickButton(4);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(inputField(23), 0);
}

// The exit ends the program even when the input table cannot be blanked: the failure is
// reported once, naming the file, and later clicks or closes do nothing more.
TEST_F(Window, ExitEndsTheProgramWhenTheBlankFails) {
    int exits = 0;
    w().onExit = [&] { ++exits; };
    s().db().setInput(23, 4);
    // The hook throws at the blanking point alone, so other database work goes on as usual.
    s().db().faultHook = [](const char* point) {
        if (std::string(point) == "blankInput") throw std::runtime_error("database or disk is full");
    };
    clickButton(4);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(exitFailures.size(), 1u);
    EXPECT_NE(exitFailures[0].find("表1"), std::string::npos) << exitFailures[0];
    EXPECT_NE(exitFailures[0].find(Database::kFileName), std::string::npos) << exitFailures[0];
    // The window is hidden by now, so the button is pressed directly instead of through a mouse
    // position.
    w().button(4)->click();
    w().close();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(exitFailures.size(), 1u);
    s().db().faultHook = nullptr;
    EXPECT_EQ(inputField(23), 4);  // the next start blanks it
    reopen();
    EXPECT_EQ(inputField(23), 0);
}

}  // namespace
