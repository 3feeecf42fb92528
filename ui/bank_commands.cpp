// The puzzle-bank commands of the main window: save a typed puzzle, choose, delete after
// a question, and save the board as an endgame after a question. Previous, next and
// restart are the plain loads.
#include "app/session.h"
#include "core/board.h"
#include "ui/browse_dialogs.h"
#include "ui/main_window.h"
#include "ui/puzzle_load.h"
#include "ui/qt_board.h"

void MainWindow::savePuzzle() {
    Database& db = session_.db();
    const Grid givens = db.input();
    int count = 0;
    for (int v : givens) count += v > 0;
    if (count == 0) {
        showMessage(*board_, "   您还没有输入呢，就不必保存了吧。", "", colour::messageInfo);
        return;
    }
    if (count < 17) {
        showMessage(*board_, "   标准数独结论，提示数不得少于17个,", "对不起，不能保存。", colour::messageInfo);
        return;
    }
    const int number = db.saveTypedPuzzle(givens);
    load::loadTypedSave(*this);
    db.blankInput();
    std::string line1 = "    数独题已保存，编号";
    line1 += std::to_string(number);
    line1 += "，";
    showMessage(*board_, line1, "点击[解题教学]可逐步解题。", colour::messageError);
}

void MainWindow::choosePuzzle() {
    Database& db = session_.db();
    load::hideMessageBox(*this);
    session_.vars().resetForNewSolve();
    // The mark stays on the old puzzle while the browse is open, so a browse closed
    // without moving (or a crash meanwhile) keeps it.
    const auto current = db.currentPuzzle();
    const auto chosen = browseBank(this, db, current ? std::optional<long long>(current->key) : std::nullopt);
    const bool gone = chosen && !db.setCurrent(*chosen);
    load::loadChosen(*this);
    if (gone) showMessage(*board_, "所选的数独题已不在题库中，", "当前题没有改变；请重新选择。", colour::messageError);
}

void MainWindow::askDelete() {
    const auto current = session_.db().currentPuzzle();
    if (!current) return;
    deleteKey_ = current->key;
    // The number right-aligned in three characters; longer numbers show every digit.
    const QString question = QStringLiteral("是否确定删除编号为%1的数独题。").arg(current->编号, 3);
    board_->setCaption("Form3.Label2", question.toStdString());
    board_->setForeground("Form3.Label2", colour::messageInfo);
    showForm(form3_, true);
}

void MainWindow::confirmDelete() {
    const auto key = deleteKey_;
    deleteKey_.reset();
    showForm(form3_, false);
    // The record before the deleted one (or the new first) becomes current.
    if (key && session_.db().deletePuzzleMovingMark(*key))
        load::loadAfterDelete(*this);
    else
        showMessage(*board_, "要删除的数独题已不在题库中，", "没有删除任何题目。", colour::messageError);
}

void MainWindow::cancelDelete() {
    deleteKey_.reset();
    showForm(form3_, false);
}

void MainWindow::askEndgame() {
    board_->setCaption("Form4.Label2", "是否确定保存这题残局。");
    board_->setForeground("Form4.Label2", colour::messageInfo);
    showForm(form4_, true);
    applyButtonRow(ButtonEvent::EndgameSave);
}

void MainWindow::confirmEndgame() {
    // The position on the board, givens and placed digits alike.
    Grid position{};
    for (const Cell& cell : session_.engine().表13.rec) position[recordOf(cell.a0)] = cell.c0;
    showForm(form4_, false);
    // The store checks for a current puzzle in the same transaction as the save.
    if (session_.db().saveEndgame(position))
        load::loadEndgame(*this);
    else
        showMessage(*board_, "题库中已没有当前数独题，残局未保存。", "请先选择或保存一道题。", colour::messageError);
}

void MainWindow::cancelEndgame() { showForm(form4_, false); }
