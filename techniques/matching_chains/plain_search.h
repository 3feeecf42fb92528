#pragma once
// The plain matching-chain search: conjugate-link starts (or bivalue starts), then search
// levels that each add a weak and a strong link by five extension kinds in fixed order,
// handing chain ends to the end checks 02 and 03. Runs to the end; never stops early.

#include <array>
#include <string>

#include "core/technique.h"

namespace match {

// Extension kinds, as bits of PlainConfig::kinds.
enum : unsigned {
    kBoxPair = 1u << 1,
    kRowPair = 1u << 2,
    kColumnPair = 1u << 3,
    kBivalue = 1u << 4,
    kSwitch = 1u << 5,
    kPairs = kBoxPair | kRowPair | kColumnPair,
    kAllKinds = kPairs | kBivalue | kSwitch,
};

struct PlainConfig {
    int af31 = 34;
    std::string af32, af33, af34;
    int af35 = 1, af36 = 0, af37 = 1, af38 = 0;
    int deepest = 3;      // last search level
    int firstJudged = 1;  // ends of this level and deeper are handed to the end checks
    std::array<unsigned, 7> kinds{};  // extension kinds allowed at each level
};

// Every link field of every cell starts a chain on its link (程序030, 程序032, 程序026).
void runLinkStartSearch(RunContext& ctx, const PlainConfig& cfg);
// Every cell that is bivalue when its turn comes starts chains with each digit, through a
// level 0 of pair and bivalue steps (程序031).
void runBivalueStartSearch(RunContext& ctx, const PlainConfig& cfg);

}  // namespace match
