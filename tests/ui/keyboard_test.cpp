// Keyboard cells: entry rules, what leaving a cell does to the board, the value remembered
// from focus gained, and the board staying a true picture of the input fields.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <random>

#include "core/board.h"
#include "ui/board_geometry.h"
#include "window_fixture.h"

namespace {

std::string n(int v) { return std::to_string(v); }

// The digits an empty cell can still take, from the fields alone.
std::set<int> candidatesFromFields(const Grid& fields, int id) {
    std::set<int> out = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 81; ++k) {
        const int x = idOfRecord(k);
        const bool unit = x / 10 == id / 10 || x % 10 == id % 10 ||
                          ((x / 10 - 1) / 3 == (id / 10 - 1) / 3 && (x % 10 - 1) / 3 == (id % 10 - 1) / 3);
        if (unit && x != id) out.erase(fields[k]);
    }
    return out;
}

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
        clickButton(3);
    }

    std::set<int> shown(int id) {
        std::set<int> out;
        for (int d = 1; d <= 9; ++d)
            if (board().visible(candidateLabel(id, d))) out.insert(d);
        return out;
    }

    // Types a value into a cell and leaves it (0 erases).
    void enter(int id, int value) {
        focusCell(id);
        if (value == 0) {
            typeKey(Qt::Key_Backspace);
            leaveCell();
        } else {
            typeKey(Qt::Key_0 + value, QString::number(value));  // the focus moves on by itself
            if (w().keyboardCell(id)->hasFocus()) leaveCell();
        }
    }

    Grid fields(bool bank) { return bank ? bankFields() : inputFields(); }

    // Every caption shows its field; every empty cell shows exactly its candidates; a
    // filled cell shows none.
    void expectBoardMatches(const Grid& f) {
        for (int k = 0; k < 81; ++k) {
            const int id = idOfRecord(k);
            const std::string caption = board().caption(cellLabel(id));
            if (f[k] == 0) {
                EXPECT_TRUE(caption == " " || caption.empty()) << "Label" << id << " '" << caption << "'";
                EXPECT_EQ(shown(id), candidatesFromFields(f, id)) << "cell " << id;
            } else {
                EXPECT_EQ(caption, n(f[k])) << "Label" << id;
                EXPECT_EQ(shown(id), std::set<int>{}) << "cell " << id;
            }
        }
    }
};

TEST_F(Keyboard, EntryTakesOneDigitAndMovesOn) {
    KeyboardCell* cell = w().keyboardCell(11);
    focusCell(11);
    EXPECT_EQ(cell->selectedText(), "0");
    typeKey(Qt::Key_A, "a");
    typeKey(Qt::Key_Minus, "-");
    EXPECT_EQ(cell->text(), "0");
    EXPECT_TRUE(cell->hasFocus());
    // A digit replaces the "0" and passes the focus on; the next digit goes next door.
    typeKey(Qt::Key_1, "1");
    typeKey(Qt::Key_2, "2");
    EXPECT_EQ(inputField(11), 1);
    EXPECT_EQ(w().keyboardCell(12)->text(), "2");
    EXPECT_TRUE(w().keyboardCell(13)->hasFocus());
    // Row-major: the end of a row goes to the start of the next, the last cell to the first.
    focusCell(19);
    typeKey(Qt::Key_3, "3");
    EXPECT_TRUE(w().keyboardCell(21)->hasFocus());
    focusCell(99);
    typeKey(Qt::Key_4, "4");
    EXPECT_TRUE(w().keyboardCell(11)->hasFocus());
    // Pasting more than one character is refused.
    cell->insert("12");
    EXPECT_EQ(cell->text().size(), 1);
    // Backspace empties the cell, which is 0.
    focusCell(12);
    typeKey(Qt::Key_Backspace);
    leaveCell();
    EXPECT_EQ(inputField(12), 0);
    EXPECT_EQ(w().keyboardCell(12)->text(), "0");
}

// A button takes the focus before it acts, so it sees the digit just typed.
TEST_F(Keyboard, AButtonSeesTheEditJustMade) {
    enter(11, 6);
    focusCell(11);
    typeKey(Qt::Key_Backspace);
    int seen = -1;
    QObject::connect(w().button(1), &QPushButton::clicked, [&] { seen = inputField(11); });
    QTest::mouseClick(w().button(1), Qt::LeftButton);
    EXPECT_EQ(seen, 0);
}

// Leaving a cell, by old and new value and the modification state.
TEST_F(Keyboard, LeavingACellRepaintsItsCellAndPeers) {
    struct Case {
        const char* name;
        std::map<int, int> before;  // fields entered first
        int cell, value;
        bool modifying;
        std::string caption;
        Rgb background;
    };
    const Case cases[] = {
        {"0 to 7", {}, 11, 7, false, "7", colour::white},
        {"7 to 0", {{11, 7}}, 11, 0, false, " ", colour::white},
        {"7 to 4", {{11, 7}, {15, 2}}, 11, 4, false, "4", colour::white},
        {"7 to 7", {{11, 7}}, 11, 7, false, "7", colour::white},
        {"a digit a peer holds", {{11, 5}}, 12, 5, false, "5", colour::white},
        {"3 to 0, row peer 81 holds 3", {{85, 3}, {81, 3}, {15, 9}, {94, 2}}, 85, 0, false, " ", colour::white},
        {"4 typed in a modification", {}, 92, 4, true, "4", colour::givenShade},
        {"cleared in a modification", {{92, 4}}, 92, 0, true, " ", colour::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickButton(3);
        for (const auto& [id, v] : c.before) enter(id, v);
        if (c.modifying) {
            const auto current = s().db().currentPuzzle();
            ASSERT_TRUE(current);
            Grid givens{};
            for (const auto& [id, v] : c.before) givens[recordOf(id)] = v;
            auto record = *current;
            record.xy = givens;
            s().db().updatePuzzle(record);
            w().switchMouseInputOn({InputTarget::Kind::Bank, current->key});
            board().setCaption("Command10", "关闭修改");
        }
        enter(c.cell, c.value);
        const Grid f = fields(c.modifying);
        EXPECT_EQ(f[recordOf(c.cell)], c.value);
        const std::string label = cellLabel(c.cell);
        EXPECT_EQ(board().caption(label), c.caption);
        EXPECT_EQ(board().background(label), c.background);
        EXPECT_TRUE(w().cellLabel(c.cell)->opaque());
        expectBoardMatches(f);
        if (c.cell == 85) {
            EXPECT_FALSE(board().visible("Label853"));
        }
        board().setCaption("Command10", "打开修改");
    }
}

// A cell left as it was: 0 to 0 changes nothing but the cell label's look; a digit left
// unchanged hides it among the peers again and shows nothing.
TEST_F(Keyboard, LeavingWithoutAChangeShowsNoCandidate) {
    enter(44, 6);
    board().setVisible("Label456", true);  // shown by something else meanwhile
    board().setVisible("Label451", false);
    BoardSnapshot before = snap();
    focusCell(44);
    leaveCell();
    Changes expected = {{"Label456.visible", "1 -> 0"}};
    Changes got = diff(before, snap());
    got.erase("av5");
    EXPECT_EQ(got, expected);

    w().cellLabel(77)->setOpaque(false);
    board().setBackground("Label77", colour::unitMark);
    before = snap();
    focusCell(77);
    leaveCell();
    got = diff(before, snap());
    got.erase("av5");
    EXPECT_EQ(got, (Changes{{"Label77.opaque", "0 -> 1"},
                            {"Label77.bg", "255,255,0 -> 255,255,255"},
                            {"Text77.source", "fixed -> 表1"}}));
}

// The value a cell held when it gained the focus survives any clicks and moves on the
// board until the cell loses the focus.
TEST_F(Keyboard, RememberedValueSurvivesBoardClicksAndMoves) {
    focusCell(23);
    ASSERT_EQ(s().vars().av5, 0);
    moveAt(candidateCentre(33, 8));
    clickAt(candidateCentre(33, 7));
    moveAt(candidateCentre(45, 2));
    EXPECT_TRUE(w().keyboardCell(23)->hasFocus());
    EXPECT_EQ(s().vars().av5, 0);
    const BoardSnapshot before = snap();
    leaveCell();
    Changes got = diff(before, snap());
    EXPECT_EQ(got, Changes{});
    expectBoardMatches(fields(false));
}

// Random typing, clearing, replacing and clicks: the board always shows the fields.
TEST_F(Keyboard, BoardStaysAPictureOfTheInputFields) {
    for (bool fromStart : {true, false}) {
        SCOPED_TRACE(fromStart ? "from start-up" : "from clear input");
        if (fromStart) {
            reopen();
            w().splash()->hide();
        } else {
            clickButton(3);
        }
        std::mt19937 rng(fromStart ? 7 : 11);
        for (int step = 0; step < 120; ++step) {
            const int id = idOfRecord(static_cast<int>(rng() % 81));
            if (rng() % 3 == 0) {
                std::vector<int> visible;
                for (int d = 1; d <= 9; ++d)
                    if (board().visible(candidateLabel(id, d))) visible.push_back(d);
                if (visible.empty()) continue;
                clickAt(candidateCentre(id, visible[rng() % visible.size()]));
            } else {
                enter(id, static_cast<int>(rng() % 10));
            }
            expectBoardMatches(fields(false));
            if (HasFailure()) return;
        }
    }
}

TEST_F(Keyboard, BoardStaysAPictureOfTheBankRecordDuringAModification) {
    clickButton(7);  // restart: the current puzzle with its candidates
    const auto current = s().db().currentPuzzle();
    ASSERT_TRUE(current);
    w().switchMouseInputOn({InputTarget::Kind::Bank, current->key});
    w().makeKeyboardCellsEditable();
    board().setCaption("Command10", "关闭修改");
    expectBoardMatches(fields(true));
    std::mt19937 rng(3);
    std::set<int> typed;
    for (int step = 0; step < 80; ++step) {
        const int id = idOfRecord(static_cast<int>(rng() % 81));
        if (rng() % 3 == 0) {
            std::vector<int> visible;
            for (int d = 1; d <= 9; ++d)
                if (board().visible(candidateLabel(id, d))) visible.push_back(d);
            if (visible.empty()) continue;
            clickAt(candidateCentre(id, visible[rng() % visible.size()]));
            typed.erase(id);
        } else {
            const int v = static_cast<int>(rng() % 10);
            enter(id, v);
            if (v) typed.insert(id);
            else typed.erase(id);
        }
        const Grid f = fields(true);
        expectBoardMatches(f);
        for (int x : typed) EXPECT_EQ(board().background(cellLabel(x)), colour::givenShade) << x;
        EXPECT_EQ(inputField(id), 0);
        if (HasFailure()) return;
    }
}

// A candidate click on the focused keyboard cell's own board cell shows the clicked digit
// there, and what is typed next counts as in any other state: into 表1, and into the bank
// record during a modification.
TEST_F(Keyboard, TypingAfterAClickOnTheCellsOwnCandidate) {
    for (bool bank : {false, true}) {
        SCOPED_TRACE(bank ? "modification" : "input table");
        int id = 23;
        if (bank) {
            clickButton(7);
            clickButton(10);  // "打开修改"
            id = 89;
            while (fields(true)[recordOf(id)] != 0) --id;
        }
        int clicked = 0;
        for (int d = 9; d >= 1 && !clicked; --d)
            if (board().visible(candidateLabel(id, d))) clicked = d;
        ASSERT_NE(clicked, 0);
        const int typed = clicked == 4 ? 5 : 4;
        focusCell(id);
        clickAt(candidateCentre(id, clicked));
        EXPECT_EQ(w().keyboardCell(id)->text().toStdString(), n(clicked));
        EXPECT_EQ(fields(bank)[recordOf(id)], clicked);
        typeKey(Qt::Key_0 + typed, QString::number(typed));
        if (w().keyboardCell(id)->hasFocus()) leaveCell();
        EXPECT_EQ(w().keyboardCell(id)->text().toStdString(), n(typed));
        EXPECT_EQ(fields(bank)[recordOf(id)], typed);
        EXPECT_EQ(board().caption(cellLabel(id)), n(typed));
        expectBoardMatches(fields(bank));
    }
}

// Without a target (mouse input off) a keyboard cell takes no edit.
TEST_F(Keyboard, NoTargetNoEdit) {
    board().setMouseInputMode(false);
    focusCell(35);
    typeKey(Qt::Key_8, "8");
    leaveCell();
    EXPECT_EQ(inputField(35), 0);
    EXPECT_EQ(w().keyboardCell(35)->text(), "0");
    EXPECT_EQ(board().caption("Label35"), " ");
}

}  // namespace
