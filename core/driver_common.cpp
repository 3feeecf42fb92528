/*
 * Helpers for the end of a solve: they count filled cells, place a digit in a dead cell, check a
 * full grid and store its result. recordCompletion validates first, then gathers grade and last
 * technique and writes them with the solution. Unit checks use a mask with bit d set for digit d.
 */
#include "core/driver_common.h"

#include "core/grading.h"

int filledCount(const CellTable& table) {
    int n = 0;
    for (const Cell& c : table.rec) n += c.c0 > 0;
    return n;
}

Cell* firstDeadCell(CellTable& table) {
    return table.first([](const Cell& c) { return c.c0 == 0 && c.b[0] == 9; });
}

Cell* endgameFill(CellTable& table) {
    Cell* dead = firstDeadCell(table);
    if (!dead) return nullptr;
    for (int kind = 1; kind <= 3; ++kind) {
        int present = 0;
        // An empty cell sets bit 0, which the search from 9 down to 1 never reads; a unit lacking
        // 2 and 7 yields 7.
        for (int id : unitCells(kind, dead->unit(kind))) present |= 1 << table.byId(id).c0;
        int largest = 0;
        for (int d = 9; d >= 1 && !largest; --d)
            if (!(present & (1 << d))) largest = d;
        dead->b[2 + kind] = largest;  // b3 box, b4 row, b5 column
    }
    const int digit = dead->b[3];
    const bool agree = digit > 0 && dead->b[4] == digit && dead->b[5] == digit;
    // Reset before the agreement test, so both outcomes leave these marks at 0.
    dead->b[3] = dead->b[4] = dead->b[5] = 0;
    if (!agree) return nullptr;
    dead->c0 = digit;
    return dead;
}

bool validFullGrid(const CellTable& table) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
            int seen = 0;
            for (int id : unitCells(kind, u)) seen |= 1 << table.byId(id).c0;
            // Bits 1 to 9 exactly: an empty cell would set bit 0, and a repeat among nine cells
            // leaves another digit's bit clear.
            if (seen != 0x3FE) return false;
        }
    return true;
}

std::optional<Grid> storedSolution(const Database& db) {
    auto current = db.currentPuzzle();
    if (!current || current->解 != 1) return std::nullopt;
    return current->x;
}

SolveRecord solveRecord(const DriverEnv& env, const char* defaultTechnique) {
    SolveRecord r;
    r.gradeText = gradeText(gradeNumber(env.engine.vars));
    r.lastUsed = lastUsedTechnique(env.db.techniqueRows());
    if (r.lastUsed.empty()) r.lastUsed = defaultTechnique;
    return r;
}

bool recordCompletion(DriverEnv& env, int completed, SolveRecord& record) {
    if (!validFullGrid(env.engine.表13)) return false;
    record = solveRecord(env, "区块摒除法");
    Grid solution{};
    for (int k = 0; k < 81; ++k) solution[k] = env.engine.表13.rec[k].c0;
    env.db.writeCompletion(completed, record.gradeText, record.lastUsed, gradeNumber(env.engine.vars), solution);
    return true;
}
