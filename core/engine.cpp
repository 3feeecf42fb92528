/*
 * Runs technique programs on the cell table and decides whether one of them made a step.
 * techniqueWalk takes the rows in sequence: the basic ones run one by one through runRow, the
 * remaining switched-on ones go to runRowsSideBySide as a batch. A single run clears the old
 * result fields, finds the program, runs it and lets successTest judge the table. When a protocol
 * guard is set, runRowChecked also compares the table with a snapshot from before the run, and the
 * breaches it finds are handed to the guard.
 */
#include "core/engine.h"

#include <cstddef>
#include <cstring>

#include "core/placement.h"
#include "core/row_workers.h"

namespace {
// One report function shared by all engines; as a local static it is built on first use, whichever
// caller comes first.
GuardReport& guard() {
    static GuardReport report;
    return report;
}
}  // namespace

Engine::Engine(const Engine& other)
    : 表13(other.表13), ty1(other.ty1), ty2(other.ty2), vars(other.vars), storedSolution(other.storedSolution) {
    invalidateRelationCache();
}

Engine& Engine::operator=(const Engine& other) {
    表13 = other.表13;
    ty1 = other.ty1;
    ty2 = other.ty2;
    scratch = other.scratch;
    vars = other.vars;
    storedSolution = other.storedSolution;
    invalidateRelationCache();
    return *this;
}

void Engine::construct(const std::optional<Grid>& givens) {
    程序10(表13, givens);
    // The table has just been rebuilt, so relations cached for its former contents must not be
    // reused.
    invalidateRelationCache();
}

void Engine::load(const std::optional<Grid>& givens) {
    construct(givens);
    for (Cell& cell : 表13.rec)
        if (cell.c0 > 0) cell.d0 = 1;
    for (Cell& cell : 表13.rec)
        if (cell.c0 > 0) 程序11(表13, cell);
    // A pass of its own, after the last 程序11 call, so that b1 = 3 stands whatever those calls
    // leave there. successTest skips cells with b1 at 3 or more.
    for (Cell& cell : 表13.rec)
        if (cell.c0 > 0) cell.b[1] = 3;
}

RunContext Engine::context(bool hasArgs, int 附1, int 附2) {
    // Points into the engine's own storedSolution, or is null without one, so it is good only
    // while that optional keeps its value.
    const Grid* solution = storedSolution ? &*storedSolution : nullptr;
    return RunContext{表13, hasArgs, 附1, 附2, 1, ty1, ty2, scratch, vars.zc1, vars.zc2, solution};
}

void clearResultFields(CellTable& table) {
    // Texts that are empty already are only read: most are, and the run stays off their
    // memory. A record whose texts are all empty is found from their lengths alone.
    auto clear = [](std::string& s) {
        if (!s.empty()) s.clear();
    };
    for (Cell& cell : table.rec) {
        for (int n = 1; n <= 9; ++n) cell.g[n] = 0;
        for (int n = 1; n <= 5; ++n) cell.h[n] = 0;
        // Starts at 2 because b0, the count of removed candidates, and b1, the cell state, must
        // outlive a single run.
        for (int n = 2; n <= 9; ++n) cell.b[n] = 0;
        cell.c4 = 0;
        cell.c9 = 0;
        size_t text = cell.c5.size() | cell.c6.size() | cell.c7.size() | cell.c8.size() | cell.强弱模式.size();
        for (int n = 1; n <= 9; ++n) text |= cell.e[n].size() | cell.d[n].size();
        for (int n = 1; n <= 16; ++n) text |= cell.f[n].size();
        if (!text) continue;
        for (int n = 1; n <= 9; ++n) {
            clear(cell.e[n]);
            clear(cell.d[n]);
        }
        for (int n = 1; n <= 16; ++n) clear(cell.f[n]);
        clear(cell.c5);
        clear(cell.c6);
        clear(cell.c7);
        clear(cell.c8);
        clear(cell.强弱模式);
    }
}

// Compares exactly the fields that clearResultFields leaves alone, so a change to one list needs
// the matching change in the other. Records that differ only in results, such as f3 or c4, count
// as equal.
bool carriedFieldsEqual(const Cell& x, const Cell& y) {
    // The ints from a0 to c3, then d0 to b1, g0, h0, h6 to h9, and ap0 to the end of cu.
    auto same = [&](const auto& fx, const auto& fy, size_t count) {
        return std::memcmp(&fx, &fy, count * sizeof(int)) == 0;
    };
    if (!same(x.a0, y.a0, 5) || x.d0 != y.d0 || !same(x.a, y.a, 10) || x.b[0] != y.b[0] || x.b[1] != y.b[1] ||
        x.g[0] != y.g[0] || x.h[0] != y.h[0] || !same(x.h[6], y.h[6], 4))
        return false;
    // ap0 to ap2, bk and cu make 3 + 42 + 40 = 85 ints; a numeric field added in this stretch
    // stops the build instead of escaping the comparison.
    static_assert(offsetof(Cell, cu) + sizeof(Cell::cu) - offsetof(Cell, ap0) == 85 * sizeof(int));
    if (!same(x.ap0, y.ap0, 85)) return false;
    if (x.d[0] != y.d[0] || x.e[0] != y.e[0] || x.f[0] != y.f[0] || x.i != y.i) return false;
    for (int n = 10; n <= 15; ++n)
        if (x.e[n] != y.e[n]) return false;
    return true;
}

bool carriedFieldsEqual(const CellTable& x, const CellTable& y) {
    for (int k = 0; k < 81; ++k)
        if (!carriedFieldsEqual(x.rec[k], y.rec[k])) return false;
    return true;
}

// Only slot f1 signals a step. A program that removes candidates but writes just to later slots
// reports no step, which protocolViolations flags.
bool successTest(const CellTable& table) {
    for (const Cell& cell : table.rec)
        if (!blank(cell.f[1]) && cell.b[1] < 3) return true;
    return false;
}

void setProtocolGuard(GuardReport report) { guard() = std::move(report); }

// a0, c0, c1, c2, c3 lie together at the head of a record and of a snapshot cell.
static_assert(offsetof(Cell, c3) == 4 * sizeof(int) && offsetof(ProtocolSnapshot::Fixed, c3) == 4 * sizeof(int));
constexpr size_t kHeadBytes = 5 * sizeof(int);

ProtocolSnapshot::ProtocolSnapshot(const CellTable& table) {
    for (int k = 0; k < 81; ++k) {
        const Cell& c = table.rec[k];
        std::memcpy(&cells[k].a0, &c.a0, kHeadBytes);
        cells[k].a = c.a;
    }
}

std::vector<std::string> protocolViolations(const ProtocolSnapshot& before, const CellTable& after) {
    std::vector<std::string> out;
    auto say = [&](int id, const std::string& what) { out.push_back("cell=" + std::to_string(id) + " " + what); };
    if (after.hasFilter()) out.push_back("left a filter");
    bool removed = false;
    for (int k = 0; k < 81; ++k) {
        const ProtocolSnapshot::Fixed& x = before.cells[k];
        const Cell& y = after.rec[k];
        if (std::memcmp(&y.a0, &x.a0, kHeadBytes) != 0) {
            if (y.c0 != x.c0) say(y.a0, "changed c0");
            if (y.a0 != x.a0 || y.c1 != x.c1 || y.c2 != x.c2 || y.c3 != x.c3) say(y.a0, "changed coordinates");
        }
        // clearResultFields does not reset ap0, so a leftover value would reach the next program.
        if (y.ap0 != 0) say(y.a0, "left ap0");
        int flags = 0, gone = 0, restored = 0;  // bit d: digit d removed, restored by the run
        for (int d = 1; d <= 9; ++d) flags += y.a[d];
        if (std::memcmp(y.a.data(), x.a.data(), sizeof y.a) != 0)
            for (int d = 1; d <= 9; ++d) {
                // Example: a[1] going from 0 to 1 puts 2 into gone, and a[2] going from 1 to 0
                // puts 4 into restored.
                gone |= (x.a[d] == 0 && y.a[d] == 1) << d;
                restored |= (x.a[d] == 1 && y.a[d] == 0) << d;
            }
        for (int d = 1; restored && d <= 9; ++d)
            if (restored & (1 << d)) say(y.a0, "restored candidate " + std::to_string(d));
        // Catches a flag set without its count, for example two flags at 1 while b0 is 1;
        // candidateCount relies on the two agreeing.
        if (flags != y.b[0]) say(y.a0, "b0 does not count the flags");
        size_t slotText = 0;  // not 0: some removal slot holds text
        for (int n = 1; n <= 16; ++n) slotText |= y.f[n].size();
        int recorded = 0;  // bit d: digit d appears in some removal slot
        for (int n = 1; slotText && n <= 16; ++n)
            for (char ch : y.f[n])
                if (ch >= '1' && ch <= '9') recorded |= 1 << (ch - '0');
        if (gone) removed = true;
        // Removals and slot texts must match digit for digit. With only bit 3 in gone and only bit
        // 4 in recorded, 3 is reported as unrecorded and 4 as not removed.
        for (int d = 1; (gone | recorded) && d <= 9; ++d) {
            const bool removedHere = gone & (1 << d), written = recorded & (1 << d);
            if (removedHere && !written) say(y.a0, "removed " + std::to_string(d) + " without recording it");
            if (written && !removedHere) say(y.a0, "recorded " + std::to_string(d) + " it did not remove");
        }
    }
    if (removed && !successTest(after)) out.push_back("removed candidates but the success test fails");
    return out;
}

bool protocolGuardSet() { return static_cast<bool>(guard()); }

bool runRowChecked(Engine& engine, const std::string& 程序名, bool hasArgs, int 附1, int 附2,
                   std::vector<GuardViolation>* violations) {
    CellTable& table = engine.表13;
    // Done before the lookup, so an unknown program or missing arguments also leave no results of
    // the previous run behind.
    clearResultFields(table);
    const RegisteredProgram* program = findProgram(程序名);
    if (!program || (program->args == Args::Required && !hasArgs)) return false;
    // Arguments offered to a program that does not require them are dropped: it sees hasArgs false
    // and both numbers 0.
    const bool passArgs = hasArgs && program->args == Args::Required;
    RunContext ctx = engine.context(passArgs, passArgs ? 附1 : 0, passArgs ? 附2 : 0);
    if (violations) {
        const ProtocolSnapshot before(table);
        program->run(ctx);
        for (std::string& v : protocolViolations(before, table)) violations->push_back({program->name, std::move(v)});
    } else {
        program->run(ctx);
    }
    return successTest(table);
}

// Needs a guard to be set; runRow and techniqueWalk both test for one first.
void reportViolations(const std::vector<GuardViolation>& violations) {
    for (const GuardViolation& v : violations) guard()(v.program, v.what);
}

bool runRow(Engine& engine, const std::string& 程序名, bool hasArgs, int 附1, int 附2) {
    // The null list makes runRowChecked skip the snapshot and the comparison, so unguarded runs do
    // not pay for them.
    if (!guard()) return runRowChecked(engine, 程序名, hasArgs, 附1, 附2, nullptr);
    std::vector<GuardViolation> violations;
    const bool step = runRowChecked(engine, 程序名, hasArgs, 附1, 附2, &violations);
    reportViolations(violations);
    return step;
}

std::vector<std::string> techniqueRowProblems(const std::vector<TechniqueRow>& rows) {
    std::vector<std::string> out;
    for (const TechniqueRow& row : rows) {
        const RegisteredProgram* program = findProgram(row.程序名);
        if (!program || row.序 < 4) continue;
        std::optional<std::string> why;
        // 附2 = 0 means "no arguments", as in techniqueWalk, so runRowChecked would refuse to run
        // this program.
        if (program->args == Args::Required && row.附2 == 0)
            why = "缺少参数";
        else if (program->checkRow && program->args == Args::Required)
            why = program->checkRow(row.附1, row.附2);
        if (why) out.push_back("序 " + std::to_string(row.序) + " " + trimRight(row.程序名) + ": " + *why);
    }
    return out;
}

// The walk starts at 序 4 and ends at the first number no row carries: with 4, 5 and 7 only 4 and 5
// are visited. For a repeated number the first row in the vector wins. The pointers refer into
// rows, which must stay unchanged while they are used.
std::vector<const TechniqueRow*> walkRows(const std::vector<TechniqueRow>& rows) {
    std::vector<const TechniqueRow*> visited;
    for (int n = 4;; ++n) {
        const TechniqueRow* row = nullptr;
        for (const TechniqueRow& r : rows)
            if (r.序 == n) {
                row = &r;
                break;
            }
        if (!row) return visited;
        visited.push_back(row);
    }
}

WalkResult techniqueWalk(Engine& engine, const std::vector<TechniqueRow>& rows,
                         const std::function<void(const TechniqueRow&)>& beforeRow) {
    const std::vector<const TechniqueRow*> visited = walkRows(rows);
    WalkResult result;
    auto visit = [&](const TechniqueRow& row) {
        // Set for switched-off rows too, because visiting comes before the 关 test; without a step,
        // both values end up as those of the last row.
        engine.vars.sx23 = row.路;
        result.skty = row.ac01;
    };
    auto stepBy = [&](const TechniqueRow& row) {
        result.step = true;
        result.row = &row;
        result.序 = row.序;
        return result;
    };

    // The basic rows, one after the other.
    size_t v = 0;
    for (; v < visited.size() && visited[v]->序 <= kLastBasicRow; ++v) {
        const TechniqueRow& row = *visited[v];
        visit(row);
        if (row.关 != 1) continue;
        if (beforeRow) beforeRow(row);
        if (runRow(engine, row.程序名, row.附2 != 0, row.附1, row.附2)) return stepBy(row);
    }

    // The rest side by side, once the first of them has been announced; then each is
    // visited in walk order up to the one that made the step.
    std::vector<RowRun> runs;
    const TechniqueRow* announced = nullptr;
    for (size_t k = v; k < visited.size(); ++k) {
        const TechniqueRow& row = *visited[k];
        if (row.关 != 1) continue;
        if (!announced) announced = &row;
        runs.push_back({row.程序名, row.附2 != 0, row.附1, row.附2});
    }
    if (announced && beforeRow) beforeRow(*announced);
    const RowsOutcome outcome = runRowsSideBySide(engine, runs);
    // Counts switched-on rows only, in step with runs, so that it matches outcome.first and the
    // index of outcome.violations. For 关 values 1, 0, 1 the third row has k = 1.
    int k = 0;
    for (; v < visited.size(); ++v) {
        const TechniqueRow& row = *visited[v];
        visit(row);
        if (row.关 != 1) continue;
        if (beforeRow && &row != announced) beforeRow(row);
        if (guard()) reportViolations(outcome.violations[k]);
        if (k == outcome.first) {
            // An error from the batch surfaces only when the walk reaches its row, after the rows
            // before it have been visited and their violations reported.
            if (outcome.error) std::rethrow_exception(outcome.error);
            return stepBy(row);
        }
        ++k;
    }
    return result;
}
