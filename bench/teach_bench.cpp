// teach-bench: solves puzzles headless, step by step, and checks every step against the
// known solution.  Usage: teach-bench [--quick] [--max-steps N] [--rows] FILE

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "core/grading.h"
#include "core/placement.h"
#include "bench/bench_load.h"
#include "core/step_driver.h"
#include "data/seed_data.h"

namespace {

struct Options {
    bool quick = false;
    bool rows = false;
    // A limit of 0 is accepted and ends each puzzle as "limit" before its first step.
    int maxSteps = 2000;
    std::string file;
};

constexpr const char* kUsage = "usage: teach-bench [--quick] [--max-steps N] [--rows] FILE\n";

constexpr const char* kHelp =
    "Solves every puzzle of FILE step by step and checks each step against its solution.\n"
    "FILE holds one puzzle a line: PUZZLE [SOLUTION [TAG]] (LF, CRLF or CR line ends).\n"
    "  --quick        use the quick solve instead of teaching steps\n"
    "  --max-steps N  stop a puzzle after N steps (default 2000)\n"
    "  --rows         after the summary, print the steps taken by each technique row\n"
    "  --help         print this text\n"
    "Exit status: 0 no wrong step, 1 a wrong step, 2 a usage error or unreadable FILE.\n";

// A digit repeated in a row, column or box.
bool contradictory(const Grid& g) {
    // Three kinds of nine units each, 27 in all; the first repeat found ends the search.
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
            // Bit v stands for digit v: after a 5, seen is 32, and a second 5 meets that bit.
            // Empty cells are skipped, so a partly filled grid passes as long as its digits do not
            // clash.
            int seen = 0;
            for (int id : unitCells(kind, u)) {
                int v = g[recordOf(id)];
                if (!v) continue;
                if (seen & (1 << v)) return true;
                seen |= 1 << v;
            }
        }
    return false;
}

// Why a SOLUTION column cannot be the solution of these givens; null when it can be.
const char* solutionFault(const Grid& givens, const std::optional<Grid>& solution) {
    // Text that did not parse arrives as nullopt and gets the same message as a grid with empty
    // cells. This test must come first, as the later ones dereference the solution.
    if (!solution || std::count(solution->begin(), solution->end(), 0)) return "solution is not a complete grid";
    for (int k = 0; k < 81; ++k)
        if (givens[k] && givens[k] != (*solution)[k]) return "solution does not fit the puzzle";
    if (contradictory(*solution)) return "solution repeats a digit in a row, column or box";
    return nullptr;
}

// Reads lines ending in LF, CRLF or CR; a read error stops it and is kept.
class LineReader {
public:
    explicit LineReader(std::FILE* f) : f_(f) {}

    // The next line without its end; false at the end of the file or on a read error.
    bool next(std::string& line) {
        line.clear();
        for (;;) {
            const int ch = std::getc(f_);
            if (ch == EOF) {
                if (std::ferror(f_)) {
                    // EIO stands in when errno is 0, because error() uses 0 for "no failure". Text
                    // read so far on this line is not delivered.
                    error_ = errno ? errno : EIO;
                    return false;
                }
                // A last line without a line end still counts as a line; the call after it finds
                // nothing and returns false.
                return !line.empty();
            }
            if (ch == '\n') return true;
            if (ch == '\r') {
                // One character of look-ahead makes CR LF a single line end. Anything else is
                // pushed back, so "a", CR, "b" gives the lines "a" and "b".
                const int after = std::getc(f_);
                if (after != '\n' && after != EOF) std::ungetc(after, f_);
                return true;
            }
            line.push_back(static_cast<char>(ch));
        }
    }

    // The errno of a failed read; 0 while none failed.
    int error() const { return error_; }

private:
    std::FILE* f_;
    int error_ = 0;
};

struct StepInfo {
    int 序 = 0;
    std::string program;
};

// Solves the puzzles of a file one after another on a single engine, database and history, which
// loadForSolve resets for each. run() parses and screens the lines, solve() steps one puzzle to
// its end, and checkAgainst() compares the board with the solution after a step. Reports from the
// protocol guard reach solve() through guardReports_.
class Runner {
public:
    // env_ is built from the members declared before it, so their order matters. The guard keeps a
    // pointer to this Runner, which must therefore stay in place while steps run.
    explicit Runner(const Options& opt) : opt_(opt), db_(":memory:"), env_{engine_, db_, history_, board_} {
        setProtocolGuard([this](const std::string& program, const std::string& violation) {
            guardReports_.push_back(program + " " + violation);
        });
    }

    // Returns the exit status: 0, 1 after a wrong step, 2 when the file could not be read.
    int run(LineReader& in) {
        std::string line;
        int index = 0;
        std::vector<double> times;
        int solved = 0, stuck = 0, wrongPuzzles = 0, invalid = 0;
        while (in.next(line)) {
            if (trimmed(line).empty()) continue;
            // Counts non-blank lines, invalid ones included, so the number printed can differ from
            // the line number in the file.
            ++index;
            std::istringstream fields(line);
            std::string puzzleText, solutionText;
            fields >> puzzleText >> solutionText;
            auto givens = parsePuzzle(puzzleText);
            // The givens are dereferenced only once they have parsed. The first fault found is the
            // one reported.
            const char* fault = !givens                ? "malformed puzzle (81 characters 1-9, . or 0)"
                                : contradictory(*givens) ? "contradictory givens"
                                                         : nullptr;
            std::optional<Grid> solution;
            // The solution column is optional: without it the puzzle is still solved, but its
            // steps are not compared with anything.
            if (!fault && !solutionText.empty()) {
                solution = parsePuzzle(solutionText);
                fault = solutionFault(*givens, solution);
            }
            // An invalid line is counted and skipped; it does not change the exit status.
            if (fault) {
                std::printf("%d invalid %s\n", index, fault);
                ++invalid;
                continue;
            }
            Outcome o = solve(index, *givens, solution);
            times.push_back(o.ms);
            if (o.status == "solved") ++solved;
            if (o.status == "stuck") ++stuck;
            // Counted apart from the status, so a puzzle can be both solved and wrong. It adds one
            // per puzzle, however many steps went wrong.
            if (o.wrong) ++wrongPuzzles;
            std::printf("%d %s steps=%d ms=%.3f grade=%s hardest=%s\n", index, o.status.c_str(), o.steps, o.ms,
                        o.grade.empty() ? "-" : o.grade.c_str(), o.hardest.empty() ? "-" : o.hardest.c_str());
            std::fflush(stdout);
        }
        // Results of the puzzles before the failed read are already printed; the summary is left
        // out.
        if (in.error()) {
            std::fprintf(stderr, "teach-bench: cannot read %s: %s\n", opt_.file.c_str(), std::strerror(in.error()));
            return 2;
        }
        double total = 0, maxMs = 0, median = 0;
        for (double t : times) {
            total += t;
            maxMs = std::max(maxMs, t);
        }
        if (!times.empty()) {
            std::vector<double> sorted = times;
            std::sort(sorted.begin(), sorted.end());
            // For an even count this is the upper of the two middle values: times 1, 2, 3 and 10
            // give index 2, so 3.
            median = sorted[sorted.size() / 2];
        }
        std::printf("puzzles=%d solved=%d stuck=%d wrong=%d ms_total=%.3f ms_median=%.3f ms_max=%.3f invalid=%d\n",
                    index, solved, stuck, wrongPuzzles, total, median, maxMs, invalid);
        if (opt_.rows)
            for (const auto& [key, n] : rowSteps_)
                std::printf("row %d %s steps=%d\n", key.first, key.second.c_str(), n);
        return wrongPuzzles ? 1 : 0;
    }

private:
    struct Outcome {
        std::string status;
        int steps = 0;
        double ms = 0;
        std::string grade, hardest;
        bool wrong = false;
    };

    // First placement or elimination that contradicts the solution.
    bool checkAgainst(int index, int step, const StepInfo& info, const Grid& solution) {
        // With 7 as the solution's digit, a cell holding 4 is reported with digit 4, and an empty
        // cell whose a[7] is 1 is reported with digit 7.
        for (const Cell& c : engine_.表13.rec) {
            const int want = solution[recordOf(c.a0)];
            int bad = 0;
            if (c.c0 > 0 && c.c0 != want) bad = c.c0;
            if (c.c0 == 0 && c.a[want] == 1) bad = want;
            if (bad) {
                std::printf("WRONG %d step=%d row=%d program=%s cell=%d digit=%d\n", index, step, info.序,
                            info.program.c_str(), c.a0, bad);
                return true;
            }
        }
        return false;
    }

    // Loads the puzzle, then repeats: run one step, report guard violations, compare with the
    // solution, and decide from the outcome whether to go on.
    Outcome solve(int index, const Grid& givens, const std::optional<Grid>& solution) {
        loadForSolve(env_, recordKey_, givens);
        Outcome o;
        // A wrong digit stays on the board, so without this flag later steps would report the same
        // cell again.
        bool reported = false;
        std::chrono::duration<double, std::milli> spent{0};
        for (;;) {
            // Tested before the step, so a limit of N allows N steps and no more.
            if (o.steps >= opt_.maxSteps) {
                o.status = "limit";
                break;
            }
            // Emptied before each step, so that a report is printed with the step that caused it.
            guardReports_.clear();
            const auto start = std::chrono::steady_clock::now();
            StepInfo info;
            StepOutcome outcome;
            if (opt_.quick) {
                quickSolve(env_);
                // The outcome is read off the board here: no empty cell means completion, anything
                // else a stop. Either one ends the loop, so a quick solve counts as one step.
                outcome = std::none_of(engine_.表13.rec.begin(), engine_.表13.rec.end(),
                                       [](const Cell& c) { return c.c0 == 0; })
                              ? StepOutcome::Completion
                              : StepOutcome::GiveUpStop;
                info = StepInfo{0, "quick"};
            } else {
                StepResult r = teachingStep(env_);
                outcome = r.outcome;
                // A step that names no program gets a name derived from its outcome, so the report
                // lines have something to show.
                info = StepInfo{r.序, r.程序名.empty() ? stepName(r.outcome) : r.程序名};
            }
            // The clock stops before the checks and the printing, which are not part of the
            // solving time.
            spent += std::chrono::steady_clock::now() - start;
            ++o.steps;
            // The key sorts by row number first and program name second, which is the order --rows
            // prints.
            if (outcome == StepOutcome::Technique) ++rowSteps_[{info.序, info.program}];
            for (const std::string& g : guardReports_) {
                std::printf("GUARD %d step=%d row=%d program=%s %s\n", index, o.steps, info.序, info.program.c_str(),
                            g.c_str());
                // A guard report marks the puzzle wrong even when no solution was given, and so
                // leads to exit status 1.
                o.wrong = true;
            }
            // Runs before the outcome is judged, so that the final step is checked as well.
            if (solution && !reported && checkAgainst(index, o.steps, info, *solution)) o.wrong = reported = true;
            if (outcome == StepOutcome::Completion) {
                o.status = "solved";
                // Grade and hardest technique are read back from the bank's current record, which
                // loadForSolve set to this puzzle.
                auto record = db_.currentPuzzle();
                o.grade = record->难度;
                o.hardest = record->技巧名称;
                break;
            }
            // A dead cell ends the puzzle whatever the step returned, short of completion.
            // Standing before the give-up test, it makes such a puzzle "dead" and not "stuck".
            if (outcome == StepOutcome::InvalidGrid || outcome == StepOutcome::DeadCellStop ||
                std::any_of(engine_.表13.rec.begin(), engine_.表13.rec.end(), [](const Cell& c) { return c.dead(); })) {
                o.status = "dead";
                break;
            }
            if (outcome == StepOutcome::GiveUpStop) {
                o.status = "stuck";
                break;
            }
        }
        o.ms = spent.count();
        return o;
    }

    static std::string stepName(StepOutcome outcome) {
        switch (outcome) {
            case StepOutcome::Propagation: return "程序11";
            case StepOutcome::NakedSingle: return "程序12";
            case StepOutcome::HiddenSingle: return "程序13";
            case StepOutcome::GiveUpStop: return "程序01";
            default: return "-";
        }
    }

    Options opt_;
    Database db_;
    Engine engine_;
    StepHistory history_;
    NullBoard board_;
    DriverEnv env_;
    std::vector<std::string> guardReports_;
    std::map<std::pair<int, std::string>, int> rowSteps_;
    long long recordKey_ = 0;
};

int usageError(const std::string& why) {
    std::fprintf(stderr, "teach-bench: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// A step limit: digits only, 0 or more.
std::optional<int> stepLimit(std::string_view text) {
    int n = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "12x" stops early and is refused, "-5" parses but
    // fails the sign test, and a value too large for int sets ec.
    auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || stop != end || n < 0) return std::nullopt;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // Acts as soon as it is reached, so a faulty argument before it is still reported as a
        // usage error.
        if (a == "--help") {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        if (a == "--quick") {
            opt.quick = true;
        } else if (a == "--rows") {
            opt.rows = true;
        } else if (a == "--max-steps") {
            if (k + 1 == argc) return usageError("--max-steps needs a number");
            // Stepping k here consumes the number, so the loop does not take it for FILE.
            const std::optional<int> n = stepLimit(argv[++k]);
            if (!n) return usageError("--max-steps needs a whole number 0 or more, not '" + std::string(argv[k]) + "'");
            opt.maxSteps = *n;
        } else if (!a.empty() && a[0] != '-') {
            if (!opt.file.empty()) return usageError("one FILE only (" + opt.file + " and " + a + " given)");
            opt.file = a;
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    if (opt.file.empty()) return usageError("no FILE given");
    // Binary mode leaves line ends untouched for LineReader to interpret.
    std::FILE* f = std::fopen(opt.file.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "teach-bench: cannot read %s: %s\n", opt.file.c_str(), std::strerror(errno));
        return 2;
    }
    LineReader in(f);
    Runner runner(opt);
    const int status = runner.run(in);
    std::fclose(f);
    return status;
}
