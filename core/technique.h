#pragma once
// What a technique program sees of the system: the run context, and the registry
// through which the step driver finds a program by its exact 程序名.

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/cell_table.h"

// Scratch tables that a family of programs owns (the fish cover table, the ALS relation
// table and its template, ...). Created on first use, kept for the whole session.
class ScratchStore {
public:
    ScratchStore() = default;
    // A copy starts empty: scratch tables belong to one solving state.
    ScratchStore(const ScratchStore&) {}
    ScratchStore& operator=(const ScratchStore&) {
        tables_.clear();
        return *this;
    }

    template <class T>
    T& get() {
        auto& slot = tables_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    void clear() { tables_.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> tables_;
};

// A relation-cache key no board can have (an empty board sums to 0/0).
inline constexpr int kInvalidCacheKey = -1;

struct RunContext {
    CellTable& 表13;
    bool hasArgs = false;  // the row's 附2 was not 0
    int 附1 = 0;
    int 附2 = 0;
    int vc40 = 1;                // result slot counter, set by the technique itself
    std::vector<Cell>& ty1;      // unit totals / cell extracts
    std::vector<Cell>& ty2;
    ScratchStore& scratch;       // 表15, 表11, 表12 and other family tables
    int& zc1;                    // ALS relation cache key
    int& zc2;
    // The stored solution of the current puzzle, read-only; null when it has none.
    const Grid* storedSolution = nullptr;

    template <class T>
    T& table() { return scratch.get<T>(); }
};

using TechniqueProgram = void (*)(RunContext&);

enum class Args { None, Required };

// Checks a row's arguments for a program that takes them: the reason it cannot run, or
// nullopt when the row is fine.
using RowCheck = std::optional<std::string> (*)(int 附1, int 附2);

struct RegisteredProgram {
    std::string name;
    TechniqueProgram run = nullptr;
    Args args = Args::None;
    RowCheck checkRow = nullptr;
};

// Registers a program under its exact name; returns true (for static registration).
bool registerProgram(std::string_view name, TechniqueProgram run, Args args = Args::None, RowCheck check = nullptr);
// Finds a program by name, trailing blanks ignored; nullptr when none is registered.
const RegisteredProgram* findProgram(std::string_view name);
// Removes a registration (tests register fakes under real names).
void unregisterProgram(std::string_view name);

#define SUDOKU_CONCAT_(a, b) a##b
#define SUDOKU_CONCAT(a, b) SUDOKU_CONCAT_(a, b)
// Registers technique program `fn` under its own name, e.g. REGISTER_PROGRAM(程序14, Args::None).
#define REGISTER_PROGRAM(fn, args) \
    [[maybe_unused]] static const bool SUDOKU_CONCAT(registered_, fn) = registerProgram(#fn, &fn, args)
// The same for a program whose rows' arguments are checked when the table is read.
#define REGISTER_PROGRAM_CHECKED(fn, args, check) \
    [[maybe_unused]] static const bool SUDOKU_CONCAT(registered_, fn) = registerProgram(#fn, &fn, args, check)
