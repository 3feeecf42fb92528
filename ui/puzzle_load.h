#pragma once
// Putting the current puzzle of the bank on the board. Each command runs its own
// selection of the steps below, in its own order; the caller sequences at the end are
// those selections, from the point where the caller has made the wanted record current.

#include <QString>
#include <optional>

#include "data/records.h"

class MainWindow;

namespace load {

// Hides the message box (its texts stay).
void hideMessageBox(MainWindow& w);
// The current puzzle record, or none in an empty bank.
std::optional<PuzzleRecord> currentRecord(MainWindow& w);
// Titles and values of the puzzle information.
void showPuzzleInfo(MainWindow& w, const std::optional<PuzzleRecord>& record);
// "查询题解" on exactly when the record has a stored solution.
void setSolutionButton(MainWindow& w, const std::optional<PuzzleRecord>& record);
// Rebuilds the cell table from the record's givens (an empty board without one).
void buildCellTable(MainWindow& w, const std::optional<PuzzleRecord>& record);
// Marks every filled cell as a given (d0).
void markGivens(MainWindow& w);
// Empties the step history; the step counter goes to 0.
void emptyStepHistory(MainWindow& w);
// Blanks the use mark of every technique row.
void clearUseMarks(MainWindow& w);
// Propagates every filled cell, in record order.
void propagateGivens(MainWindow& w);
// Blanks f1 on every cell.
void blankFirstSlot(MainWindow& w);
// Repaints all 81 cells from the cell table; filled cells get b1 := 3.
void redrawBoard(MainWindow& w);
// Binds every keyboard cell to its field of the current bank record, locked or not.
void bindKeyboardCells(MainWindow& w, bool lock);

// ---- caller sequences ----
// Previous and next, after the mark moved.
void loadStepped(MainWindow& w);
// Restart: the mark stays.
void loadRestarted(MainWindow& w);
// Choose, after the browse set the mark.
void loadChosen(MainWindow& w);
// Delete confirmed, after the record before the deleted one became current.
void loadAfterDelete(MainWindow& w);
// Endgame saved, the new record current; the solve goes on in the same history.
void loadEndgame(MainWindow& w);
// A typed puzzle saved as the new current record: no redraw, only the givens shaded.
void loadTypedSave(MainWindow& w);

}  // namespace load
