#pragma once
// Painting of a teaching step on the board: the candidate refresh, the painters of the
// driver's own steps, and the display by display kind and route kind.

#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/cell_table.h"

// What one click's display collects (empty at the start of every click).
struct DisplayState {
    std::string digitBoxText;
    std::vector<int> routeList;
};

// Every empty cell: nine captions and white backgrounds, candidates shown in blue, f1
// cleared; every solved cell: its digit in black.
void candidateRefresh(Board& board, CellTable& table);
void clearRouteIndicator(Board& board);
void paintPropagation(Board& board, CellTable& table, const Cell& source, int d, int startCount, int zc17);
void paintNakedSingle(Board& board, CellTable& table, const Cell& placed);
void paintHiddenSingle(Board& board, CellTable& table, const Cell& placed, int kind, int unit);
// The unit part of a hidden single: the placed digit's label in the unit's empty cells on
// the unit mark, and their cause lists.
void paintHiddenSingleUnit(Board& board, const CellTable& table, int d, int kind, int unit);
// Route numbers 1, 2, ... for the cells of a route, each on the first position that is no
// candidate and not a digit of the cell's slot; then the route indicator.
void paintRouteNumbers(Board& board, const CellTable& table, const std::vector<int>& route, int slot);
// Pattern cells (c4 = 1) and cells whose digit is asked for (c9 = 1).
void paintTechniqueStep(Board& board, CellTable& table);

struct DisplayResult {
    bool wrongElimination = false;  // the wrong-elimination message was raised
};

// Display by display kind and route kind. `solution` is the stored solution of the current
// puzzle when it has one. In give-up mode only the hint cells' candidates are painted.
DisplayResult displayStep(Board& board, CellTable& table, int kind, int routeKind, DisplayState& state,
                          const std::optional<Grid>& solution, bool giveUp = false);

// Small painting helpers shared by the painters.
void paintLabel(Board& board, const std::string& control, Rgb fg, Rgb bg);
bool hasCaption(const Board& board, const std::string& control);
// A number right-aligned in at least two characters (order numbers, filled counts):
// " 4", "12", "105".
std::string twoCharacters(int n);
