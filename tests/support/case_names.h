#pragma once
// Names the cases of a parameterised test after their `name` field, so each test is named
// by what it checks, the same in every build.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A test name holds letters, digits and underscores only: each run of other characters
// becomes one underscore, none at either end.
inline std::string testNameOf(std::string_view text) {
    std::string out;
    bool gap = false;
    for (char ch : text) {
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (!word) {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out += '_';
        gap = false;
        out += ch;
    }
    return out;
}

// Name generator for INSTANTIATE_TEST_SUITE_P over cases that carry a `name`.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return testNameOf(info.param.name);
    }
};
