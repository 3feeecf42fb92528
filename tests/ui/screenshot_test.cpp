// Renders the main window in the situations a person should look at, as PNG files in
// the build folder's screenshots directory, and checks what the pictures must show.
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "command_support.h"
#include "core/board.h"
#include "tests/support/fixtures.h"
#include "ui/board_geometry.h"
#include "ui/board_widgets.h"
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

// Pixels of this colour in a part of a picture.
int count(const QImage& image, const QRect& part, const QColor& colour) {
    int n = 0;
    for (int x = part.left(); x <= part.right(); ++x)
        for (int y = part.top(); y <= part.bottom(); ++y) n += image.pixelColor(x, y) == colour;
    return n;
}

// The glyphs of a laid-out text, and those of characters that no font could draw: they
// show as empty boxes (glyph 0) instead of text.
struct Glyphs {
    int all = 0, missing = 0;
};
void countGlyphs(const QTextLayout& layout, Glyphs& glyphs) {
    for (int n = 0; n < layout.lineCount(); ++n)
        for (const QGlyphRun& run : layout.lineAt(n).glyphRuns())
            for (quint32 glyph : run.glyphIndexes()) {
                ++glyphs.all;
                glyphs.missing += glyph == 0;
            }
}

// The pixels of exactly this colour in a part of a picture (its ink), as a mask cropped
// to where they are, so that masks compare wherever the text stands.
QImage inkOf(const QImage& image, const QRect& part, const QColor& colour) {
    QRect box;
    for (int x = part.left(); x <= part.right(); ++x)
        for (int y = part.top(); y <= part.bottom(); ++y)
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (image.pixelColor(x, y) == colour) mask.setPixel(x - box.left(), y - box.top(), 0xffffffff);
    return mask;
}

// The caption of a label of a window is drawn as text: the label's ink is that of its
// caption drawn in its font, and every character has a glyph.
void expectTextDrawn(QWidget* form, const char* name, const QColor& colour) {
    const auto* label = form->findChild<BoardLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    ASSERT_FALSE(label->caption().trimmed().isEmpty()) << name;
    const QImage shown = inkOf(form->grab().toImage(), label->geometry(), colour);
    QImage text(label->size(), QImage::Format_RGB32);
    text.fill(Qt::white);
    QPainter p(&text);
    p.setPen(colour);
    p.setFont(label->font());
    p.drawText(text.rect(), Qt::AlignLeft | Qt::AlignVCenter, label->caption());
    p.end();
    const QImage expected = inkOf(text, text.rect(), colour);
    ASSERT_FALSE(expected.isNull()) << name;
    ASSERT_EQ(shown.size(), expected.size()) << name;
    int differ = 0;
    for (int x = 0; x < expected.width(); ++x)
        for (int y = 0; y < expected.height(); ++y) differ += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_LE(differ, expected.width() * expected.height() / 20) << name;

    QTextLayout layout(label->caption(), label->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Glyphs glyphs;
    countGlyphs(layout, glyphs);
    EXPECT_GT(glyphs.all, 0) << name;
    EXPECT_EQ(glyphs.missing, 0) << name;
}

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
        if (found) break;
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
    for (const char* line : {"Label1", "Label2"}) expectTextDrawn(box, line, QColor(255, 0, 128));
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

class CommandScreenshots : public CommandTest {};

TEST_F(CommandScreenshots, DeleteQuestion) {
    seedBank({3, 7}, 1);
    clickButton(7);
    clickButton(14);
    save(withPopups(w()), "f_delete_question");
    EXPECT_EQ(codePoints(board().caption("Form3.Label2")), codePoints("是否确定删除编号为  7的数独题。"));
    expectTextDrawn(w().form(3), "Label2", QColor(0, 0, 255));
}

TEST_F(CommandScreenshots, RefusedSave) {
    clickButton(3);
    const Grid g = gridOf(kSeventeen);
    for (int k = 0, n = 0; k < 81 && n < 16; ++k)
        if (g[k]) s().db().setInput(idOfRecord(k), g[k]), ++n;
    clickButton(1);
    save(withPopups(w()), "g_refused_save");
    for (const char* line : {"Label1", "Label2"}) expectTextDrawn(w().form(2), line, QColor(0, 0, 255));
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
    const auto* notes = w().form(5)->findChild<QTextBrowser*>("Olecontrol1");
    ASSERT_NE(notes, nullptr);
    Glyphs glyphs;
    for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next())
        countGlyphs(*block.layout(), glyphs);
    EXPECT_GT(glyphs.all, 0);
    EXPECT_EQ(glyphs.missing, 0);
}

}  // namespace
