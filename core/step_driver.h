#pragma once
// The teaching step and the actions around it, each one button of the main window.

#include <string>

#include "core/board.h"
#include "core/engine.h"
#include "core/step_history.h"
#include "data/database.h"

struct DriverEnv {
    Engine& engine;
    Database& db;
    StepHistory& history;
    Board& board;
};

enum class StepOutcome { Completion, InvalidGrid, Propagation, NakedSingle, HiddenSingle, Technique, DeadCellStop, GiveUpStop };

struct StepResult {
    StepOutcome outcome = StepOutcome::GiveUpStop;
    int 序 = 0;            // the row of a technique step
    std::string 程序名;
    bool wrongElimination = false;  // the display found a removal equal to the stored solution
};

// "解题教学" (Command5): exactly one teaching step.
StepResult teachingStep(DriverEnv& env);
// "简单速解" (Command19): singles, locked candidates and subsets until none applies.
void quickSolve(DriverEnv& env);
// "技巧分解" (Command8): one result slot of the last step per click.
void breakdownClick(DriverEnv& env);
// "回看过程" (Command9): back to the previous snapshot.
void stepBack(DriverEnv& env);
