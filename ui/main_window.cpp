/*
 * Builds the main window and its four popup forms, and joins mouse, keyboard and buttons to the
 * session's database and solver. Digits from the mouse and from the keyboard cells go to one
 * target, the input table or a bank record: the field is written first and the board is redrawn
 * after it. Button commands and the events that change data run through handle, which shows errors
 * and then brings buttons and keyboard cells back in line with the database. Board, keyboard and
 * button widgets are kept in arrays indexed by number; the others are looked up by object name
 * through board_, which must exist before any such call.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>

#include "app/session.h"
#include "core/board.h"
#include "core/cell_table.h"
#include "ui/board_geometry.h"
#include "ui/puzzle_load.h"
#include "ui/qt_board.h"

namespace {

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 712;
const QColor kWindowColour(236, 236, 236);
const QColor kCellFrameColour(255, 0, 0);
const QColor kCandidateFrameColour(0, 128, 0);

// Keyboard grid: boxes of 84 pixels, cells of 26 inside them.
constexpr int kKeysLeft = 702;
constexpr int kKeysTop = 72;
// A box is 3 cells of 26 pixels plus 3 pixels on either side, 84 in all. These sizes depend on
// each other.
constexpr int kKeyBox = 84;
constexpr int kKey = 26;

constexpr const char* kVersion = "版本号：1.0";
constexpr const char* kReleaseDate = "2025.6.1";

// Sizes are given in pixels because the whole layout is in fixed pixels; point sizes would change
// with the screen's resolution and no longer fit the boxes.
QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Steps row by row and wraps at the end: 11 is followed by 12, 19 by 21 and 99 by 11.
int nextKeyboardCell(int id) {
    const int r = id / 10, c = id % 10;
    if (c < 9) return id + 1;
    return r < 9 ? 10 * (r + 1) + 1 : 11;
}

}  // namespace

// Sets the first installed family of the list for the whole application; if none is installed, the
// font stays as it is. It needs an existing application object and belongs before the window is
// built, whose fonts are derived from the one valid at that time.
void useChineseFont() {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "WenQuanYi Micro Hei",
                               "Noto Serif CJK SC"}) {
        if (families.contains(family)) {
            QFont font(family);
            font.setPixelSize(14);
            QApplication::setFont(font);
            return;
        }
    }
}

// ---- PopupForm ----

PopupForm::PopupForm(const QString& name, QWidget* owner, int width, int height, bool framed)
    : QWidget(owner, Qt::Window | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setWindowTitle(name);
    // Showing a form leaves the active window, and with it the keyboard focus, as it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);
    resize(width, height);
    setMaximumSize(width, height);
    if (framed) {
        // A frame of four lines of width 3.
        auto* top = new BoardLine("Line1", this, Qt::Horizontal, width - 2, 3);
        auto* bottom = new BoardLine("Line2", this, Qt::Horizontal, width - 2, 3);
        auto* left = new BoardLine("Line3", this, Qt::Vertical, height - 2, 3);
        auto* right = new BoardLine("Line4", this, Qt::Vertical, height - 2, 3);
        // place takes top first, then left. For a form of 312 by 122 the bottom line starts at top
        // 120, left 1, and the right one at top 1, left 310.
        top->place(1, 1);
        bottom->place(height - 2, 1);
        left->place(1, 1);
        right->place(1, width - 2);
    }
    hide();
}

// An open form is left alone; the centring itself happens in showEvent.
void PopupForm::showCentred() {
    if (isVisible()) return;
    show();
}

void PopupForm::mousePressEvent(QMouseEvent* e) {
    e->accept();
    // The callback is optional, and calling an empty std::function would throw.
    if (onClick) onClick();
}

// Centres the form each time it appears, on the part of the primary screen not taken by task bars.
// Without a screen it keeps its position.
void PopupForm::showEvent(QShowEvent* e) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(e);
}

// ---- SplashImage ----

SplashImage::SplashImage(const QString& name, QWidget* parent) : QWidget(parent), picture_(":/阿尔山早晨.jpg") {
    setObjectName(name);
}

void SplashImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the widget's present size, so it shrinks along as splashTick
    // makes the widget smaller.
    p.drawPixmap(rect(), picture_);
}

void SplashImage::mousePressEvent(QMouseEvent* e) {
    e->accept();
    hide();
}

// ---- MainWindow: construction ----

MainWindow::MainWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    // Registers the embedded resources. It has to come before the splash image is created, which
    // loads its picture from them.
    Q_INIT_RESOURCE(ui_resources);
    setObjectName("Form1");
    setWindowTitle("标准数独计算");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);

    // Widgets made later lie in front of earlier ones with the same parent. That is why the splash
    // image comes after all of these and is raised as well.
    buildBoard();
    buildKeyboardGrid();
    buildPanels();
    buildButtons();
    buildForms();

    image1_ = new SplashImage("Image1", this);
    image1_->setGeometry(270, 136, 660, 440);
    image1_->raise();
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    connect(timer1_, &QTimer::timeout, this, [this] { splashTick(); });
    timer1_->start(3000);

    // The start-up calls below reach lines and messages through board_, so it is made after the
    // widgets and before those calls.
    board_ = std::make_unique<QtBoard>(*this);

    // Start-up: mouse input on into the input table, frames parked on cell 55.
    switchMouseInputOn(inputTableTarget());
    parkFrames();
    // Everything is switched off first, so a button missing from the start list is certain to be
    // off.
    for (int n : allButtons()) buttons_[n]->setEnabled(false);
    for (int n : buttonsEnabledAtStart()) buttons_[n]->setEnabled(true);
    setOrderCaptionsFromMarker();
    refreshKeyboardCells();
    reportTechniqueProblems();
    reportOpenNotice();

    // exitApplication uses these two functions for its last steps and skips either one that is
    // empty, so they can be replaced.
    onExit = [] { QCoreApplication::quit(); };
    onExitFailure = [](const std::string& text) {
        QMessageBox::warning(nullptr, QStringLiteral("数独教学"), QString::fromStdString(text));
    };
}

// Cuts the board's members off from the window. The child widgets are deleted only by the base
// class, when board_ is already gone; a keyboard cell that lost the focus at that moment would
// otherwise call back into a half-destroyed window.
MainWindow::~MainWindow() {
    // The widgets outlive this object's own parts while the base class takes them down.
    for (int k = 0; k < 81; ++k) {
        const int id = idOfRecord(k);
        cells_[id]->detach();
        keyboard_[id]->detach();
        for (int d = 1; d <= 9; ++d) candidates_[10 * id + d]->detach();
    }
}

// A missing parent means the window itself. The parent owns the new label, so the pointer returned
// must not be deleted.
BoardLabel* MainWindow::addLabel(const QString& name, const QString& caption, const QRect& geometry, QWidget* parent) {
    auto* l = new BoardLabel(name, parent ? parent : this, caption);
    l->setGeometry(geometry);
    return l;
}

// Note the order top, left, which is the reverse of Qt's x, y.
BoardLine* MainWindow::addLine(const QString& name, Qt::Orientation o, int top, int left, int length, int width,
                               QWidget* parent, const QColor& colour) {
    auto* line = new BoardLine(name, parent ? parent : this, o, length, width, colour);
    line->place(top, left);
    return line;
}

void MainWindow::buildBoard() {
    // The board's white ground.
    auto* shape = new QWidget(this);
    shape->setObjectName("Shape1");
    shape->setGeometry(geo::kOrigin, geo::kOrigin, 9 * geo::kCell, 9 * geo::kCell);
    shape->setAutoFillBackground(true);
    QPalette sp = shape->palette();
    sp.setColor(QPalette::Window, Qt::white);
    shape->setPalette(sp);
    // The ground is only decoration, so the mouse must pass through it.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont big = pixelFont(font(), 44);
    const QFont small = pixelFont(font(), 16);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int id = geo::cellId(r, c);
            auto* cell = new CellLabel(geo::cellLabelName(id), this, this);
            cell->setGeometry(geo::cellLeft(c), geo::cellTop(r), geo::kCell, geo::kCell);
            cell->setFont(big);
            cell->setOpaque(true);
            cells_[id] = cell;
        }
    // Candidate labels lie on top of their cell label.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int d = 1; d <= 9; ++d) {
                const int id = geo::cellId(r, c);
                auto* cand = new CandidateLabel(geo::candidateLabelName(id, d), this, this);
                cand->setGeometry(geo::candidateLeft(c, d), geo::candidateTop(r, d), geo::kCandidate,
                                  geo::kCandidate);
                cand->setFont(small);
                cand->setForeground(toQColor(colour::liveCandidate));
                cand->setOpaque(true);
                // The index is the cell id followed by the digit: digit 3 of cell 57 is number
                // 573.
                candidates_[10 * id + d] = cand;
            }

    // Grid lines, in front of the labels: box lines (width 4, outer edges included) and
    // cell lines (width 2).
    const int span = 9 * geo::kCell;
    const char* boxH[] = {"Line5", "Line7", "Line14", "Line15"};
    const char* boxV[] = {"Line16", "Line17", "Line80", "Line81"};
    for (int k = 0; k < 4; ++k) {
        const int at = geo::kOrigin + 3 * k * geo::kCell;
        addLine(boxH[k], Qt::Horizontal, at, geo::kOrigin, span, 4);
        addLine(boxV[k], Qt::Vertical, geo::kOrigin, at, span, 4);
    }
    const char* cellH[] = {"Line8", "Line9", "Line10", "Line11", "Line12", "Line13"};
    const char* cellV[] = {"Line18", "Line19", "Line26", "Line36", "Line49", "Line64"};
    int k = 0;
    for (int n = 1; n <= 8; ++n) {
        if (n % 3 == 0) continue;
        const int at = geo::kOrigin + n * geo::kCell;
        addLine(cellH[k], Qt::Horizontal, at, geo::kOrigin, span, 2);
        addLine(cellV[k], Qt::Vertical, geo::kOrigin, at, span, 2);
        ++k;
    }

    // The two highlight frames.
    addLine("Line76", Qt::Horizontal, 0, 0, geo::kCell, 3, this, kCellFrameColour);
    addLine("Line77", Qt::Horizontal, 0, 0, geo::kCell, 3, this, kCellFrameColour);
    addLine("Line78", Qt::Vertical, 0, 0, geo::kCell, 3, this, kCellFrameColour);
    addLine("Line79", Qt::Vertical, 0, 0, geo::kCell, 3, this, kCellFrameColour);
    // The edges of the candidate frame in the order top, bottom, left, right, the same order as
    // the cell frame above. Their position here does not matter, since parkFrames places them
    // before the window is shown. They are made after the grid lines and so lie in front of them.
    addLine("Line2", Qt::Horizontal, 0, 0, geo::kCandidate, 2, this, kCandidateFrameColour);
    addLine("Line3", Qt::Horizontal, 0, 0, geo::kCandidate, 2, this, kCandidateFrameColour);
    addLine("Line4", Qt::Vertical, 0, 0, geo::kCandidate, 2, this, kCandidateFrameColour);
    addLine("Line6", Qt::Vertical, 0, 0, geo::kCandidate, 2, this, kCandidateFrameColour);

    // Legends: the column digit and ten times the row, read together as a cell id.
    const char* columnLegends[] = {"Label107", "Label108", "Label109", "Label110", "Label120",
                                   "Label130", "Label140", "Label150", "Label160"};
    const char* rowLegends[] = {"Label170", "Label180", "Label190", "Label200", "Label201",
                                "Label202", "Label203", "Label204", "Label205"};
    const QFont legend = pixelFont(font(), 12);
    for (int n = 1; n <= 9; ++n) {
        auto* col = addLabel(columnLegends[n - 1], QString::number(n), QRect(geo::cellLeft(n), 3, geo::kCell, 18));
        col->setAlignment(Qt::AlignCenter);
        col->setFont(legend);
        auto* row = addLabel(rowLegends[n - 1], QString::number(10 * n), QRect(0, geo::cellTop(n), 21, geo::kCell));
        row->setAlignment(Qt::AlignCenter);
        row->setFont(legend);
    }
}

void MainWindow::buildKeyboardGrid() {
    auto* title = addLabel("Label3", "键盘输入/错误修改", QRect(kKeysLeft, 46, 3 * kKeyBox, 22));
    title->setFont(pixelFont(font(), 15, true));
    const QFont keys = pixelFont(font(), 15);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int id = geo::cellId(r, c);
            auto* cell = new KeyboardCell(geo::keyboardCellName(id), this, this);
            // Whole boxes first, then cells inside the box: column 5 lies one box and one cell in,
            // at 702 + 84 + 3 + 26 = 815. Rows follow the same rule, which puts row 5 at 72 + 84 +
            // 3 + 26 = 185.
            const int x = kKeysLeft + kKeyBox * ((c - 1) / 3) + 3 + kKey * ((c - 1) % 3);
            const int y = kKeysTop + kKeyBox * ((r - 1) / 3) + 3 + kKey * ((r - 1) % 3);
            cell->setGeometry(x, y, kKey, kKey);
            cell->setFont(keys);
            keyboard_[id] = cell;
        }
    // Row-major focus order.
    for (int id = 11; id != 99; id = nextKeyboardCell(id)) setTabOrder(keyboard_[id], keyboard_[nextKeyboardCell(id)]);
    const char* h[] = {"Line21", "Line22", "Line23", "Line24"};
    const char* v[] = {"Line25", "Line27", "Line28", "Line34"};
    for (int k = 0; k < 4; ++k) {
        addLine(h[k], Qt::Horizontal, kKeysTop + k * kKeyBox, kKeysLeft, 3 * kKeyBox, 4);
        addLine(v[k], Qt::Vertical, kKeysTop, kKeysLeft + k * kKeyBox, 3 * kKeyBox, 4);
    }
}

void MainWindow::buildPanels() {
    auto* title = addLabel("Label2", "标准数独计算", QRect(700, 6, 260, 34));
    title->setFont(pixelFont(font(), 24, true));
    auto* version = addLabel("Label206", kVersion, QRect(990, 8, 190, 16));
    version->setFont(pixelFont(font(), 12));
    auto* date = addLabel("Label4", kReleaseDate, QRect(990, 26, 190, 16));
    date->setFont(pixelFont(font(), 12));

    // Puzzle information: four title/value pairs, blank until a load.
    const char* titles[] = {"Label9", "Label20", "Label40", "Label60"};
    const char* values[] = {"Label10", "Label30", "Label50", "Label70"};
    for (int k = 0; k < 4; ++k) {
        addLabel(titles[k], QString(), QRect(985, 78 + 26 * k, 70, 22));
        auto* value = addLabel(values[k], QString(), QRect(1058, 78 + 26 * k, 128, 22));
        value->setForeground(QColor(0, 0, 255));
    }
    // Four lines close a rectangle: the width 215 is 1190 - 975, the height 112 is 184 - 72.
    // Moving one edge means changing the length of the two lines that meet it.
    addLine("Line29", Qt::Horizontal, 72, 975, 215, 2);
    addLine("Line30", Qt::Horizontal, 184, 975, 215, 2);
    addLine("Line31", Qt::Vertical, 72, 975, 112, 2);
    addLine("Line32", Qt::Vertical, 72, 1190, 112, 2);

    // Legend: a strong link between two digits, and a bivalue cell.
    addLabel("Label208", "强弱模式：", QRect(985, 202, 100, 20));
    auto* one = addLabel("Label209", "1", QRect(985, 234, 20, 22));
    one->setAlignment(Qt::AlignCenter);
    one->setForeground(QColor(255, 0, 0));
    addLine("Line1", Qt::Horizontal, 245, 1007, 58, 2, this, QColor(255, 0, 0));
    auto* other = addLabel("Label210", "1", QRect(1067, 234, 20, 22));
    other->setAlignment(Qt::AlignCenter);
    other->setForeground(QColor(255, 0, 0));
    addLabel("Label207", "单强", QRect(1095, 234, 60, 22));
    addLine("Line52", Qt::Horizontal, 268, 988, 28, 1);
    addLine("Line53", Qt::Horizontal, 296, 988, 28, 1);
    addLine("Line54", Qt::Vertical, 268, 988, 28, 1);
    addLine("Line55", Qt::Vertical, 268, 1016, 28, 1);
    addLabel("Label1", "双值格", QRect(1026, 272, 80, 22));
    addLine("Line47", Qt::Horizontal, 194, 975, 215, 2);
    addLine("Line48", Qt::Horizontal, 322, 975, 215, 2);
    addLine("Line50", Qt::Vertical, 194, 975, 128, 2);
    addLine("Line51", Qt::Vertical, 194, 1190, 128, 2);

    // Step panel.
    auto* panel = addLabel("Label7", "解题过程教学", QRect(710, 340, 200, 22));
    panel->setFont(pixelFont(font(), 15, true));
    addLabel("Label100", QString(), QRect(710, 364, 470, 20));
    auto* chinese = addLabel("Label101", QString(), QRect(710, 386, 470, 24));
    chinese->setFont(pixelFont(font(), 16, true));
    addLabel("Label6", QString(), QRect(710, 412, 470, 20));
    struct Box {
        const char* caption;
        const char* captionText;
        const char* box;
        int left;
        QColor ground;
    };
    const Box boxes[] = {{"Label103", "已知数", "Label102", 710, toQColor(colour::clearedShade)},
                         {"Label105", "摒除数", "Label104", 832, toQColor(colour::clearedShade)},
                         {"Label80", "关联数", "Label8", 954, toQColor(colour::clearedShade)},
                         {"Label106", "路线", "Label90", 1076, toQColor(colour::clearedIndicator)}};
    for (const Box& b : boxes) {
        addLabel(b.caption, b.captionText, QRect(b.left, 444, 50, 22));
        // The QString on one side makes this compare the texts; two plain char pointers would be
        // compared by address.
        auto* box = addLabel(b.box, QString(), QRect(b.left + 52, 441, b.box == QString("Label90") ? 40 : 60, 28));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(pixelFont(font(), 16, true));
        box->setBackground(b.ground);
        box->setOpaque(true);
    }
    addLine("Line33", Qt::Horizontal, 334, 700, 490, 2);
    addLine("Line35", Qt::Horizontal, 478, 700, 490, 2);
    addLine("Line37", Qt::Vertical, 334, 700, 144, 2);
    addLine("Line38", Qt::Vertical, 334, 1190, 144, 2);
}

void MainWindow::buildButtons() {
    struct Layout {
        int n;
        const char* caption;
        int left, top, width;
    };
    const int w = 114;
    const Layout layout[] = {
        {5, "解题教学", 706, 494, w},     {19, "简单速解", 826, 494, w},   {8, "技巧分解", 946, 494, w},
        {9, "回看过程", 1066, 494, w},    {6, "人工解题", 706, 536, w},    {20, "查询题解", 826, 536, w},
        {16, "残局保存", 946, 536, w},    {10, "打开修改", 1066, 536, w},  {11, "选择数独题", 752, 578, 104},
        {12, "上 一  题", 860, 578, 104}, {13, "下 一  题", 968, 578, 104}, {14, "删除数独题", 1076, 578, 104},
        {1, "保  存", 706, 620, w},       {3, "重新输入", 826, 620, w},    {7, "重新开始", 946, 620, w},
        {17, "解题排序", 1066, 620, w},   {18, "排序(2)", 706, 662, w},    {2, "备注说明", 826, 662, w},
        {4, "退　出", 946, 662, w},
    };
    for (const Layout& s : layout) {
        auto* b = new QPushButton(s.caption, this);
        b->setObjectName(geo::buttonName(s.n));
        b->setGeometry(s.left, s.top, s.width, 36);
        // A keyboard cell being edited thus loses the focus first, and keyboardFocusLost writes
        // its digit before the button's command runs.
        b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus before it acts
        buttons_[s.n] = b;
    }
    addLabel("Label5", "选题", QRect(708, 586, 40, 20));

    // Ties a button to its command and wraps the command in handle, so that no exception leaves a
    // click and the buttons are checked after it. The function is copied into the connection,
    // because the local one is gone when the click comes.
    auto on = [this](int n, auto fn) { connect(buttons_[n], &QPushButton::clicked, this, [this, fn] { handle(fn); }); };
    on(3, [this] { clearInput(); });
    on(4, [this] { exitApplication(); });
    on(5, [this] { teachingStep(); });
    on(7, [this] { restart(); });
    on(8, [this] { breakdown(); });
    on(9, [this] { stepBack(); });
    on(12, [this] { previousPuzzle(); });
    on(13, [this] { nextPuzzle(); });
    on(19, [this] { quickSolve(); });
    on(1, [this] { savePuzzle(); });
    on(2, [this] { showNotes(); });
    on(6, [this] { manualSolving(); });
    on(10, [this] { toggleModification(); });
    on(11, [this] { choosePuzzle(); });
    on(14, [this] { askDelete(); });
    on(16, [this] { askEndgame(); });
    on(17, [this] { browseTechniqueTable(); });
    on(18, [this] { switchOrder(); });
    on(20, [this] { showSolution(); });
}

void MainWindow::buildForms() {
    // Names such as Label2 and Command1 occur in several forms and partly in the main window too,
    // so a lookup has to put the form in front, as in Form2.Label2.
    form2_ = new PopupForm("Form2", this, 312, 122, true);
    auto* line1 = addLabel("Label1", QString(), QRect(12, 14, 288, 26), form2_);
    auto* line2 = addLabel("Label2", QString::fromUtf8("\u3000"), QRect(12, 44, 288, 26), form2_);
    for (BoardLabel* l : {line1, line2}) l->setForeground(toQColor(colour::messageInfo));
    auto* close = new QPushButton("关  闭", form2_);
    close->setObjectName("Command1");
    close->setGeometry(116, 80, 80, 30);
    connect(close, &QPushButton::clicked, this, [this] { handle([this] { closeMessage(); }); });

    form3_ = new PopupForm("Form3", this, 312, 122, true);
    addLabel("Label2", QString::fromUtf8("\u3000"), QRect(12, 20, 288, 44), form3_)
        ->setForeground(toQColor(colour::messageInfo));
    auto* del = new QPushButton("删  除", form3_);
    del->setObjectName("Command1");
    del->setGeometry(50, 80, 90, 30);
    auto* quit3 = new QPushButton("退  出", form3_);
    quit3->setObjectName("Command2");
    quit3->setGeometry(172, 80, 90, 30);
    connect(del, &QPushButton::clicked, this, [this] { handle([this] { confirmDelete(); }); });
    connect(quit3, &QPushButton::clicked, this, [this] { handle([this] { cancelDelete(); }); });

    form4_ = new PopupForm("Form4", this, 312, 134, true);
    addLabel("Label2", QString(), QRect(12, 20, 288, 48), form4_)->setForeground(toQColor(colour::messageInfo));
    auto* save = new QPushButton("保  存", form4_);
    save->setObjectName("Command1");
    save->setGeometry(50, 90, 90, 30);
    auto* quit4 = new QPushButton("退  出", form4_);
    quit4->setObjectName("Command2");
    quit4->setGeometry(172, 90, 90, 30);
    connect(save, &QPushButton::clicked, this, [this] { handle([this] { confirmEndgame(); }); });
    connect(quit4, &QPushButton::clicked, this, [this] { handle([this] { cancelEndgame(); }); });

    form5_ = new PopupForm("Form5", this, 560, 440, false);
    auto* notes = new QTextBrowser(form5_);
    notes->setObjectName("Olecontrol1");
    notes->setGeometry(10, 10, 540, 380);
    notes->setOpenExternalLinks(true);
    auto* quit5 = new QPushButton("退  出", form5_);
    quit5->setObjectName("Command2");
    quit5->setGeometry(235, 400, 90, 30);
    connect(quit5, &QPushButton::clicked, this, [this] { handle([this] { hideNotes(); }); });
    // A click on the bare ground of the notes closes them just as the button does.
    form5_->onClick = [this] { handle([this] { hideNotes(); }); };
}

// ---- lookup ----

Board& MainWindow::board() { return *board_; }

// Gathers what the solving functions work on. It is made afresh for each command and handed over
// by the handler.
DriverEnv MainWindow::driverEnv() {
    return DriverEnv{session_.engine(), session_.db(), session_.history(), *board_};
}

QWidget* MainWindow::control(const QString& name) const { return board_->find(name); }

// Only 2 to 5 are forms, and any other number gives null. The loops in exitApplication and
// paintNow use the result unchecked and so must stay inside that range.
QWidget* MainWindow::form(int n) const {
    switch (n) {
    case 2: return form2_;
    case 3: return form3_;
    case 4: return form4_;
    case 5: return form5_;
    default: return nullptr;
    }
}

void MainWindow::showForm(QWidget* form, bool on) {
    if (form == this) {
        setVisible(on);
        return;
    }
    // The cast is not checked: apart from the main window, only a PopupForm may be passed in.
    auto* popup = static_cast<PopupForm*>(form);
    if (on)
        popup->showCentred();
    else
        popup->hide();
}

BoardLabel* MainWindow::label(const QString& name) const { return dynamic_cast<BoardLabel*>(control(name)); }

// Gives null when the name is unknown or belongs to another kind of widget. The frame functions
// use the result directly, so their names must match those given in buildBoard.
BoardLine* MainWindow::line(const QString& name) const { return dynamic_cast<BoardLine*>(control(name)); }

// ---- mouse-input mode ----

void MainWindow::setMouseInputMode(bool on) {
    mouseMode_ = on;
    for (const char* name : {"Line76", "Line77", "Line78", "Line79", "Line2", "Line3", "Line4", "Line6"})
        line(name)->setSolid(on);
    // Switching the mode off also drops the target, so typed keys are refused as well as clicks.
    // Switching it on leaves the target alone; the caller has to set one.
    if (!on) target_ = InputTarget{};
}

// Sets mode and target together. With the mode alone the frames would follow the mouse, but a
// click would place nothing.
void MainWindow::switchMouseInputOn(InputTarget target) {
    setMouseInputMode(true);
    target_ = target;
}

// The cell frame spans 312 to 384 both ways, 72 pixels, and the candidate frame 336 to 360, the
// middle third of it.
void MainWindow::parkFrames() {
    line("Line76")->place(312, 312);
    line("Line77")->place(384, 312);
    line("Line78")->place(312, 312);
    line("Line79")->place(312, 384);
    line("Line2")->place(336, 336);
    line("Line3")->place(360, 336);
    line("Line4")->place(336, 336);
    line("Line6")->place(336, 360);
}

void MainWindow::placeCellFrame(int r, int c) {
    const int top = geo::cellTop(r), left = geo::cellLeft(c);
    // Top, bottom, left and right edge. The bottom and right lines start one cell size further on,
    // so the four meet at the corners.
    line("Line76")->place(top, left);
    line("Line77")->place(top + geo::kCell, left);
    line("Line78")->place(top, left);
    line("Line79")->place(top, left + geo::kCell);
}

void MainWindow::placeCandidateFrame(int r, int c, int d) {
    // The frame has its own position functions, separate from those that place the candidate
    // labels in buildBoard.
    const int top = geo::candidateFrameTop(r, d), left = geo::candidateFrameLeft(c, d);
    line("Line2")->place(top, left);
    line("Line3")->place(top + geo::kCandidate, left);
    line("Line4")->place(top, left);
    line("Line6")->place(top, left + geo::kCandidate);
}

// Reads the 81 fields that input goes to, or nothing when there is no target. The grid is returned
// by value, so changing it does not change the database.
std::optional<Grid> MainWindow::targetFields() const {
    Database& db = session_.db();
    switch (target_.kind) {
    case InputTarget::Kind::None: return std::nullopt;
    case InputTarget::Kind::InputTable: return db.input();
    case InputTarget::Kind::Bank: {
        auto current = db.currentPuzzle();
        // The target remembers the key of its record. If another record has become current
        // meanwhile, there is no target any more, so a digit cannot end up in the wrong puzzle.
        if (!current || current->key != target_.bankKey) return std::nullopt;
        return current->xy;
    }
    }
    return std::nullopt;
}

// Writes one digit to the target, with 0 for empty, and returns false when nothing was written.
// The test on the bank record is the same as in targetFields. Callers must change the board only
// after true; a database error leaves as an exception and is shown by handle.
bool MainWindow::writeTarget(int id, int value) {
    Database& db = session_.db();
    switch (target_.kind) {
    case InputTarget::Kind::None: return false;
    case InputTarget::Kind::InputTable: db.setInput(id, value); return true;
    case InputTarget::Kind::Bank: {
        auto current = db.currentPuzzle();
        if (!current || current->key != target_.bankKey) return false;
        return db.setCurrentGiven(id, value);
    }
    }
    return false;
}

// ---- board events ----

void MainWindow::cellLabelMoved(int r, int c) {
    // With the mode off the frames are transparent, and they also stay where they are.
    if (!mouseMode_) return;
    placeCellFrame(r, c);
}

void MainWindow::candidateMoved(int r, int c, int d) {
    if (!mouseMode_) return;
    // The candidate label lies on top of its cell label, which therefore gets no mouse move of its
    // own here. So the cell frame has to be placed as well.
    placeCellFrame(r, c);
    placeCandidateFrame(r, c, d);
}

void MainWindow::candidateClicked(int r, int c, int d) {
    // Places the digit in the target first and only then on the board, in the keyboard cell and
    // among the candidates. If the write fails or throws, the picture stays as it was.
    handle([&] {
        if (!mouseMode_) return;
        const int id = geo::cellId(r, c);
        // Without a target the click places nothing, not even on the board.
        if (!writeTarget(id, d)) return;
        board_->setCaption(::cellLabel(id), std::to_string(d));
        KeyboardCell* key = keyboard_[id];
        if (key->hasFocus()) {
            // The focused cell stays bound to the target, so what is typed next counts.
            key->bindTo(targetSource());
            key->showValue(d);
        } else {
            // The cell now shows a digit bound to no field, and refreshKeyboardCells repeats it.
            // When the cell next gets the focus, keyboardFocusGained binds it to the target again.
            key->showFixed(d);
        }
        hideCandidatesOf(id);
        // Only this digit disappears from the row, column and box; their other candidates are not
        // touched.
        hidePeers(r, c, d);
    });
}

void MainWindow::hideCandidatesOf(int id) {
    for (int d = 1; d <= 9; ++d) board_->setVisible(::candidateLabel(id, d), false);
}

void MainWindow::hidePeers(int r, int c, int d) {
    // The box shares cells with the row and the column. Hiding a label a second time changes
    // nothing, so the overlap needs no check.
    for (int x : geo::rowCells(r)) board_->setVisible(::candidateLabel(x, d), false);
    for (int x : geo::columnCells(c)) board_->setVisible(::candidateLabel(x, d), false);
    for (int x : geo::boxCells(r, c)) board_->setVisible(::candidateLabel(x, d), false);
}

// An empty cell shows the digits that no cell of its row, column or box holds; a filled
// cell shows none.
void MainWindow::showCandidatesFromFields(int id, const Grid& fields) {
    // Works from the digits in the fields alone. If the row holds 1 and 2, the column 5 and the
    // box 9, an empty cell shows 3, 4, 6, 7 and 8. Digits hidden earlier for some other reason
    // come back, so this should run only after a field has changed.
    const int r = id / 10, c = id % 10;
    const bool filled = fields[recordOf(id)] != 0;
    // Index 0 is marked by empty cells and never read, which spares a test in the loop.
    std::array<bool, 10> held{};
    if (!filled) {
        for (const auto& unit : {geo::rowCells(r), geo::columnCells(c), geo::boxCells(r, c)})
            for (int x : unit) held[fields[recordOf(x)]] = true;
    }
    for (int d = 1; d <= 9; ++d) board_->setVisible(::candidateLabel(id, d), !filled && !held[d]);
}

// ---- keyboard cells ----

KeyboardCell::Source MainWindow::targetSource() const {
    // Having no target also gives InputTable, so callers make sure first that there is one.
    return target_.kind == InputTarget::Kind::Bank ? KeyboardCell::Source::Bank : KeyboardCell::Source::InputTable;
}

// A key counts only if the cell shows the very table the target writes to. A cell with a fixed
// digit never matches, and a bank cell also needs its record to be current still.
bool MainWindow::keyboardEditable(const KeyboardCell& cell) const {
    switch (target_.kind) {
    case InputTarget::Kind::None: return false;
    case InputTarget::Kind::InputTable: return cell.source() == KeyboardCell::Source::InputTable;
    case InputTarget::Kind::Bank: return cell.source() == KeyboardCell::Source::Bank && targetFields().has_value();
    }
    return false;
}

// Binds the cell to the target and loads the field anew, which replaces a fixed digit left by a
// click.
void MainWindow::keyboardFocusGained(KeyboardCell& cell) {
    handle([&] {
        const auto fields = targetFields();
        if (!fields) return;  // no target: the cell stays as it is and takes no edit
        cell.bindTo(targetSource());
        const int value = (*fields)[recordOf(cell.id())];
        cell.showValue(value);
        // Remembers the digit at entry; keyboardFocusLost compares with it to see whether the
        // visit changed anything.
        session_.vars().av5 = value;
    });
}

// Takes over what was typed when the cell is left: first the field, then the big digit and its
// shade, and last the candidates. A cell that does not belong to the target is left without any
// effect.
void MainWindow::keyboardFocusLost(KeyboardCell& cell) {
    handle([&] {
        if (!keyboardEditable(cell)) return;
        auto fields = targetFields();
        if (!fields) return;
        const int id = cell.id(), r = cell.row(), c = cell.column();
        const int v = cell.value();
        // The edit reaches the field before anything else happens.
        if ((*fields)[recordOf(id)] != v) {
            if (!writeTarget(id, v)) return;
            (*fields)[recordOf(id)] = v;
        }
        // This is the digit at entry, not the one in the field. With the focus in an empty cell, a
        // click on candidate 7 has already written the field, so nothing is written again here;
        // yet 7 differs from 0, and the candidates are still rebuilt below.
        const int before = session_.vars().av5.value_or(0);
        const std::string label = ::cellLabel(id);
        board_->setOpaque(label, true);
        if (v == 0) {
            board_->setBackground(label, colour::white);
            board_->setCaption(label, " ");
        } else {
            board_->setCaption(label, std::to_string(v));
            hideCandidatesOf(id);
            hidePeers(r, c, v);
            // Whether a modification is open is read from the caption of button 10. The text must
            // stay equal to the closed caption in the button table.
            const bool modifying = buttons_[10]->text() != "打开修改";
            board_->setBackground(label, modifying ? colour::givenShade : colour::white);
        }
        // Passing through a cell without a change must not rebuild candidates, since the rebuild
        // looks at the fields only and would bring back digits hidden by other steps. After a
        // change the peers are rebuilt too: a digit replaced or cleared may be possible there
        // again.
        if (v != before) {
            showCandidatesFromFields(id, *fields);
            for (int peer : peersOf(id)) showCandidatesFromFields(peer, *fields);
        }
    });
}

void MainWindow::keyboardCellFilled(KeyboardCell& cell) {
    // Moving the focus also makes the old cell write its digit, through keyboardFocusLost. After
    // cell 99 it goes back to 11.
    keyboard_[nextKeyboardCell(cell.id())]->setFocus(Qt::TabFocusReason);
}

void MainWindow::bindKeyboardCellsToBank() {
    for (int k = 0; k < 81; ++k) keyboard_[idOfRecord(k)]->bindTo(KeyboardCell::Source::Bank);
    refreshKeyboardCells();
}

// Makes the cells read-only as well as disabled. disableKeyboardCells leaves the read-only state
// alone, and makeKeyboardCellsEditable undoes both.
void MainWindow::lockKeyboardCells() {
    for (int k = 0; k < 81; ++k) {
        keyboard_[idOfRecord(k)]->setReadOnly(true);
        keyboard_[idOfRecord(k)]->setEnabled(false);
    }
}

void MainWindow::disableKeyboardCells() {
    for (int k = 0; k < 81; ++k) keyboard_[idOfRecord(k)]->setEnabled(false);
}

void MainWindow::makeKeyboardCellsEditable() {
    for (int k = 0; k < 81; ++k) {
        keyboard_[idOfRecord(k)]->setReadOnly(false);
        keyboard_[idOfRecord(k)]->setEnabled(true);
    }
}

// Shows each cell's source again: the input table, the current record or its fixed digit. handle
// calls it after each command, so handlers need not update the keyboard cells themselves.
void MainWindow::refreshKeyboardCells() {
    const Grid input = session_.db().input();
    const auto current = session_.db().currentPuzzle();
    for (int k = 0; k < 81; ++k) {
        KeyboardCell* cell = keyboard_[idOfRecord(k)];
        if (cell->hasFocus()) continue;  // its edit is not written yet
        switch (cell->source()) {
        case KeyboardCell::Source::InputTable: cell->showValue(input[k]); break;
        // Without a current record the bank cells show as empty.
        case KeyboardCell::Source::Bank: cell->showValue(current ? current->xy[k] : 0); break;
        case KeyboardCell::Source::Fixed: cell->showValue(cell->fixedValue()); break;
        }
    }
}

// ---- buttons ----

void MainWindow::applyButtonRow(ButtonEvent event) {
    const ButtonRow& row = buttonRow(event);
    for (int n : row.enable) buttons_[n]->setEnabled(true);
    for (int n : row.disable) buttons_[n]->setEnabled(false);
    for (const ButtonCaption& c : row.captions) buttons_[c.button]->setText(QString::fromUtf8(c.caption));
    // Done last and apart from the lists, because button 20 depends on the record that is current
    // after the command.
    if (row.solutionFollowsRecord) load::setSolutionButton(*this, load::currentRecord(*this));
}

// Only switches buttons off, never on. It runs after each command and so has the last word over
// the button rows: no current puzzle shuts the whole list, and a record whose 解 is not 1 shuts
// button 20.
void MainWindow::guardButtons() {
    const auto current = session_.db().currentPuzzle();
    if (!current) {
        for (int n : buttonsNeedingCurrentPuzzle()) buttons_[n]->setEnabled(false);
    } else if (current->解 != 1) {
        buttons_[20]->setEnabled(false);
    }
}

void MainWindow::setOrderCaptionsFromMarker() {
    // The first row serves as the order marker, and its 程序名 decides the captions of buttons 18 and
    // 17. An empty table or a value without captions leaves both as they are.
    const auto& rows = session_.db().techniqueRows();
    if (rows.empty()) return;
    if (auto captions = orderButtonCaptions(rows.front().程序名)) {
        buttons_[18]->setText(QString::fromStdString(captions->first));
        buttons_[17]->setText(QString::fromStdString(captions->second));
    }
}

void MainWindow::reportOpenNotice() {
    if (const auto& notice = session_.db().openNotice())
        showMessage(*board_, notice->line1, notice->line2, colour::messageError);
}

// Runs a command and turns an exception into a message, so none reaches Qt's event loop. The
// buttons and keyboard cells are brought up to date afterwards in any case, because a failed
// command may have stopped halfway through its changes to the display. That second part has its
// own catch, as it reads the database too.
void MainWindow::handle(const std::function<void()>& fn) {
    auto report = [this](const std::exception& e) {
        showMessage(*board_, "操作未完成，数据未改动：", e.what(), colour::messageError);
    };
    try {
        fn();
    } catch (const std::exception& e) {
        report(e);
    }
    try {
        guardButtons();
        refreshKeyboardCells();
    } catch (const std::exception& e) {
        // The current puzzle cannot be read: nothing may work on it.
        for (int n : buttonsNeedingCurrentPuzzle()) buttons_[n]->setEnabled(false);
        report(e);
    }
}

// ---- handlers ----

void MainWindow::clearInput() {
    // Empties the input table and its use marks first, and then resets the board to match: blank
    // digits, all candidates visible, the puzzle information gone. If the database refuses, the
    // exception leaves before any cell has been redrawn.
    Database& db = session_.db();
    load::hideMessageBox(*this);
    db.blankInput();
    db.blankUseMarks();
    switchMouseInputOn(inputTableTarget());
    parkFrames();
    CellTable& table = session_.engine().表13;
    for (int p = 0; p < 81; ++p) {
        // recordAt turns a position into an index of rec, and a0 of that record is used as the
        // cell id. p itself is neither of the two.
        const int id = table.rec[table.recordAt(p)].a0;
        const std::string label = ::cellLabel(id);
        board_->setCaption(label, " ");
        board_->setForeground(label, colour::black);
        board_->setBackground(label, colour::white);
        KeyboardCell* key = keyboard_[id];
        // Shows an empty cell bound to nothing for now; the first focus binds it to the input
        // table.
        key->showFixed(0);
        key->setReadOnly(false);
        key->setEnabled(true);
    }
    for (int p = 0; p < 81; ++p) {
        const int id = table.rec[table.recordAt(p)].a0;
        for (int d = 1; d <= 9; ++d) {
            const std::string name = ::candidateLabel(id, d);
            board_->setVisible(name, true);
            board_->setCaption(name, std::to_string(d));
            board_->setForeground(name, colour::liveCandidate);
            board_->setBackground(name, colour::white);
        }
    }
    for (const char* info : {"Label9", "Label10", "Label20", "Label30", "Label40", "Label50", "Label60", "Label70"})
        board_->setCaption(info, "");
    applyButtonRow(ButtonEvent::ClearInput);
    target_ = inputTableTarget();
}

void MainWindow::restart() { load::loadRestarted(*this); }

void MainWindow::previousPuzzle() {
    load::hideMessageBox(*this);
    // The database moves first, because loadStepped is not told which record to load.
    session_.db().movePrevious();
    load::loadStepped(*this);
}

void MainWindow::nextPuzzle() {
    load::hideMessageBox(*this);
    session_.db().moveNext();
    load::loadStepped(*this);
}

void MainWindow::teachingStep() {
    load::hideMessageBox(*this);
    // The member hides the solving function of the same name, so the call below needs the leading
    // colons. The same holds for stepBack and quickSolve.
    DriverEnv env = driverEnv();
    ::teachingStep(env);
}

void MainWindow::breakdown() {
    load::hideMessageBox(*this);
    DriverEnv env = driverEnv();
    breakdownClick(env);
}

void MainWindow::stepBack() {
    DriverEnv env = driverEnv();
    ::stepBack(env);
}

void MainWindow::quickSolve() {
    DriverEnv env = driverEnv();
    ::quickSolve(env);
}

void MainWindow::closeMessage() {
    // The text is blanked before the form is hidden, so the old line is not there when the form
    // next opens.
    board_->setCaption("Form2.Label2", "");
    board_->setVisible("Form2", false);
}

// The first tick comes after 3 seconds and shortens the interval to 50 ms. Each tick then takes 30
// by 20 pixels off, which keeps the 3 to 2 shape. From 660 by 440, the 18th tick reaches 120 by
// 80, below the limit of 100, and hides the image.
void MainWindow::splashTick() {
    if (image1_->height() > 80) {
        timer1_->setInterval(50);
        image1_->resize(image1_->width() - 30, image1_->height() - 20);
    }
    if (image1_->height() < 100) image1_->hide();
}

void MainWindow::exitApplication() {
    // The exit button and closeEvent both lead here, and quitting can bring on another close. The
    // flag makes the shutdown run only once.
    if (exited_) return;
    exited_ = true;
    // A keyboard cell writes its edit when it loses the focus: that comes before the blank.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // The failure is kept until the windows are hidden and reported then. It does not stop the
    // exit: onExit is called in either case.
    std::string failure;
    try {
        session_.shutDown();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    for (int n = 2; n <= 5; ++n) form(n)->hide();
    hide();
    // The input table is blanked at the next start as well, so nothing is lost.
    if (!failure.empty() && onExitFailure)
        onExitFailure("退出时没能清空输入表 表1（" + std::filesystem::path(session_.db().path()).filename().string() +
                      "：" + failure + "）。\n程序照样退出，下次启动时会再清空它；如果磁盘已满，请先腾出空间。");
    if (onExit) onExit();
}

// Draws the window and its open forms at once, for use while a command is still running. User
// input is held back during the event pass, so that no click or key can start a second command
// inside the first.
void MainWindow::paintNow() {
    for (int n = 2; n <= 5; ++n)
        if (form(n)->isVisible()) form(n)->repaint();
    if (isVisible()) repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- window events ----

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close from the window manager is the exit command.
    exitApplication();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    // The window has a fixed size, so its final position can be worked out before it appears.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

// The window has no title bar: it is moved by dragging its background.
void MainWindow::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton;
    // Keeps the distance from the window's corner to the pointer. Pressing at (130, 90) with the
    // window at (100, 50) gives (30, 40); moving the pointer to (200, 100) then puts the window at
    // (170, 60).
    dragFrom_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Also asks whether the left button is still down, so a move after its release no longer drags
    // the window even if the flag is still set.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragFrom_);
}
