#pragma once
// Runs the rows of a technique walk side by side on helper threads, each on an engine of
// its own, with the result of running them one after the other: every row starts from the
// table (its carried fields and its controlling order) that the row before it left.

#include <exception>
#include <string>
#include <vector>

#include "core/engine.h"

struct RowRun {
    std::string 程序名;
    bool hasArgs = false;
    int 附1 = 0;
    int 附2 = 0;
    bool operator==(const RowRun&) const = default;
};

struct RowsOutcome {
    int first = -1;  // index of the first row that made a step or threw, -1: none did
    // Protocol violations of each row up to the first that made a step (all rows when none
    // did); rows after it may not have run.
    std::vector<std::vector<GuardViolation>> violations;
    std::exception_ptr error;  // what the row at `first` threw, if it threw
};

// Runs rows[0], rows[1], ... as the walk would, until the first that makes a step or
// throws. The engine's table and its ty1/ty2 then hold what that row left; when none
// made a step, what the last row left. Each row starts with ty1 and ty2 empty and with
// scratch tables of its engine's own (the programs make those as they need them).
RowsOutcome runRowsSideBySide(Engine& engine, const std::vector<RowRun>& rows);

// How many engines run rows (1: all on the calling thread, none on helpers). For tests
// and benchmarks; the default is the machine's hardware threads, at most 8, the calling
// thread waiting while its helpers run the rows.
void setRowWorkers(unsigned count);
unsigned rowWorkers();
