// Clear input, the button changes of the commands, the board interface of the windows,
// and a whole teaching solve through the buttons.
#include <QEvent>
#include <QPushButton>

#include "core/board.h"
#include "ui/qt_board.h"
#include "command_support.h"

namespace {

class Commands : public CommandTest {
public:
    void setButtons(bool on) {
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20}) w().button(n)->setEnabled(on);
    }
};

TEST_F(Commands, ClearInputAfterSolvingSteps) {
    clickButton(7);
    for (int k = 0; k < 6; ++k) clickButton(5);
    s().db().setInput(44, 3);
    moveAt(candidateCentre(97, 9));
    const BoardSnapshot before = snap();
    clickButton(3);
    const BoardSnapshot after = snap();
    const auto& v = after.values;
    for (int k = 0; k < 81; ++k) {
        const std::string id = std::to_string(idOfRecord(k));
        EXPECT_EQ(v.at("Label" + id + ".caption"), " ");
        EXPECT_EQ(v.at("Label" + id + ".fg"), "0,0,0");
        EXPECT_EQ(v.at("Label" + id + ".bg"), "255,255,255");
        EXPECT_EQ(v.at("Text" + id + ".text"), "0");
        EXPECT_EQ(v.at("Text" + id + ".source"), "fixed");
        EXPECT_EQ(v.at("Text" + id + ".readOnly") + v.at("Text" + id + ".enabled"), "01");
        EXPECT_EQ(v.at("表1.xy" + id), "0");
        for (int d = 1; d <= 9; ++d) {
            const std::string c = "Label" + id + std::to_string(d);
            ASSERT_EQ(v.at(c + ".visible"), "1") << c;
            ASSERT_EQ(v.at(c + ".caption"), std::to_string(d)) << c;
            ASSERT_EQ(v.at(c + ".fg"), "0,0,255") << c;
            ASSERT_EQ(v.at(c + ".bg"), "255,255,255") << c;
        }
    }
    for (const char* info : {"Label9", "Label10", "Label20", "Label30", "Label40", "Label50", "Label60", "Label70"})
        EXPECT_EQ(v.at(std::string(info) + ".caption"), "") << info;
    EXPECT_EQ(v.at("表4.用").find('*'), std::string::npos);
    EXPECT_EQ(v.at("mode"), "1");
    EXPECT_EQ(v.at("target"), "表1");
    EXPECT_EQ(v.at("Line76.top") + "/" + v.at("Line2.top") + "/" + v.at("Line6.left"), "312/336/360");
    EXPECT_EQ(v.at("Command3.text"), "重新输入");
    // It leaves the cell table, the bank mark, the history, the shared variables and the
    // step panel alone.
    for (const auto& [key, change] : diff(before, after)) {
        const bool allowed = key.rfind("Label", 0) == 0 || key.rfind("Text", 0) == 0 || key.rfind("表1.", 0) == 0 ||
                             key.rfind("Line", 0) == 0 || key.rfind("Command", 0) == 0 || key == "表4.用" || key == "mode" ||
                             key == "target";
        EXPECT_TRUE(allowed) << key << ": " << change;
        for (const char* panel : {"Label100.", "Label101.", "Label6.", "Label102.", "Label104.", "Label8.", "Label90."})
            EXPECT_NE(key.rfind(panel, 0), 0u) << key;
    }
    EXPECT_EQ(diff(before, after).count("Command20.enabled"), 0u);
}

// Each command changes only the buttons it names; "查询题解" follows 解 where it is named.
TEST_F(Commands, ButtonChangesAreDeltas) {
    struct Case {
        int button;
        std::set<int> enable, disable;
        bool solutionByRecord;
    };
    const Case cases[] = {
        {3, {1, 7}, {5, 6, 8, 9, 10, 12, 13, 14, 16, 19}, false},
        {7, {3, 5, 6, 10, 11, 12, 13, 14, 19}, {1, 9}, true},
        {12, {5, 19}, {7, 8, 9}, true},
        {13, {5, 19}, {7, 8, 9}, true},
    };
    for (bool solved : {false, true})
        for (bool startOn : {true, false})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "Command" << c.button << (startOn ? " all on" : " all off")
                                                << (solved ? " solved" : ""));
                // Every record with or without a stored solution.
                std::string update = solved ? "UPDATE 表21 SET 解 = 1" : "UPDATE 表21 SET 解 = 0";
                for (int k = 0; k < 81; ++k)
                    update += ", x" + std::to_string(idOfRecord(k)) + (solved ? " = " + std::to_string(k % 9 + 1) : " = 0");
                sqlExec(update);
                setButtons(startOn);
                w().button(c.button)->setEnabled(true);
                std::set<int> expected = enabledButtons();
                clickButton(c.button);
                for (int n : c.enable) expected.insert(n);
                for (int n : c.disable) expected.erase(n);
                if (c.solutionByRecord) {
                    if (solved) expected.insert(20);
                    else expected.erase(20);
                } else if (!solved) {
                    expected.erase(20);
                }
                EXPECT_EQ(enabledButtons(), expected);
            }
}

// The message box goes first for the commands that hide it, and stays for the others.
TEST_F(Commands, CommandsThatHideTheMessageBox) {
    clickButton(7);
    for (int n : {3, 7, 12, 13, 5, 6, 8, 20}) {
        setButtons(true);
        showMessage(board(), "提示", "", colour::messageInfo);
        clickButton(n);
        EXPECT_FALSE(board().visible("Form2") && board().caption("Form2.Label1") == "提示") << "Command" << n;
    }
    // Choosing a puzzle hides it before the browse opens.
    setButtons(true);
    showMessage(board(), "提示", "", colour::messageInfo);
    bool shownInBrowse = true;
    onBrowse([&](BrowseDialog&) { shownInBrowse = board().visible("Form2"); });
    clickButton(11);
    EXPECT_FALSE(shownInBrowse);
    showMessage(board(), "提示", "", colour::messageInfo);
    setButtons(true);
    clickButton(2);
    EXPECT_TRUE(board().visible("Form2"));
}

// Controls of the same name in two windows are told apart.
TEST_F(Commands, BoardFindsControlsPerWindow) {
    QtBoard& b = w().qtBoard();
    EXPECT_NE(b.find("Label1"), b.find("Form2.Label1"));
    EXPECT_EQ(b.find("Label1"), b.find("Form1.Label1"));
    EXPECT_EQ(b.caption("Label1"), "双值格");
    EXPECT_EQ(b.caption("Label2"), "标准数独计算");
    EXPECT_EQ(b.find("Form3.Label2")->window(), w().form(3));
    EXPECT_EQ(b.find("Form2"), w().form(2));
    EXPECT_EQ(b.find("Form3.Command1"), w().form(3)->findChild<QPushButton*>("Command1"));
    EXPECT_EQ(b.find("Command1"), w().button(1));
    b.setForeground("Command5", colour::red);
    EXPECT_EQ(b.foreground("Command5"), colour::red);
    b.setBackground("Label557", colour::eliminatedBack);
    EXPECT_EQ(b.background("Label557"), colour::eliminatedBack);
    EXPECT_TRUE(b.unknownNames().empty());
    b.setCaption("Label0", "x");
    EXPECT_EQ(b.unknownNames(), std::vector<std::string>{"Label0"});
}

// flush() paints the please-wait text before a slow row runs, not after.
TEST_F(Commands, FlushPaintsNow) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    QWidget* line = w().qtBoard().find("Form2.Label1");
    line->installEventFilter(&counter);
    showMessage(board(), "       正在对技巧一一进行试解,请", " 稍等片刻......(一会儿就好了)", colour::messageInfo);
    board().flush();
    EXPECT_GT(counter.paints, 0);
    line->removeEventFilter(&counter);
}

// From start-up: restart, then "解题教学" until the puzzle is complete. Every name the
// solving core paints exists in the windows.
TEST_F(Commands, TeachingStepsThroughASolve) {
    clickButton(7);
    int steps = 0;
    while (w().button(5)->isEnabled() && steps < 300) {
        clickButton(5);
        ++steps;
        EXPECT_FALSE(w().mouseInputMode());
    }
    EXPECT_LT(steps, 300);
    EXPECT_EQ(board().caption("Form2.Label1"), "    计算完成，怎么样，我还行吧 。");
    for (int k = 0; k < 81; ++k) EXPECT_NE(board().caption(cellLabel(idOfRecord(k))), " ");
    EXPECT_EQ(sqlInt("SELECT 解 FROM 表21 WHERE aa1 = '*'"), 1);
    // The completion stores the solution; the button waits for the next load.
    EXPECT_FALSE(board().enabled("Command20"));
    EXPECT_TRUE(w().qtBoard().unknownNames().empty());
    // Away and back: the load of a solved puzzle enables it.
    clickButton(13);
    clickButton(12);
    EXPECT_TRUE(board().enabled("Command20"));
    for (int k = 0; k < 4; ++k) clickButton(5);
    ASSERT_TRUE(board().enabled("Command9"));
    clickButton(9);
    EXPECT_TRUE(w().qtBoard().unknownNames().empty());
    for (int k = 0; k < 81; ++k) EXPECT_FALSE(w().keyboardCell(idOfRecord(k))->isEnabled());
}

}  // namespace
