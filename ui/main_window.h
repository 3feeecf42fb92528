#pragma once
// The main window Form1 with the board, the keyboard grid, the puzzle information, the
// step panel and the command buttons, and the four windows over it: the message box
// Form2, the delete dialog Form3, the endgame dialog Form4 and the notes viewer Form5.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/step_driver.h"
#include "data/records.h"
#include "ui/board_widgets.h"
#include "ui/button_states.h"

class QPushButton;
class QTimer;
class QtBoard;
class Session;
class SplashImage;

// Sets the application font to one that has the Chinese captions.
void useChineseFont();

// Where keyboard and mouse input goes: chosen by the command that switches mouse input on
// and held until the mode goes off.
struct InputTarget {
    enum class Kind { None, InputTable, Bank };
    Kind kind = Kind::None;
    long long bankKey = 0;  // the bank record opened for modification
    bool operator==(const InputTarget&) const = default;
};

// A frameless window kept on top of the main window, shown without taking the focus.
class PopupForm : public QWidget {
public:
    PopupForm(const QString& name, QWidget* owner, int width, int height, bool framed);
    void showCentred();
    // Called on a click on the window itself (not on one of its controls).
    std::function<void()> onClick;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class MainWindow : public QWidget, private BoardInput {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    Board& board();
    QtBoard& qtBoard() { return *board_; }
    DriverEnv driverEnv();

    // Control lookup by name, per window (see QtBoard).
    QWidget* control(const QString& name) const;
    QWidget* form(int n) const;  // 2..5
    void showForm(QWidget* form, bool on);
    CellLabel* cellLabel(int id) const { return cells_[id]; }
    CandidateLabel* candidateLabel(int id, int d) const { return candidates_[10 * id + d]; }
    KeyboardCell* keyboardCell(int id) const { return keyboard_[id]; }
    BoardLabel* label(const QString& name) const;
    BoardLine* line(const QString& name) const;
    QPushButton* button(int n) const { return buttons_[n]; }
    SplashImage* splash() const { return image1_; }
    QTimer* splashTimer() const { return timer1_; }

    // ---- mouse-input mode and the input target ----
    bool mouseInputMode() const { return mouseMode_; }
    // Off also drops the input target.
    void setMouseInputMode(bool on);
    void switchMouseInputOn(InputTarget target);
    void parkFrames();
    void placeCellFrame(int r, int c);
    void placeCandidateFrame(int r, int c, int d);
    const InputTarget& inputTarget() const { return target_; }
    InputTarget inputTableTarget() const { return {InputTarget::Kind::InputTable, 0}; }
    // The input fields of the target, or nothing when there is no valid target.
    std::optional<Grid> targetFields() const;

    // ---- keyboard cells ----
    void bindKeyboardCellsToBank();
    void lockKeyboardCells();
    void disableKeyboardCells();
    void makeKeyboardCellsEditable();
    // Bound keyboard cells show their fields as they are now.
    void refreshKeyboardCells();

    // ---- board helpers ----
    // Hides candidate d in every cell of the row, column and box of (r, c).
    void hidePeers(int r, int c, int d);
    void hideCandidatesOf(int id);

    // ---- buttons ----
    void applyButtonRow(ButtonEvent event);
    // Runs after every handler: the commands that need a current puzzle go without one,
    // and "查询题解" goes when the current puzzle has no stored solution.
    void guardButtons();
    void setOrderCaptionsFromMarker();

    // ---- handlers ----
    void clearInput();  // "重新输入"
    void restart();     // "重新开始"
    void previousPuzzle();
    void nextPuzzle();
    void teachingStep();
    void breakdown();
    void stepBack();
    void quickSolve();
    void closeMessage();  // "关  闭" of the message box
    void splashTick();
    void exitApplication();

    // Puzzle bank.
    void savePuzzle();       // "保  存": the typed puzzle becomes a bank puzzle
    void choosePuzzle();     // "选择数独题"
    void askDelete();        // "删除数独题": the question names the current puzzle
    void confirmDelete();    // the delete dialog's "删  除": removes the puzzle named
    void cancelDelete();     // the delete dialog's "退  出"
    void askEndgame();       // "残局保存"
    void confirmEndgame();   // the endgame dialog's "保  存"
    void cancelEndgame();    // the endgame dialog's "退  出"
    // Board.
    void toggleModification();  // "打开修改" / "关闭修改"
    void showSolution();        // "查询题解"
    void manualSolving();       // "人工解题"
    void showNotes();           // "备注说明"
    void hideNotes();
    // Technique order.
    void browseTechniqueTable();  // Command17
    void switchOrder();           // Command18
    // Rows of the technique table that the walk skips for wrong arguments, in the message
    // box; nothing when there are none.
    void reportTechniqueProblems();
    // What the opening of the database rebuilt, in the message box; nothing otherwise.
    void reportOpenNotice();

    // Paints every pending change now.
    void paintNow();

    // Called to end the application after the exit routine (the default quits the
    // event loop).
    std::function<void()> onExit;
    // Called once when the exit routine could not blank the input table (the default
    // shows a message box); the application ends all the same.
    std::function<void(const std::string&)> onExitFailure;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // BoardInput
    void cellLabelMoved(int r, int c) override;
    void candidateMoved(int r, int c, int d) override;
    void candidateClicked(int r, int c, int d) override;
    void keyboardFocusGained(KeyboardCell& cell) override;
    void keyboardFocusLost(KeyboardCell& cell) override;
    bool keyboardEditable(const KeyboardCell& cell) const override;
    void keyboardCellFilled(KeyboardCell& cell) override;

    bool writeTarget(int id, int value);
    // What a keyboard cell bound to the present target shows.
    KeyboardCell::Source targetSource() const;
    void showCandidatesFromFields(int id, const Grid& fields);
    // Runs a handler, reports a storage failure, then guards the buttons.
    void handle(const std::function<void()>& fn);

    void openModification();
    void closeModification();

    void buildBoard();
    void buildKeyboardGrid();
    void buildPanels();
    void buildButtons();
    void buildForms();
    BoardLabel* addLabel(const QString& name, const QString& caption, const QRect& geometry, QWidget* parent = nullptr);
    BoardLine* addLine(const QString& name, Qt::Orientation o, int top, int left, int length, int width,
                       QWidget* parent = nullptr, const QColor& colour = Qt::black);

    Session& session_;
    std::unique_ptr<QtBoard> board_;
    std::array<CellLabel*, 100> cells_{};
    std::array<CandidateLabel*, 1000> candidates_{};
    std::array<KeyboardCell*, 100> keyboard_{};
    std::array<QPushButton*, 21> buttons_{};
    PopupForm* form2_ = nullptr;
    PopupForm* form3_ = nullptr;
    PopupForm* form4_ = nullptr;
    PopupForm* form5_ = nullptr;
    SplashImage* image1_ = nullptr;
    QTimer* timer1_ = nullptr;
    bool mouseMode_ = true;
    InputTarget target_;
    bool exited_ = false;
    // The puzzle the delete question names (it may stop being current while it is asked).
    std::optional<long long> deleteKey_;
    QPoint dragFrom_;
    bool dragging_ = false;
};

// The splash picture: stretched to its size; a click hides it.
class SplashImage : public QWidget {
public:
    SplashImage(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
};
