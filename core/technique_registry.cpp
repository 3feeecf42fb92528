/*
 * Keeps the technique programs in a map by name. The map is created on first use, because
 * REGISTER_PROGRAM fills it during static initialisation, when a plain global might not exist yet.
 */
#include "core/technique.h"

namespace {
std::map<std::string, RegisteredProgram, std::less<>>& registry() {
    static std::map<std::string, RegisteredProgram, std::less<>> programs;
    return programs;
}
}  // namespace

bool registerProgram(std::string_view name, TechniqueProgram run, Args args, RowCheck check) {
    std::string key = trimRight(name);
    // Registering a name again replaces the earlier entry.
    registry()[key] = RegisteredProgram{key, run, args, check};
    return true;
}

const RegisteredProgram* findProgram(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

void unregisterProgram(std::string_view name) { registry().erase(trimRight(name)); }
