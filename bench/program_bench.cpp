// program-bench: times one run of every technique row of the shipped table on hard
// boards (the pool's puzzles tagged "hardest"/"evil", after propagation and singles).
// Usage: program-bench FILE [TAG...]

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/placement.h"
#include "data/seed_data.h"


int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: program-bench FILE [TAG...]\n");
        return 2;
    }
    std::vector<std::string> tags;
    for (int k = 2; k < argc; ++k) tags.push_back(argv[k]);
    // Tags named on the command line replace this default rather than add to it.
    if (tags.empty()) tags = {"hardest"};
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "program-bench: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<Engine> boards;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string puzzle, solution, tag;
        f >> puzzle >> solution >> tag;
        bool wanted = false;
        // The third field must equal one of the tags exactly.
        for (const std::string& t : tags) wanted |= t == tag;
        auto g = parsePuzzle(puzzle);
        if (!wanted || !g) continue;
        boards.emplace_back();
        boards.back().load(*g);
        // Singles are placed here, outside the timed span, so the figures cover the technique rows
        // alone.
        applySingles(boards.back().表13);
    }
    std::printf("boards=%zu\n", boards.size());
    for (const TechniqueRow& row : seedTechniqueRows()) {
        // Rows numbered below 4, and rows whose program findProgram does not know, are not timed.
        if (row.序 < 4 || !findProgram(row.程序名)) continue;
        double worst = 0, total = 0;
        int steps = 0;
        for (const Engine& board : boards) {
            // Each run works on its own copy, so what one row removes is not missing for the next;
            // copying comes before the clock starts and is not counted.
            Engine e = board;
            const auto start = std::chrono::steady_clock::now();
            steps += runRow(e, row.程序名, row.附2 != 0, row.附1, row.附2);
            double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            total += us;
            worst = std::max(worst, us);
        }
        // With no boards the mean is printed as 0 instead of dividing by zero.
        std::printf("%3d %-8s %d/%d us_mean=%.1f us_max=%.1f steps=%d %s\n", row.序, row.程序名.c_str(), row.附1,
                    row.附2, boards.empty() ? 0 : total / boards.size(), worst, steps, row.技巧名.c_str());
    }
    return 0;
}
