#pragma once
#include "core/technique.h"

// Give-up hint: marks the cells of every house whose nine empty cells hold each digit in
// exactly two (or three) places, listing each marked cell's candidates in f1.
void 程序01(RunContext& ctx);
