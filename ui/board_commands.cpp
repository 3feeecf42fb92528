// Commands that act on the board and the current puzzle without moving to another one:
// modification of the current bank record, the stored solution, manual solving and the
// notes viewer.
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

#include "app/session.h"
#include "core/board.h"
#include "core/driver_common.h"
#include "core/placement.h"
#include "core/step_display.h"
#include "ui/main_window.h"
#include "ui/puzzle_load.h"
#include "ui/qt_board.h"

void MainWindow::toggleModification() {
    if (buttons_[10]->text() == QStringLiteral("打开修改"))
        openModification();
    else
        closeModification();
}

void MainWindow::openModification() {
    Database& db = session_.db();
    const auto current = db.currentPuzzle();
    if (!current) return;  // nothing to modify
    db.clearSolution();
    // The questions of the two dialogs would act on the record being modified.
    showForm(form3_, false);
    showForm(form4_, false);
    deleteKey_.reset();
    // Input goes into this record, and only while it stays current.
    switchMouseInputOn({InputTarget::Kind::Bank, current->key});
    makeKeyboardCellsEditable();
    applyButtonRow(ButtonEvent::ModifyOpen);
}

void MainWindow::closeModification() {
    setMouseInputMode(false);
    // The edited givens, without the givens mark and without propagation.
    load::buildCellTable(*this, load::currentRecord(*this));
    for (const Cell& cell : session_.engine().表13.rec) {
        const std::string label = ::cellLabel(cell.a0);
        if (cell.c0 > 0) {
            board_->setCaption(label, std::to_string(cell.c0));
            board_->setBackground(label, colour::givenShade);
            board_->setForeground(label, colour::black);
        } else {
            board_->setCaption(label, " ");
            board_->setBackground(label, colour::white);
        }
    }
    lockKeyboardCells();
    applyButtonRow(ButtonEvent::ModifyClose);
}

void MainWindow::showSolution() {
    SharedVars& vars = session_.vars();
    vars.resetForNewSolve();
    load::hideMessageBox(*this);
    const auto record = load::currentRecord(*this);
    load::showPuzzleInfo(*this, record);
    if (record) {
        for (int k = 0; k < 81; ++k) {
            if (record->x[k] <= 0) continue;
            const int id = idOfRecord(k);
            const std::string label = ::cellLabel(id);
            board_->setCaption(label, std::to_string(record->x[k]));
            board_->setForeground(label, colour::black);
            board_->setBackground(label, colour::white);
            board_->setOpaque(label, true);
            keyboard_[id]->bindTo(KeyboardCell::Source::Bank);
            hideCandidatesOf(id);
        }
        for (int k = 0; k < 81; ++k)
            if (record->xy[k] > 0) board_->setBackground(::cellLabel(idOfRecord(k)), colour::givenShade);
    }
    for (int k = 0; k < 81; ++k) hideCandidatesOf(idOfRecord(k));
    board_->setCaption("Label30", twoCharacters(vars.zc17));
    applyButtonRow(ButtonEvent::ShowSolution);
}

void MainWindow::manualSolving() {
    load::hideMessageBox(*this);
    switchMouseInputOn(inputTableTarget());
    parkFrames();
    CellTable& table = session_.engine().表13;
    for (const Cell& cell : table.rec) {
        if (cell.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d) {
            const std::string name = ::candidateLabel(cell.a0, d);
            if (cell.a[d] == 1) board_->setVisible(name, false);
            board_->setBackground(name, colour::white);
        }
    }
    // The first pending placement in table order is propagated and shown as such.
    for (Cell& cell : table.rec) {
        if (cell.c0 == 0 || cell.b[1] != 1) continue;
        程序11(table, cell);
        cell.b[1] = 3;
        hidePeers(cell.c2, cell.c3, cell.c0);
        break;
    }
    applyButtonRow(ButtonEvent::ManualSolving);
}

void MainWindow::showNotes() {
    auto* viewer = form5_->findChild<QTextBrowser*>("Olecontrol1");
    QFile file(QString::fromStdString(session_.notesPath()));
    // A missing document gives an empty viewer.
    if (file.open(QIODevice::ReadOnly))
        viewer->setHtml(QString::fromUtf8(file.readAll()));
    else
        viewer->clear();
    showForm(form5_, true);
}

void MainWindow::hideNotes() { showForm(form5_, false); }
