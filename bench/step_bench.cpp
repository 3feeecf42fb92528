// step-bench: times the teaching steps of a full solve of every puzzle, click by click as
// the window's "解题教学" runs them, and prints the total, the slowest puzzle, the
// slowest single click and the slowest stop (a click on which every technique row ran
// without a find). With --repeat N every puzzle is solved N times and each click
// keeps its fastest time, which steadies the figures on a busy machine.
// Usage: step-bench [--repeat N] FILE   (FILE: one puzzle a line, first field)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_load.h"
#include "core/step_driver.h"
#include "data/seed_data.h"

namespace {

const char* outcomeName(StepOutcome o) {
    switch (o) {
        case StepOutcome::Completion: return "completion";
        case StepOutcome::InvalidGrid: return "invalid-grid";
        case StepOutcome::Propagation: return "propagation";
        case StepOutcome::NakedSingle: return "naked-single";
        case StepOutcome::HiddenSingle: return "hidden-single";
        case StepOutcome::Technique: return "technique";
        case StepOutcome::DeadCellStop: return "dead-cell-stop";
        case StepOutcome::GiveUpStop: return "give-up-stop";
    }
    return "-";
}

bool finalOutcome(StepOutcome o) {
    return o == StepOutcome::Completion || o == StepOutcome::InvalidGrid || o == StepOutcome::DeadCellStop ||
           o == StepOutcome::GiveUpStop;
}

struct Click {
    double ms = 0;
    StepOutcome outcome = StepOutcome::GiveUpStop;
};

// The slowest click of some kind: its time, puzzle (1-based), step (1-based) and outcome.
struct Slowest {
    double ms = 0;
    int puzzle = 0, step = 0;
    StepOutcome outcome = StepOutcome::GiveUpStop;

    void offer(const Click& c, int p, int k) {
        if (c.ms <= ms) return;
        *this = {c.ms, p, k, c.outcome};
    }
    void print(const char* name) const {
        std::printf(" %s=%.3f (puzzle %d step %d %s)", name, ms, puzzle, step, outcomeName(outcome));
    }
};

class Bench {
public:
    Bench() : db_(":memory:"), env_{engine_, db_, history_, board_} {}

    // One full solve, the time of every click.
    std::vector<Click> solve(const Grid& givens) {
        loadForSolve(env_, key_, givens);
        std::vector<Click> clicks;
        for (int step = 0; step < kMaxSteps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            const StepOutcome outcome = teachingStep(env_).outcome;
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            clicks.push_back({spent.count(), outcome});
            if (finalOutcome(outcome)) break;
        }
        return clicks;
    }

private:
    static constexpr int kMaxSteps = 2000;

    Database db_;
    Engine engine_;
    StepHistory history_;
    NullBoard board_;
    DriverEnv env_;
    long long key_ = 0;
};

int usage() {
    std::fprintf(stderr, "usage: step-bench [--repeat N] FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 1;
    std::string file;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--repeat" && k + 1 < argc) {
            char* end = nullptr;
            repeat = static_cast<int>(std::strtol(argv[++k], &end, 10));
            if (*end || repeat < 1) return usage();
        } else if (!a.empty() && a[0] != '-' && file.empty()) {
            file = a;
        } else {
            return usage();
        }
    }
    std::ifstream in(file);
    if (file.empty() || !in) {
        std::fprintf(stderr, "step-bench: cannot read %s\n", file.c_str());
        return 2;
    }
    std::vector<Grid> puzzles;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string text;
        fields >> text;
        if (auto g = parsePuzzle(text)) puzzles.push_back(*g);
    }

    Bench bench;
    double total = 0, puzzleMax = 0;
    int puzzleAt = 0;
    Slowest click, stop;
    for (size_t p = 0; p < puzzles.size(); ++p) {
        std::vector<Click> best = bench.solve(puzzles[p]);
        for (int r = 1; r < repeat; ++r) {
            const std::vector<Click> again = bench.solve(puzzles[p]);
            for (size_t k = 0; k < best.size() && k < again.size(); ++k) best[k].ms = std::min(best[k].ms, again[k].ms);
        }
        double ms = 0;
        for (size_t k = 0; k < best.size(); ++k) {
            ms += best[k].ms;
            const int puzzle = static_cast<int>(p) + 1, step = static_cast<int>(k) + 1;
            click.offer(best[k], puzzle, step);
            if (best[k].outcome == StepOutcome::GiveUpStop || best[k].outcome == StepOutcome::DeadCellStop)
                stop.offer(best[k], puzzle, step);
        }
        total += ms;
        if (ms > puzzleMax) {
            puzzleMax = ms;
            puzzleAt = static_cast<int>(p) + 1;
        }
    }
    std::printf("puzzles=%zu repeat=%d ms_total=%.3f ms_max=%.3f (puzzle %d)", puzzles.size(), repeat, total, puzzleMax,
                puzzleAt);
    click.print("click_ms_max");
    stop.print("stop_ms_max");
    std::printf("\n");
    return 0;
}
