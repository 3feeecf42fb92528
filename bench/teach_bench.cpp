// teach-bench: solves puzzles headless, step by step, and checks every step against the
// known solution.  Usage: teach-bench [--quick] [--max-steps N] [--rows] FILE

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/grading.h"
#include "core/placement.h"
#include "core/step_driver.h"
#include "data/seed_data.h"

namespace {

struct Options {
    bool quick = false;
    bool rows = false;
    int maxSteps = 2000;
    std::string file;
};

bool contradictory(const Grid& g) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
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

struct StepInfo {
    int 序 = 0;
    std::string program;
};

class Runner {
public:
    explicit Runner(const Options& opt) : opt_(opt), db_(":memory:"), env_{engine_, db_, history_, board_} {
        setProtocolGuard([this](const std::string& program, const std::string& violation) {
            guardReports_.push_back(program + " " + violation);
        });
    }

    int run(std::istream& in) {
        std::string line;
        int index = 0;
        std::vector<double> times;
        int solved = 0, stuck = 0, wrongPuzzles = 0;
        while (std::getline(in, line)) {
            if (trimmed(line).empty()) continue;
            ++index;
            std::istringstream fields(line);
            std::string puzzleText, solutionText;
            fields >> puzzleText >> solutionText;
            auto givens = parsePuzzle(puzzleText);
            if (!givens) {
                std::printf("%d invalid malformed puzzle (81 characters 1-9, . or 0)\n", index);
                continue;
            }
            if (contradictory(*givens)) {
                std::printf("%d invalid contradictory givens\n", index);
                continue;
            }
            std::optional<Grid> solution;
            if (!solutionText.empty()) {
                solution = parsePuzzle(solutionText);
                bool ok = solution && std::none_of(solution->begin(), solution->end(), [](int v) { return v == 0; });
                for (int k = 0; ok && k < 81; ++k)
                    if ((*givens)[k] && (*givens)[k] != (*solution)[k]) ok = false;
                if (!ok) {
                    std::printf("%d invalid solution does not fit the puzzle\n", index);
                    continue;
                }
            }
            Outcome o = solve(index, *givens, solution);
            times.push_back(o.ms);
            if (o.status == "solved") ++solved;
            if (o.status == "stuck") ++stuck;
            if (o.wrong) ++wrongPuzzles;
            std::printf("%d %s steps=%d ms=%.3f grade=%s hardest=%s\n", index, o.status.c_str(), o.steps, o.ms,
                        o.grade.empty() ? "-" : o.grade.c_str(), o.hardest.empty() ? "-" : o.hardest.c_str());
            std::fflush(stdout);
        }
        double total = 0, maxMs = 0, median = 0;
        for (double t : times) {
            total += t;
            maxMs = std::max(maxMs, t);
        }
        if (!times.empty()) {
            std::vector<double> sorted = times;
            std::sort(sorted.begin(), sorted.end());
            median = sorted[sorted.size() / 2];
        }
        std::printf("puzzles=%d solved=%d stuck=%d wrong=%d ms_total=%.3f ms_median=%.3f ms_max=%.3f\n", index, solved,
                    stuck, wrongPuzzles, total, median, maxMs);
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

    // Puts the puzzle in the bank as the current record and loads it with a new solve.
    void load(const Grid& givens) {
        PuzzleRecord r;
        r.xy = givens;
        for (int v : givens) r.已知数 += v > 0;
        r.完成数 = r.已知数;
        db_.appendAsCurrent(r);
        engine_.load(givens);
        history_.clear();
        engine_.vars.zc4 = 0;
        engine_.vars.resetForNewSolve();
        db_.blankUseMarks();
    }

    // First placement or elimination that contradicts the solution.
    bool checkAgainst(int index, int step, const StepInfo& info, const Grid& solution) {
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

    Outcome solve(int index, const Grid& givens, const std::optional<Grid>& solution) {
        load(givens);
        Outcome o;
        bool reported = false;
        std::chrono::duration<double, std::milli> spent{0};
        for (;;) {
            if (o.steps >= opt_.maxSteps) {
                o.status = "limit";
                break;
            }
            guardReports_.clear();
            const auto start = std::chrono::steady_clock::now();
            StepInfo info;
            StepOutcome outcome;
            if (opt_.quick) {
                quickSolve(env_);
                outcome = std::none_of(engine_.表13.rec.begin(), engine_.表13.rec.end(),
                                       [](const Cell& c) { return c.c0 == 0; })
                              ? StepOutcome::Completion
                              : StepOutcome::GiveUpStop;
                info = StepInfo{0, "quick"};
            } else {
                StepResult r = teachingStep(env_);
                outcome = r.outcome;
                info = StepInfo{r.序, r.程序名.empty() ? stepName(r.outcome) : r.程序名};
            }
            spent += std::chrono::steady_clock::now() - start;
            ++o.steps;
            if (outcome == StepOutcome::Technique) ++rowSteps_[{info.序, info.program}];
            for (const std::string& g : guardReports_) {
                std::printf("GUARD %d step=%d row=%d program=%s %s\n", index, o.steps, info.序, info.program.c_str(),
                            g.c_str());
                o.wrong = true;
            }
            if (solution && !reported && checkAgainst(index, o.steps, info, *solution)) o.wrong = reported = true;
            if (outcome == StepOutcome::Completion) {
                o.status = "solved";
                auto record = db_.currentPuzzle();
                o.grade = record->难度;
                o.hardest = record->技巧名称;
                break;
            }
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
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--quick")
            opt.quick = true;
        else if (a == "--rows")
            opt.rows = true;
        else if (a == "--max-steps" && k + 1 < argc)
            opt.maxSteps = std::atoi(argv[++k]);
        else if (!a.empty() && a[0] != '-')
            opt.file = a;
        else {
            std::fprintf(stderr, "usage: teach-bench [--quick] [--max-steps N] [--rows] FILE\n");
            return 2;
        }
    }
    std::ifstream in(opt.file);
    if (opt.file.empty() || !in) {
        std::fprintf(stderr, "teach-bench: cannot read %s\n", opt.file.c_str());
        return 2;
    }
    Runner runner(opt);
    return runner.run(in);
}
