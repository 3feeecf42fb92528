// Modification of the current bank record, the stored solution, manual solving, where
// input goes, and the notes viewer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "command_support.h"
#include "core/board.h"
#include "ui/puzzle_load.h"

namespace {

class BoardCommands : public CommandTest {
public:
    // The cell-table part of a snapshot.
    static std::map<std::string, std::string> cellTable(const BoardSnapshot& s) {
        std::map<std::string, std::string> out;
        for (const auto& [key, value] : s.values)
            if (key.rfind("表13.", 0) == 0) out[key] = value;
        return out;
    }
    // A candidate on show in an empty cell: its cell id and digit.
    std::pair<int, int> liveCandidate(int skip = 0) {
        for (const Cell& c : s().engine().表13.rec) {
            if (c.c0 != 0 || c.a0 == skip) continue;
            for (int d = 1; d <= 9; ++d)
                if (board().visible(candidateLabel(c.a0, d))) return {c.a0, d};
        }
        ADD_FAILURE() << "no candidate on show";
        return {0, 0};
    }
};

// Opening zeroes the stored solution at once and sends input into the record; closing
// rebuilds the board from the edited givens; restart then solves the edited puzzle.
TEST_F(BoardCommands, ModificationRoundTrip) {
    seedBank({1}, 0);
    sqlExec(solvedUpdate("1 = 1"));
    clickButton(7);
    ASSERT_TRUE(w().button(20)->isEnabled());
    clickButton(14);  // a delete question still open
    showMessage(board(), "提示", "", colour::messageInfo);
    w().placeCellFrame(2, 3);
    const BoardSnapshot before = snap();
    clickButton(10);
    const BoardSnapshot open = snap();
    EXPECT_EQ(sqlInt("SELECT 解 FROM 表21"), 0);
    int solution = 0;
    for (int k = 0; k < 81; ++k) solution += sqlInt("SELECT x" + std::to_string(idOfRecord(k)) + " FROM 表21");
    EXPECT_EQ(solution, 0);
    EXPECT_EQ(open.values.at("mode"), "1");
    EXPECT_EQ(open.values.at("target").rfind("表21:", 0), 0u);
    EXPECT_EQ(open.values.at("Line76.top"), before.values.at("Line76.top"));  // the frames stay
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_FALSE(w().form(3)->isVisible());  // it would delete the record being modified
    EXPECT_EQ(enabledButtons(), (std::set<int>{2, 4, 10}));
    for (int k = 0; k < 81; ++k) {
        const std::string key = "Text" + std::to_string(idOfRecord(k));
        EXPECT_EQ(open.values.at(key + ".readOnly") + open.values.at(key + ".enabled"), "01") << key;
    }

    // A typed and a clicked digit are in the record at once, typed ones on the given shade.
    focusCell(11);
    typeKey(Qt::Key_9, "9");
    EXPECT_EQ(bankField(11), 9);
    EXPECT_EQ(board().background("Label11"), colour::givenShade);
    const auto [cell, digit] = liveCandidate(11);
    clickAt(candidateCentre(cell, digit));
    EXPECT_EQ(bankField(cell), digit);
    for (int v : inputFields()) EXPECT_EQ(v, 0);

    const size_t history = s().history().size();
    clickButton(10);
    EXPECT_EQ(caption(10), "打开修改");
    EXPECT_FALSE(w().mouseInputMode());
    EXPECT_EQ(enabledButtons(), (std::set<int>{2, 4, 7, 10, 17, 18}));
    EXPECT_EQ(sqlInt("SELECT 解 FROM 表21"), 0);  // not restored
    EXPECT_EQ(s().history().size(), history);
    const Grid edited = bankFields();
    for (const Cell& c : s().engine().表13.rec) {
        const int k = recordOf(c.a0);
        const std::string label = cellLabel(c.a0);
        EXPECT_EQ(c.c0, edited[k]);
        EXPECT_EQ(c.d0, 0) << "no givens mark";
        EXPECT_EQ(board().caption(label), edited[k] ? std::to_string(edited[k]) : " ");
        EXPECT_EQ(board().background(label), edited[k] ? colour::givenShade : colour::white);
        if (!edited[k]) {
            EXPECT_EQ(c.b[0], 0) << "no propagation into " << c.a0;
        }
        EXPECT_TRUE(w().keyboardCell(c.a0)->isReadOnly());
        EXPECT_FALSE(w().keyboardCell(c.a0)->isEnabled());
    }

    clickButton(7);
    EXPECT_EQ(s().engine().表13.byId(11).c0, 9);
    EXPECT_EQ(s().engine().表13.byId(cell).c0, digit);
    EXPECT_EQ(s().engine().表13.byId(cell).d0, 1);
}

// Input goes only where the last mouse-input command pointed it: a dialog never turns a
// click into a given of a stored puzzle.
TEST_F(BoardCommands, InputTargetStaysPinned) {
    clickButton(7);
    clickButton(5);
    clickButton(6);
    clickButton(16);
    clickDialog(4, "Command2");
    const std::string bank = dump("表21");
    const auto [cell, digit] = liveCandidate();
    clickAt(candidateCentre(cell, digit));
    EXPECT_EQ(dump("表21"), bank);
    EXPECT_EQ(inputField(cell), digit);

    // After an endgame saved during manual solving a click changes only the picture and 表1.
    clickButton(5);
    clickButton(6);
    clickButton(16);
    clickDialog(4, "Command1");
    const BoardSnapshot before = snap();
    const std::string saved = dump("表21");
    const auto [cell2, digit2] = liveCandidate();
    clickAt(candidateCentre(cell2, digit2));
    EXPECT_EQ(cellTable(snap()), cellTable(before));
    EXPECT_EQ(dump("表21"), saved);
    EXPECT_EQ(board().caption(cellLabel(cell2)), std::to_string(digit2));
}

// The stored solution on show: every digit, the givens grey, no candidate; nothing stored
// or solved changes.
TEST_F(BoardCommands, ShowSolution) {
    seedBank({1}, 0);
    sqlExec(solvedUpdate("1 = 1"));
    clickButton(7);
    for (int k = 0; k < 3; ++k) clickButton(5);
    SharedVars& v = s().vars();
    v.zc14 = 2, v.zc15 = 1, v.zc16 = 12;
    const std::string bank = dump("表21"), techniques = dump("表4");
    const size_t history = s().history().size();
    const BoardSnapshot before = snap();
    clickButton(20);
    const BoardSnapshot after = snap();
    const Grid givens = gridOf(kSeventeen);
    const auto& a = after.values;
    for (int k = 0; k < 81; ++k) {
        const std::string id = std::to_string(idOfRecord(k));
        EXPECT_EQ(a.at("Label" + id + ".caption"), std::to_string(k % 9 + 1));
        EXPECT_EQ(a.at("Label" + id + ".fg"), "0,0,0");
        EXPECT_EQ(a.at("Label" + id + ".bg"), givens[k] ? "192,192,192" : "255,255,255");
        EXPECT_EQ(a.at("Label" + id + ".opaque"), "1");
        EXPECT_EQ(a.at("Text" + id + ".source"), "表21");
        for (int d = 1; d <= 9; ++d) ASSERT_EQ(a.at("Label" + id + std::to_string(d) + ".visible"), "0");
    }
    std::string count = std::to_string(v.zc17);
    if (count.size() < 2) count.insert(count.begin(), ' ');
    EXPECT_EQ(a.at("Label30.caption"), count);
    EXPECT_EQ(a.at("zc14") + a.at("zc15") + a.at("zc16"), "000");
    EXPECT_EQ(cellTable(after), cellTable(before));
    EXPECT_EQ(dump("表21"), bank);
    EXPECT_EQ(dump("表4"), techniques);
    EXPECT_EQ(s().history().size(), history);
    EXPECT_EQ(a.at("mode"), before.values.at("mode"));
    EXPECT_EQ(enabledButtons(), (std::set<int>{2, 3, 4, 7, 11, 12, 13, 14, 20}));

    // A record without a stored solution: the digits stay, the givens are shaded and every
    // candidate goes.
    std::string noSolution = "UPDATE 表21 SET 解 = 0";
    for (int k = 0; k < 81; ++k) {
        noSolution += ", x";
        noSolution += std::to_string(idOfRecord(k));
        noSolution += " = 0";
    }
    sqlExec(noSolution);
    clickButton(7);
    const BoardSnapshot plain = snap();
    ASSERT_FALSE(w().button(20)->isEnabled());
    w().showSolution();
    for (int k = 0; k < 81; ++k) {
        const std::string id = std::to_string(idOfRecord(k));
        EXPECT_EQ(board().caption("Label" + id), plain.values.at("Label" + id + ".caption"));
        if (givens[k]) {
            EXPECT_EQ(board().background("Label" + id), colour::givenShade);
        }
        for (int d = 1; d <= 9; ++d) ASSERT_FALSE(board().visible("Label" + id + std::to_string(d)));
    }
}

// Manual solving right after a naked single takes the placement in: propagated, hidden in
// its row, column and box, its digit keeping the placed colour.
TEST_F(BoardCommands, ManualSolvingTakesInThePendingPlacement) {
    // A naked single whose digit a peer still shows.
    Cell* pending = nullptr;
    auto peerShows = [&](const Cell& c) {
        for (int peer : peersOf(c.a0))
            if (board().visible(candidateLabel(peer, c.c0))) return true;
        return false;
    };
    for (const PoolPuzzle& p : puzzlePool()) {
        seedBank({1}, 0, p.puzzle.c_str());
        clickButton(7);
        for (int k = 0; k < 40 && w().button(5)->isEnabled() && !pending; ++k) {
            clickButton(5);
            if (board().caption("Label101") != "3。唯一余数摒除法") continue;
            for (Cell& c : s().engine().表13.rec)
                if (c.c0 > 0 && c.b[1] == 1 && peerShows(c)) pending = &c;
        }
        if (pending) break;
    }
    ASSERT_NE(pending, nullptr) << "no naked single";
    const int id = pending->a0, d = pending->c0;
    const Rgb colour = board().foreground(cellLabel(id));
    clickButton(6);
    EXPECT_EQ(pending->b[1], 3);
    for (int peer : peersOf(id)) {
        const Cell& p = s().engine().表13.byId(peer);
        if (p.c0) continue;
        EXPECT_EQ(p.a[d], 1) << peer;
        EXPECT_FALSE(board().visible(candidateLabel(peer, d))) << peer;
    }
    for (const Cell& c : s().engine().表13.rec) {
        if (c.c0) continue;
        for (int x = 1; x <= 9; ++x) {
            if (c.a[x] == 1) {
                EXPECT_FALSE(board().visible(candidateLabel(c.a0, x)));
            }
            EXPECT_EQ(board().background(candidateLabel(c.a0, x)), colour::white);
        }
    }
    EXPECT_EQ(board().foreground(cellLabel(id)), colour);
    EXPECT_EQ(w().inputTarget(), w().inputTableTarget());
    EXPECT_TRUE(w().mouseInputMode());
    EXPECT_EQ(w().line("Line76")->top(), 312);
}

// Without a pending placement only the candidates, the buttons and the mode change.
TEST_F(BoardCommands, ManualSolvingWithNothingPending) {
    clickButton(7);
    const BoardSnapshot before = snap();
    clickButton(6);
    auto isCandidate = [](const std::string& key) {
        if (key.rfind("Label", 0) != 0 || key.size() < 9 || key[8] != '.') return false;
        for (int k = 5; k < 8; ++k)
            if (key[k] < '1' || key[k] > '9') return false;
        return key.substr(8) == ".visible" || key.substr(8) == ".bg";
    };
    for (const auto& [key, change] : diff(before, snap())) {
        const bool candidate = isCandidate(key);
        const bool allowed = candidate || key.rfind("Command", 0) == 0 || key.rfind("Line", 0) == 0 ||
                             key == "mode" || key == "target";
        EXPECT_TRUE(allowed) << key << ": " << change;
    }
}

TEST_F(BoardCommands, NotesViewer) {
    auto* viewer = w().form(5)->findChild<QTextBrowser*>("Olecontrol1");
    const std::set<int> on = enabledButtons();
    clickButton(2);
    EXPECT_TRUE(w().form(5)->isVisible());
    EXPECT_TRUE(viewer->toPlainText().contains("数独教学 使用说明"));
    EXPECT_EQ(enabledButtons(), on);
    w().form(5)->findChild<QPushButton*>("Command2")->click();  // "退  出"
    EXPECT_FALSE(w().form(5)->isVisible());
    clickButton(2);
    QTest::mouseClick(w().form(5), Qt::LeftButton, {}, QPoint(5, 420));  // on the window itself
    EXPECT_FALSE(w().form(5)->isVisible());
    // The document is a file of the working folder; without it the viewer is empty.
    ASSERT_TRUE(std::filesystem::remove(s().notesPath()));
    clickButton(2);
    EXPECT_TRUE(w().form(5)->isVisible());
    EXPECT_TRUE(viewer->toPlainText().isEmpty());
}

// Only a regular file of sane size is read into the viewer: a FIFO would hang the window
// and a device fill the memory. Any other file at that name is named in the message box
// and the viewer stays hidden.
TEST_F(BoardCommands, NotesViewerReadsOnlyARegularFileOfSaneSize) {
    namespace fs = std::filesystem;
    const std::string notes = s().notesPath();
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(notes.c_str(), 0644), 0); }, "不是普通文件"},
        {"device", [&] { fs::create_symlink("/dev/zero", notes); }, "不是普通文件"},
        {"too large", [&] { std::ofstream(notes) << std::string(5 << 20, 'a'); }, "超过 4 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(notes);
        c.make();
        // Should the open block on the FIFO, a writer comes along and ends the wait.
        std::atomic<bool> done{false};
        std::thread writer([&] {
            while (!done) {
                const int fd = ::open(notes.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        clickButton(2);
        done = true;
        writer.join();
        EXPECT_FALSE(w().form(5)->isVisible());
        EXPECT_TRUE(board().visible("Form2"));
        const std::string line1 = board().caption("Form2.Label1");
        EXPECT_NE(line1.find(Session::kNotesFileName), std::string::npos) << line1;
        EXPECT_NE(line1.find(c.said), std::string::npos) << line1;
        w().closeMessage();
    }
}

}  // namespace
