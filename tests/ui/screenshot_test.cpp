// Renders the main window in the situations a person should look at, as PNG files in
// the build folder's screenshots directory, and checks what the pictures must show.
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "command_support.h"
#include "core/board.h"
#include "tests/support/fixtures.h"
#include "ui/board_geometry.h"
#include "ui/puzzle_load.h"
#include "window_fixture.h"

namespace {

QImage save(const QPixmap& picture, const char* name) {
    QDir().mkpath(SCREENSHOT_DIR);
    const QString file = QString(SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
    return picture.toImage();
}

QColor pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }

class Screenshots : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
    }
    bool routeNumbersOnShow() {
        for (int k = 0; k < 81; ++k)
            for (int d = 1; d <= 9; ++d) {
                const std::string name = candidateLabel(idOfRecord(k), d);
                if (board().visible(name) && board().foreground(name) == colour::routeText) return true;
            }
        return false;
    }
};

TEST_F(Screenshots, StartUp) {
    const QImage a = save(w().grab(), "a_start");
    // White cells with blue candidates, box lines over them, the frames on cell 55.
    EXPECT_EQ(pixel(a, {geo::cellLeft(1) + 3, geo::cellTop(1) + 3}), QColor(Qt::white));
    EXPECT_EQ(pixel(a, {240, 100}), QColor(Qt::black));             // box line
    EXPECT_EQ(pixel(a, {330, 312}), QColor(255, 0, 0));              // cell frame
    bool blue = false;
    for (int x = 24; x < 48 && !blue; ++x)
        for (int y = 24; y < 48 && !blue; ++y) blue = pixel(a, {x, y}) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(Screenshots, ChosenPuzzle) {
    PuzzleRecord r;
    r.编号 = 300;
    r.xy = gridOf(kSeventeen);
    r.已知数 = r.完成数 = 17;
    r.难度 = "骨灰";
    const long long key = s().db().appendAsCurrent(r);
    s().db().setCurrent(key);
    load::loadChosen(w());
    const QImage b = save(w().grab(), "b_chosen");
    // Cell 18 holds a given: grey behind its digit.
    EXPECT_EQ(pixel(b, {geo::cellLeft(8) + 4, geo::cellTop(1) + 4}), QColor(192, 192, 192));
    EXPECT_EQ(board().caption("Label10"), "300");
}

TEST_F(Screenshots, MouseOnCandidate9OfCell97) {
    clickButton(3);
    moveAt(candidateCentre(97, 9));
    const QImage c = save(w().grab(), "c_mouse_97_9");
    EXPECT_EQ(pixel(c, {470, geo::cellTop(9)}), QColor(255, 0, 0));  // cell frame top
    EXPECT_EQ(pixel(c, {515, 674}), QColor(0, 128, 0));              // candidate frame, below the board
}

TEST_F(Screenshots, TechniqueStep) {
    QElapsedTimer clock;
    clock.start();
    bool found = false;
    for (const PoolPuzzle& p : puzzlePool()) {
        if (p.tag != "evil" && p.tag != "hardest" && p.tag != "expert") continue;
        PuzzleRecord r;
        r.xy = gridOf(p.puzzle);
        s().db().appendAsCurrent(r);
        clickButton(7);
        for (int step = 0; step < 80 && w().button(5)->isEnabled(); ++step) {
            clickButton(5);
            if (board().caption("Label90") == "1" && routeNumbersOnShow()) {
                found = true;
                break;
            }
        }
        if (found || clock.elapsed() > 60000) break;
    }
    ASSERT_TRUE(found) << "no step with route numbers";
    const QImage d = save(w().grab(), "d_technique_step");
    // The removed candidates stay on show, orange on yellow.
    int removed = 0;
    for (const Cell& c : s().engine().表13.rec)
        for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            const std::string name = candidateLabel(c.a0, digit);
            if (board().visible(name) && board().background(name) == colour::eliminatedBack) ++removed;
        }
    EXPECT_GT(removed, 0);
    EXPECT_EQ(board().foreground("Label90"), colour::routeText);
}

TEST_F(Screenshots, MessageBoxOnTop) {
    showMessage(board(), "    数独题已保存，编号22，", "点击[解题教学]可逐步解题。", colour::messageError);
    QPixmap all = w().grab();
    QPainter p(&all);
    QWidget* box = w().form(2);
    p.drawPixmap(box->mapToGlobal(QPoint(0, 0)) - w().mapToGlobal(QPoint(0, 0)), box->grab());
    p.end();
    save(all, "e_message");
    const QImage e = box->grab().toImage();
    bool pink = false;
    for (int x = 0; x < e.width() && !pink; ++x)
        for (int y = 0; y < e.height() && !pink; ++y) pink = e.pixelColor(x, y) == QColor(255, 0, 128);
    EXPECT_TRUE(pink);
}

// The main window with the windows on top of it drawn where they stand.
QPixmap withPopups(MainWindow& w) {
    QPixmap all = w.grab();
    QPainter p(&all);
    for (int n = 2; n <= 5; ++n) {
        QWidget* form = w.form(n);
        if (form->isVisible()) p.drawPixmap(form->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0)), form->grab());
    }
    return all;
}

// Pixels of this colour in a part of a picture.
int count(const QImage& image, const QRect& part, const QColor& colour) {
    int n = 0;
    for (int x = part.left(); x <= part.right(); ++x)
        for (int y = part.top(); y <= part.bottom(); ++y) n += image.pixelColor(x, y) == colour;
    return n;
}

class CommandScreenshots : public CommandTest {};

TEST_F(CommandScreenshots, DeleteQuestion) {
    seedBank({3, 7}, 1);
    clickButton(7);
    clickButton(14);
    save(withPopups(w()), "f_delete_question");
    EXPECT_EQ(codePoints(board().caption("Form3.Label2")), codePoints("是否确定删除编号为  7的数独题。"));
    const QImage dialog = w().form(3)->grab().toImage();
    EXPECT_GT(count(dialog, QRect(12, 20, 288, 44), QColor(0, 0, 255)), 0);
}

TEST_F(CommandScreenshots, RefusedSave) {
    clickButton(3);
    const Grid g = gridOf(kSeventeen);
    for (int k = 0, n = 0; k < 81 && n < 16; ++k)
        if (g[k]) s().db().setInput(idOfRecord(k), g[k]), ++n;
    clickButton(1);
    save(withPopups(w()), "g_refused_save");
    const QImage box = w().form(2)->grab().toImage();
    EXPECT_GT(count(box, QRect(12, 14, 288, 26), QColor(0, 0, 255)), 0);  // line 1
    EXPECT_GT(count(box, QRect(12, 44, 288, 26), QColor(0, 0, 255)), 0);  // line 2
}

TEST_F(CommandScreenshots, SolutionOnShow) {
    seedBank({1}, 0);
    sqlExec(solvedUpdate("1 = 1"));
    clickButton(7);
    clickButton(20);
    const QImage h = save(w().grab(), "h_solution");
    // Cell 18 is a given (grey), cell 11 is not (white); no small digit anywhere.
    EXPECT_EQ(pixel(h, {geo::cellLeft(8) + 4, geo::cellTop(1) + 4}), QColor(192, 192, 192));
    EXPECT_EQ(pixel(h, {geo::cellLeft(1) + 4, geo::cellTop(1) + 4}), QColor(255, 255, 255));
    for (int k = 0; k < 81; ++k)
        for (int d = 1; d <= 9; ++d) ASSERT_FALSE(board().visible(candidateLabel(idOfRecord(k), d)));
}

TEST_F(CommandScreenshots, TechniqueBrowse) {
    int columns = 0;
    onBrowse([&](BrowseDialog& d) {
        columns = d.grid()->model()->columnCount();
        save(d.grab(), "i_technique_browse");
    });
    clickButton(17);
    EXPECT_EQ(columns, 11);
}

TEST_F(CommandScreenshots, NotesViewer) {
    clickButton(2);
    save(withPopups(w()), "j_notes");
    EXPECT_GT(count(w().form(5)->grab().toImage(), QRect(20, 20, 200, 60), QColor(0, 0, 0)), 0);
}

}  // namespace
