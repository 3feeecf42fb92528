#pragma once
// Boards holding the shapes of 程序65, 程序025 and 程序029, which random grids almost never
// hold: the shape tests check them as they stand, and the soundness sweep moves them about
// the grid.

#include "tests/als2/als2_support.h"

namespace als2_test::shapes {

// 程序65. Pivot 18 {2,3}; row 1's cells with 2 or 3 are 11, 12, 18, holding 1 2 3 5. The
// cross cell 11 meets column 1 in box 1 (11 21 31, outside digit 7); 41 and 51 cover it.
inline const Fixture kLineSetCrossingBox{
    "three-cell set with one outside digit", 0, nullptr,
    {{18, "23"}, {11, "123"}, {12, "125"}, {13, "16"}, {21, "35"}, {31, "57"}, {41, "27"}, {51, "37"}}};

// 程序025. Start 41 {5,6} on column 1, Q 51 {6,7} (q 7, k 6, m 5); in box 1 R 31 {2,6,7},
// T 33 {1,2,6}, U 13 {1,5,6}, V 23 {2,5}. 5 goes from 21, which sees S, U and V.
inline const Fixture kBoxLinePairBivalueQ{"bivalue Q", 183, R"(
3 9 [156] [6] 7 4 8 [5] 2
[58] [2] [25] 3 9 1 4 7 6
[267] 4 [126] 5 [2] 8 3 [1] 9
[56] 1 3 7 4 9 [6] 2 8
[67] [7] 9 8 3 2 1 4 5
[2] 8 4 1 6 5 7 9 3
1 6 [2] 4 5 3 9 8 7
4 5 7 9 8 6 2 3 1
9 3 8 2 1 7 5 6 4)"};

// 程序025. Start 67 {4,8}, trivalue Q 57 {2,4,8} (k is the higher digit 8, m = 4); T's
// third digit is q = 2, which still eliminates: 27 loses 4.
inline const Fixture kBoxLinePairTrivalueQ{"trivalue Q with t = q", 51, R"(
[2] 5 3 1 [4] 9 6 [248] 7
6 7 8 2 [5] 3 [49] 1 [45]
1 4 9 [8] 6 7 [258] [258] 3
4 6 2 5 9 8 3 7 1
7 [8] 1 6 3 [2] [248] 9 [5]
3 9 5 7 1 [4] [48] 6 [2]
5 3 7 9 8 1 [2] [4] 6
9 2 4 3 7 6 1 [5] 8
8 1 6 4 2 5 7 3 9)"};

// 程序029. S 11 and S2 12 {1,2,3} on row 1, X = 13; p = 3: C1 21 {1,3,4}, C2 23 {3,7}
// (or {1,3,7}), C3 27 {4,7,9}, C4 18 {1,3,9}.
inline const Fixture kTwinsBivalueC2{
    "bivalue C2", 0, nullptr,
    {{11, "123"}, {12, "123"}, {13, "36"}, {21, "134"}, {23, "37"}, {27, "479"}, {18, "139"}}};
inline const Fixture kTwinsTrivalueC2{
    "trivalue C2", 0, nullptr,
    {{11, "123"}, {12, "123"}, {13, "36"}, {21, "134"}, {23, "137"}, {27, "479"}, {18, "139"}}};

// 程序029. S 22 and S2 32 {1,4,9} share column 2, X = 12. p = 1: C1 13 {1,4,6}, C2 23
// {1,7}, C3 43 {5,6,7}, C4 62 {1,4,5}.
inline const Fixture kTwinsOnAColumn{
    "twins on a column", 0, nullptr,
    {{22, "149"}, {32, "149"}, {12, "12"}, {13, "146"}, {23, "17"}, {43, "567"}, {62, "145"}}};

inline const std::vector<const Fixture*>& all() {
    static const std::vector<const Fixture*> list{&kLineSetCrossingBox, &kBoxLinePairBivalueQ, &kBoxLinePairTrivalueQ,
                                                  &kTwinsBivalueC2,     &kTwinsTrivalueC2,     &kTwinsOnAColumn};
    return list;
}

}  // namespace als2_test::shapes
