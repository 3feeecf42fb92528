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
    explicit Runner(const Options& opt) : opt_(opt), rows_(seedTechniqueRows()) {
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

    // One solving step; returns what made it, or nullopt when nothing applies.
    std::optional<StepInfo> step(Engine& engine) {
        CellTable& t = engine.表13;
        if (Cell* pending = t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; })) {
            程序11(t, *pending);
            pending->b[1] = 3;
            return StepInfo{1, "程序11"};
        }
        for (Cell& c : t.rec) c.b[6] = c.b[7] = 0;
        if (程序12(t)) return StepInfo{2, "程序12"};
        if (程序13(t)) return StepInfo{3, "程序13"};
        WalkResult w = techniqueWalk(engine, rows_);
        if (!w.step) return std::nullopt;
        for (TechniqueRow& r : rows_)
            if (&r == w.row) r.用 = "**";
        countLevel(engine.vars, w.row->技巧级别);
        return StepInfo{w.序, w.row->程序名};
    }

    Outcome solve(int index, const Grid& givens, const std::optional<Grid>& solution) {
        Engine engine;
        engine.load(givens);
        for (TechniqueRow& r : rows_) r.用.clear();
        Outcome o;
        bool reported = false;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            CellTable& t = engine.表13;
            if (std::none_of(t.rec.begin(), t.rec.end(), [](const Cell& c) { return c.c0 == 0; })) {
                o.status = "solved";
                o.grade = gradeText(gradeNumber(engine.vars));
                o.hardest = lastUsedTechnique(rows_);
                if (o.hardest.empty()) o.hardest = "区块摒除法";
                break;
            }
            if (o.steps >= opt_.maxSteps) {
                o.status = "limit";
                break;
            }
            guardReports_.clear();
            std::optional<StepInfo> info = step(engine);
            if (!info) {
                o.status = "stuck";
                break;
            }
            ++o.steps;
            if (info->序 > 3) ++rowSteps_[{info->序, info->program}];
            for (const std::string& g : guardReports_) {
                std::printf("GUARD %d step=%d row=%d program=%s %s\n", index, o.steps, info->序,
                            info->program.c_str(), g.c_str());
                o.wrong = true;
            }
            if (solution && !reported) {
                for (const Cell& c : t.rec) {
                    const int want = (*solution)[recordOf(c.a0)];
                    int bad = 0;
                    if (c.c0 > 0 && c.c0 != want) bad = c.c0;
                    if (c.c0 == 0 && c.a[want] == 1) bad = want;
                    if (bad) {
                        std::printf("WRONG %d step=%d row=%d program=%s cell=%d digit=%d\n", index, o.steps, info->序,
                                    info->program.c_str(), c.a0, bad);
                        o.wrong = reported = true;
                        break;
                    }
                }
            }
            if (std::any_of(t.rec.begin(), t.rec.end(), [](const Cell& c) { return c.dead(); })) {
                o.status = "dead";
                break;
            }
        }
        o.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return o;
    }

    Options opt_;
    std::vector<TechniqueRow> rows_;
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
