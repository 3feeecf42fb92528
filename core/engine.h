#pragma once
// The solving state of a session: the cell table, the scratch tables and the shared
// run-time variables, plus running technique programs under the call protocol.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cell_table.h"
#include "core/shared_vars.h"
#include "core/technique.h"
#include "data/records.h"

struct Engine {
    Engine() { invalidateRelationCache(); }
    // A copy has empty scratch tables, so its relation cache starts stale.
    Engine(const Engine& other);
    Engine& operator=(const Engine& other);

    CellTable 表13;
    std::vector<Cell> ty1, ty2;
    ScratchStore scratch;
    SharedVars vars;
    // The stored solution of the current puzzle, when it has one; runs see it read-only.
    std::optional<Grid> storedSolution;

    // 程序10 on the givens (none: an empty board); the relation cache becomes stale.
    void construct(const std::optional<Grid>& givens);
    // The load path: construct, mark the givens (d0), propagate each in record order,
    // and show them as propagated (b1 := 3).
    void load(const std::optional<Grid>& givens);
    void invalidateRelationCache() { vars.zc1 = vars.zc2 = kInvalidCacheKey; }

    RunContext context(bool hasArgs = false, int 附1 = 0, int 附2 = 0);
};

// Clears, on all 81 records, exactly the fields a technique run starts without.
void clearResultFields(CellTable& table);

// Every field that clearResultFields leaves alone is equal: what one row hands to the next,
// apart from the controlling order.
bool carriedFieldsEqual(const Cell& x, const Cell& y);
bool carriedFieldsEqual(const CellTable& x, const CellTable& y);

// A step was found: some record has a non-empty f1 and a cell state below 3.
bool successTest(const CellTable& table);

// Runs one technique row: clear, run the named program (with the two arguments when
// hasArgs), success test. An unknown program, or one that needs arguments and gets
// none, is no step.
bool runRow(Engine& engine, const std::string& 程序名, bool hasArgs, int 附1, int 附2);

// Protocol guard: when set, every run is checked against the call protocol and each
// violation is reported with the program's name.
using GuardReport = std::function<void(const std::string& program, const std::string& violation)>;
void setProtocolGuard(GuardReport report);
bool protocolGuardSet();
struct GuardViolation {
    std::string program, what;
};
// runRow without reporting: when violations is given, the run is checked against the
// protocol and what it breaks is added there.
bool runRowChecked(Engine& engine, const std::string& 程序名, bool hasArgs, int 附1, int 附2,
                   std::vector<GuardViolation>* violations);
// Reports collected violations to the guard.
void reportViolations(const std::vector<GuardViolation>& violations);
// What the guard remembers of the table before a run.
struct ProtocolSnapshot {
    struct Fixed {
        int a0, c0, c1, c2, c3;
        std::array<int, 10> a;
    };
    std::array<Fixed, 81> cells;
    explicit ProtocolSnapshot(const CellTable& table);
};
// The checks themselves, on the table before and after one run.
std::vector<std::string> protocolViolations(const ProtocolSnapshot& before, const CellTable& after);

// Rows the walk would skip for a fault of their own: a program that needs arguments and
// gets none, or arguments its program rejects. One text per row ("序 N 程序名: why").
std::vector<std::string> techniqueRowProblems(const std::vector<TechniqueRow>& rows);

// Rows up to this 序 are the basic ones: the walk runs them one after the other on the
// engine, and the rows after them come with the please-wait text.
inline constexpr int kLastBasicRow = 7;

struct WalkResult {
    bool step = false;
    const TechniqueRow* row = nullptr;  // the row that made the step
    int skty = 0;                       // display kind of the last row visited
    int 序 = 0;                         // the row's order number
};

// The rows the walk visits, in walk order: 序 = 4, 5, ..., the first row in table order
// with each, up to the first number without one.
std::vector<const TechniqueRow*> walkRows(const std::vector<TechniqueRow>& rows);

// The technique walk: 序 = 4, 5, ... taking the first row in table order with that
// number, ending at the first number without one. Every visited row sets sx23 and skty;
// switched-on rows are announced through beforeRow and run. Ends at the first success.
// The basic rows run one after the other; the rows after them run side by side, with the
// result of running them one after the other (see row_workers.h), once the first of them
// has been announced; the others are visited and announced in walk order afterwards, up
// to the one that made the step.
WalkResult techniqueWalk(Engine& engine, const std::vector<TechniqueRow>& rows,
                         const std::function<void(const TechniqueRow&)>& beforeRow = nullptr);
