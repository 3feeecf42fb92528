/*
 * Turns the bank's current record into a playable board. Each load sequence reads the record once,
 * shows its details and builds the engine's cell table from it; the later steps work on that
 * table, not on the record. So buildCellTable must come before markGivens, propagateGivens and any
 * painting, or they would handle the previous puzzle's cells. The steps share state only through
 * the session and the window, and the button row is applied last in each sequence.
 */
#include "ui/puzzle_load.h"

#include "app/session.h"
#include "core/board.h"
#include "core/driver_common.h"
#include "core/placement.h"
#include "core/step_display.h"
#include "ui/main_window.h"

namespace load {

void hideMessageBox(MainWindow& w) {
    if (w.board().visible("Form2")) w.board().setVisible("Form2", false);
}

std::optional<PuzzleRecord> currentRecord(MainWindow& w) { return w.session().db().currentPuzzle(); }


// Without a record the number and the count are built from 0 and the two texts are empty, so
// nothing of the previous puzzle stays on show.
void showPuzzleInfo(MainWindow& w, const std::optional<PuzzleRecord>& record) {
    Board& b = w.board();
    b.setCaption("Label9", "编号");
    b.setCaption("Label10", std::to_string(record ? record->编号 : 0));
    b.setCaption("Label20", "完成数");
    b.setCaption("Label30", twoCharacters(record ? record->完成数 : 0));
    b.setCaption("Label40", "难度");
    b.setCaption("Label50", record ? record->难度 : "");
    b.setCaption("Label60", "最高技巧");
    b.setCaption("Label70", record ? record->技巧名称 : "");
}

void setSolutionButton(MainWindow& w, const std::optional<PuzzleRecord>& record) {
    // The record is tested first, so an empty bank turns the button off without reading 解; a value
    // other than 1 turns it off too.
    w.board().setEnabled("Command20", record && record->解 == 1);
}

void buildCellTable(MainWindow& w, const std::optional<PuzzleRecord>& record) {
    w.session().engine().construct(record ? std::optional<Grid>(record->xy) : std::nullopt);
}

void markGivens(MainWindow& w) {
    // The loop takes references because the mark must land in the engine's own table. It goes by
    // c0 alone, so it marks whatever is filled at the moment it runs.
    for (Cell& cell : w.session().engine().表13.rec)
        if (cell.c0 > 0) cell.d0 = 1;
}

void emptyStepHistory(MainWindow& w) {
    w.session().history().clear();
    w.session().vars().zc4 = 0;
}

void clearUseMarks(MainWindow& w) { w.session().db().blankUseMarks(); }

void propagateGivens(MainWindow& w) {
    CellTable& table = w.session().engine().表13;
    // c0 is read as the loop reaches each cell, and 程序11 gets the whole table along with the cell,
    // so the order of the records is the order of propagation.
    for (Cell& cell : table.rec)
        if (cell.c0 > 0) 程序11(table, cell);
}

void blankFirstSlot(MainWindow& w) {
    for (Cell& cell : w.session().engine().表13.rec) cell.f[1].clear();
}

// Painting also writes to the table: filled cells get b[1] here, so a sequence that skips the
// redraw has to set it itself, as loadTypedSave does. Run it after propagation, since the
// candidates shown come from a[d] as it stands now.
void redrawBoard(MainWindow& w) {
    Board& b = w.board();
    for (Cell& cell : w.session().engine().表13.rec) {
        const int id = cell.a0;
        const std::string label = cellLabel(id);
        if (cell.c0 > 0) {
            b.setCaption(label, std::to_string(cell.c0));
            b.setBackground(label, colour::givenShade);
            b.setForeground(label, colour::black);
            // Candidate labels of an earlier puzzle may still be showing in this cell, so all nine
            // are hidden.
            for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(id, d), false);
            cell.b[1] = 3;
            continue;
        }
        // An empty cell keeps its text colour.
        b.setCaption(label, " ");
        b.setBackground(label, colour::white);
        for (int d = 1; d <= 9; ++d) {
            const std::string name = candidateLabel(id, d);
            b.setCaption(name, std::to_string(d));
            b.setBackground(name, colour::white);
            // Zero means the candidate is shown: with a[4] == 0 and a[7] != 0, label 4 appears and
            // label 7 is hidden. Caption and background are set for both, the text colour only for
            // the shown one.
            if (cell.a[d] == 0) {
                b.setForeground(name, colour::liveCandidate);
                b.setVisible(name, true);
            } else {
                b.setVisible(name, false);
            }
        }
    }
}

void bindKeyboardCells(MainWindow& w, bool lock) {
    w.bindKeyboardCellsToBank();
    if (lock) w.lockKeyboardCells();
}


// Sets four variables one by one instead of calling resetForNewSolve, leaves the mouse input mode
// alone and binds the keyboard cells without locking them.
void loadStepped(MainWindow& w) {
    SharedVars& vars = w.session().vars();
    hideMessageBox(w);
    vars.zc14 = 0;
    vars.zc15 = 0;
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    setSolutionButton(w, record);
    vars.zc17 = 0;
    vars.zc16 = 1;
    buildCellTable(w, record);
    markGivens(w);
    emptyStepHistory(w);
    clearUseMarks(w);
    propagateGivens(w);
    redrawBoard(w);
    bindKeyboardCells(w, false);
    w.applyButtonRow(ButtonEvent::PreviousNext);
}

void loadRestarted(MainWindow& w) {
    SharedVars& vars = w.session().vars();
    vars.resetForNewSolve();
    hideMessageBox(w);
    w.setMouseInputMode(false);
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    setSolutionButton(w, record);
    buildCellTable(w, record);
    markGivens(w);
    emptyStepHistory(w);
    clearUseMarks(w);
    propagateGivens(w);
    // Comes after propagation, so whatever f[1] holds by then is blanked too, and before the
    // redraw.
    blankFirstSlot(w);
    redrawBoard(w);
    bindKeyboardCells(w, true);
    // Needs the finished table, and must follow showPuzzleInfo: that step put the record's stored
    // count in Label30, which the number of filled cells now replaces.
    vars.zc17 = filledCount(w.session().engine().表13);
    w.board().setCaption("Label30", twoCharacters(vars.zc17));
    w.applyButtonRow(ButtonEvent::Restart);
}

// Differs from loadRestarted in keeping f[1] and in leaving the record's stored count in Label30.
void loadChosen(MainWindow& w) {
    SharedVars& vars = w.session().vars();
    hideMessageBox(w);
    vars.resetForNewSolve();
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    setSolutionButton(w, record);
    w.setMouseInputMode(false);
    buildCellTable(w, record);
    markGivens(w);
    emptyStepHistory(w);
    clearUseMarks(w);
    propagateGivens(w);
    redrawBoard(w);
    bindKeyboardCells(w, true);
    w.applyButtonRow(ButtonEvent::Choose);
}

void loadAfterDelete(MainWindow& w) {
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    setSolutionButton(w, record);
    buildCellTable(w, record);
    markGivens(w);
    emptyStepHistory(w);
    // Another puzzle is on the board: a new solve.
    clearUseMarks(w);
    w.session().vars().resetForNewSolve();
    propagateGivens(w);
    redrawBoard(w);
    bindKeyboardCells(w, true);
    w.applyButtonRow(ButtonEvent::DeleteConfirmed);
}

// Leaves out emptyStepHistory, clearUseMarks and resetForNewSolve, because the solve continues:
// adding any of them would drop state that the earlier steps built up. The solution button also
// keeps its present state.
void loadEndgame(MainWindow& w) {
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    buildCellTable(w, record);
    markGivens(w);
    propagateGivens(w);
    redrawBoard(w);
    bindKeyboardCells(w, true);
    w.applyButtonRow(ButtonEvent::EndgameConfirmed);
}

void loadTypedSave(MainWindow& w) {
    w.setMouseInputMode(false);
    const auto record = currentRecord(w);
    showPuzzleInfo(w, record);
    buildCellTable(w, record);
    // Propagation runs before the marking here, the reverse of the other sequences, so 程序11 sees
    // the cells before markGivens has set d0.
    propagateGivens(w);
    markGivens(w);
    emptyStepHistory(w);
    clearUseMarks(w);
    w.session().vars().resetForNewSolve();
    // No redraw: the digits typed and clicked in stay; only the givens are shaded.
    for (Cell& cell : w.session().engine().表13.rec) {
        if (cell.c0 == 0) continue;
        w.board().setBackground(cellLabel(cell.a0), colour::givenShade);
        // Stands in for the same assignment in redrawBoard, which this sequence does not call.
        cell.b[1] = 3;
    }
    w.disableKeyboardCells();
    w.applyButtonRow(ButtonEvent::SaveAccepted);
}

}  // namespace load
