#pragma once
// Data shipped with the program: the technique table rows, the starting puzzle bank and
// the notes document.

#include <optional>
#include <string_view>
#include <vector>

#include "data/records.h"

extern const char* const kSeedTechniques;  // tab-separated, header line first
extern const char* const kSeedPuzzles;     // one puzzle per line, 81 characters
extern const char* const kNotesDocument;

// The shipped technique rows in table order (ord set, key 0).
std::vector<TechniqueRow> seedTechniqueRows();
// The shipped puzzles' givens.
std::vector<Grid> seedPuzzles();
// Parses an 81-character puzzle ('1'-'9' givens, '.' or '0' empty); nullopt if malformed.
std::optional<Grid> parsePuzzle(std::string_view text);
