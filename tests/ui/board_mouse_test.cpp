// Mouse input on the board: candidate clicks, frames following the mouse, mouse-input
// mode, and what the mouse reaches through hidden labels and lines.
#include <QPushButton>
#include <QtTest/QTest>

#include "core/board.h"
#include "ui/board_geometry.h"
#include "window_fixture.h"

namespace {

std::string n(int v) { return std::to_string(v); }

bool sameBox(int a, int b) {
    return (a / 10 - 1) / 3 == (b / 10 - 1) / 3 && (a % 10 - 1) / 3 == (b % 10 - 1) / 3;
}

// The candidate labels a placement of d in cell id must hide: the cell's own nine and d
// wherever it shares a row, column or box.
std::set<std::string> hiddenByPlacement(int id, int d) {
    std::set<std::string> out;
    for (int k = 0; k < 81; ++k) {
        const int x = idOfRecord(k);
        for (int e = 1; e <= 9; ++e) {
            const bool own = x == id;
            const bool peer = e == d && (x / 10 == id / 10 || x % 10 == id % 10 || sameBox(x, id));
            if (own || peer) out.insert(candidateLabel(x, e));
        }
    }
    return out;
}

Changes lineChanges(const BoardSnapshot& before, const std::map<std::string, std::pair<int, int>>& at) {
    Changes out;
    for (const auto& [line, pos] : at) {
        const std::string top = before.values.at(line + ".top"), left = before.values.at(line + ".left");
        if (top != n(pos.first)) out[line + ".top"] = top + " -> " + n(pos.first);
        if (left != n(pos.second)) out[line + ".left"] = left + " -> " + n(pos.second);
    }
    return out;
}

std::map<std::string, std::pair<int, int>> cellFrame(int id) {
    const int top = geo::kOrigin + 72 * (id / 10 - 1), left = geo::kOrigin + 72 * (id % 10 - 1);
    return {{"Line76", {top, left}}, {"Line77", {top + 72, left}}, {"Line78", {top, left}}, {"Line79", {top, left + 72}}};
}

std::map<std::string, std::pair<int, int>> candidateFrame(int id, int d) {
    // One pixel lower per sub-column, 24 to the right.
    const int top = geo::kOrigin + 72 * (id / 10 - 1) + 24 * ((d - 1) / 3) + (d - 1) % 3;
    const int left = geo::kOrigin + 72 * (id % 10 - 1) + 24 * ((d - 1) % 3);
    return {{"Line2", {top, left}}, {"Line3", {top + 24, left}}, {"Line4", {top, left}}, {"Line6", {top, left + 24}}};
}

class BoardMouse : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
        clickButton(3);  // clear input: every candidate on show, mouse input into 表1
    }
};

class CandidateClick : public BoardMouse, public ::testing::WithParamInterface<int> {};

// Each candidate of the cell, clicked from a cleared board at its centre.
TEST_P(CandidateClick, PlacesTheDigitAndHidesItsPeers) {
    const int id = GetParam();
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE("Label" + n(id) + n(d));
        if (d > 1) clickButton(3);
        const BoardSnapshot before = snap();
        ASSERT_EQ(widgetAt(candidateCentre(id, d)), w().candidateLabel(id, d));
        clickAt(candidateCentre(id, d));
        Changes expected = {{"Label" + n(id) + ".caption", "  -> " + n(d)},
                            {"表1.xy" + n(id), "0 -> " + n(d)},
                            {"Text" + n(id) + ".text", "0 -> " + n(d)}};
        for (const std::string& hidden : hiddenByPlacement(id, d)) expected[hidden + ".visible"] = "1 -> 0";
        EXPECT_EQ(expected.size(), 32u);
        EXPECT_EQ(diff(before, snap()), expected);
    }
}

std::vector<int> allCells() {
    std::vector<int> ids;
    for (int k = 0; k < 81; ++k) ids.push_back(idOfRecord(k));
    return ids;
}

INSTANTIATE_TEST_SUITE_P(AllCells, CandidateClick, ::testing::ValuesIn(allCells()),
                         [](const auto& info) { return "Cell" + std::to_string(info.param); });

class FrameMove : public BoardMouse, public ::testing::WithParamInterface<int> {};

// A move over a candidate frames its cell and itself; a move over a cell label frames the
// cell only, leaving the candidate frame where it was, even in another cell. Nothing else
// changes. One board row per case.
TEST_P(FrameMove, FramesFollowTheMouse) {
    const int r = GetParam();
    for (int c = 1; c <= 9; ++c) {
        const int id = 10 * r + c;
        for (int d = 1; d <= 9; ++d) {
            SCOPED_TRACE("Label" + n(id) + n(d));
            const BoardSnapshot before = snap();
            moveAt(candidateCentre(id, d));
            Changes expected = lineChanges(before, cellFrame(id));
            for (const auto& [key, change] : lineChanges(before, candidateFrame(id, d))) expected[key] = change;
            ASSERT_EQ(diff(before, snap()), expected);
        }
        // The bare cell label of the cell before (the candidate frame is in this cell).
        const int other = c > 1 ? id - 1 : (r > 1 ? id - 2 : 99);
        clickAt(candidateCentre(other, 5));
        const BoardSnapshot before = snap();
        ASSERT_EQ(widgetAt(cellCentre(other)), w().cellLabel(other));
        moveAt(cellCentre(other));
        ASSERT_EQ(diff(before, snap()), lineChanges(before, cellFrame(other))) << "Label" << other;
        clickButton(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameMove, ::testing::Range(1, 10),
                         [](const auto& info) { return "Row" + std::to_string(info.param); });

TEST_F(BoardMouse, FramePositionsOfSampleCandidates) {
    struct Case {
        int id, d;
        int line2Top, line2Left;
    };
    const Case cases[] = {{55, 5, 337, 336}, {11, 9, 74, 72}, {21, 2, 97, 48}, {88, 5, 553, 552}, {99, 9, 650, 648},
                          {22, 9, 146, 144}, {33, 8, 217, 192}, {31, 1, 168, 24}};
    for (const Case& c : cases) {
        moveAt(candidateCentre(c.id, c.d));
        EXPECT_EQ(w().line("Line2")->top(), c.line2Top) << c.id << c.d;
        EXPECT_EQ(w().line("Line2")->left(), c.line2Left) << c.id << c.d;
    }
    // Digit 9 of cell 99: the candidate frame passes the board's bottom edge by 2 pixels.
    moveAt(candidateCentre(99, 9));
    EXPECT_EQ(w().line("Line3")->top(), 674);
    EXPECT_EQ(w().line("Line3")->left(), 648);
    EXPECT_EQ(w().line("Line6")->top(), 650);
    EXPECT_EQ(w().line("Line6")->left(), 672);
    EXPECT_EQ(w().line("Line77")->top(), 672);
    // Over Label55 the cell frame is 312..384 and the candidate frame stays.
    board().setVisible("Label555", false);
    moveAt(cellCentre(55));
    EXPECT_EQ(w().line("Line76")->top(), 312);
    EXPECT_EQ(w().line("Line79")->left(), 384);
    EXPECT_EQ(w().line("Line2")->top(), 650);
}

// With a button held, the pressed label gets every move and the release, as the window
// system's grab delivers them: the frames follow the pointer all the same, and a release
// over another cell places nothing.
TEST_F(BoardMouse, FramesFollowAHeldMouseAndAReleaseElsewherePlacesNothing) {
    board().setVisible("Label124", false);  // cell 12 shows its cell label there
    CandidateLabel* pressed = w().candidateLabel(55, 5);
    auto local = [&](int id, int d) { return pressed->mapFrom(&w(), candidateCentre(id, d)); };
    QTest::mousePress(pressed, Qt::LeftButton, {}, local(55, 5));
    const BoardSnapshot before = snap();
    QTest::mouseMove(pressed, local(77, 3));
    Changes expected = lineChanges(before, cellFrame(77));
    for (const auto& [key, change] : lineChanges(before, candidateFrame(77, 3))) expected[key] = change;
    EXPECT_EQ(diff(before, snap()), expected);
    const BoardSnapshot over77 = snap();
    QTest::mouseMove(pressed, local(12, 4));
    EXPECT_EQ(diff(over77, snap()), lineChanges(over77, cellFrame(12)));
    const BoardSnapshot over12 = snap();
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, local(12, 4));
    EXPECT_EQ(diff(over12, snap()), Changes{});
}

// Clear input parks the frames on cell 55, one pixel above a move's place for candidate 5.
TEST_F(BoardMouse, ClearInputParksTheFrames) {
    moveAt(candidateCentre(97, 9));
    clickButton(3);
    EXPECT_EQ(w().line("Line2")->top(), 336);
    EXPECT_EQ(w().line("Line3")->top(), 360);
    EXPECT_EQ(w().line("Line6")->left(), 360);
    EXPECT_EQ(w().line("Line77")->top(), 384);
    EXPECT_EQ(w().line("Line79")->left(), 384);
    moveAt(candidateCentre(55, 5));
    EXPECT_EQ(w().line("Line2")->top(), 337);
}

TEST_F(BoardMouse, ModeOffMakesEveryBoardEventANoOp) {
    board().setMouseInputMode(false);
    const BoardSnapshot before = snap();
    EXPECT_EQ(before.values.at("Line76.solid"), "0");
    EXPECT_EQ(before.values.at("Line6.solid"), "0");
    for (int k = 0; k < 81; ++k) {
        const int id = idOfRecord(k);
        for (int d = 1; d <= 9; ++d) {
            moveAt(candidateCentre(id, d));
            clickAt(candidateCentre(id, d));
        }
    }
    // Now with the candidates gone, over the bare cell labels.
    for (int k = 0; k < 81; ++k) board().setVisible(candidateLabel(idOfRecord(k), 5), false);
    const BoardSnapshot bare = snap();
    for (int k = 0; k < 81; ++k) {
        moveAt(candidateCentre(idOfRecord(k), 5));
        clickAt(candidateCentre(idOfRecord(k), 5));
    }
    EXPECT_EQ(diff(before, bare).size(), 81u);
    EXPECT_EQ(diff(bare, snap()), Changes{});
}

// Lines are drawn over the labels but the mouse goes through them; where a candidate is
// hidden the cell label beneath gets the mouse.
TEST_F(BoardMouse, MouseReachesLabelsThroughLinesAndHiddenCandidates) {
    // On the cell line between cells 11 and 12, inside candidate 1 of cell 12.
    EXPECT_EQ(widgetAt({96, 30}), w().candidateLabel(12, 1));
    // On the box line between boxes 1 and 2, inside candidate 1 of cell 14.
    EXPECT_EQ(widgetAt({240, 30}), w().candidateLabel(14, 1));
    // On the candidate frame itself.
    moveAt(candidateCentre(55, 5));
    EXPECT_EQ(widgetAt({345, 337}), w().candidateLabel(55, 5));
    EXPECT_EQ(widgetAt({336, 345}), w().candidateLabel(55, 5));

    clickAt(candidateCentre(11, 7));
    const BoardSnapshot before = snap();
    ASSERT_EQ(widgetAt(candidateCentre(11, 3)), w().cellLabel(11));
    clickAt(candidateCentre(11, 3));
    EXPECT_EQ(diff(before, snap()), Changes{});
    moveAt(candidateCentre(11, 3));
    EXPECT_EQ(diff(before, snap()), lineChanges(before, cellFrame(11)));
}

// A click checks nothing: a label that shows a route number or no caption still places
// its own digit, over a digit already in the field.
TEST_F(BoardMouse, ClickPlacesItsOwnDigitWhateverTheLabelShows) {
    board().setCaption("Label557", "3");
    clickAt(candidateCentre(55, 7));
    EXPECT_EQ(board().caption("Label55"), "7");
    EXPECT_EQ(inputField(55), 7);
    s().db().setInput(19, 4);
    board().setCaption("Label192", "");
    clickAt(candidateCentre(19, 2));
    EXPECT_EQ(inputField(19), 2);
    EXPECT_EQ(board().caption("Label19"), "2");
}

// The target is held from the command that switched mouse input on: a bank record opened
// for modification takes the clicks while it stays current, and nothing else does.
TEST_F(BoardMouse, ClicksGoOnlyIntoTheHeldTarget) {
    const auto current = s().db().currentPuzzle();
    ASSERT_TRUE(current);
    int empty = 0;
    while (current->xy[recordOf(idOfRecord(empty))] != 0) ++empty;
    const int id = idOfRecord(empty);
    w().switchMouseInputOn({InputTarget::Kind::Bank, current->key});
    clickAt(candidateCentre(id, 4));
    EXPECT_EQ(bankField(id), 4);
    EXPECT_EQ(inputField(id), 0);
    EXPECT_EQ(board().background(cellLabel(id)), colour::white);

    // The current mark moves away: the click writes nowhere and paints nothing.
    const auto all = s().db().puzzles();
    s().db().setCurrent(all.back().key);
    clickButton(3);
    w().switchMouseInputOn({InputTarget::Kind::Bank, current->key});
    BoardSnapshot before = snap();
    clickAt(candidateCentre(id, 6));
    EXPECT_EQ(diff(before, snap()), Changes{});

    // Mouse input switched on without a target: no click does anything.
    board().setMouseInputMode(false);
    board().setMouseInputMode(true);
    before = snap();
    clickAt(candidateCentre(id, 6));
    EXPECT_EQ(diff(before, snap()), Changes{});
}

}  // namespace
