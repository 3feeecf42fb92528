#pragma once
// Record layouts of the persistent tables: the puzzle bank 表21, the technique table 表4
// and the input record 表1.

#include <string>

#include "core/cell.h"

struct PuzzleRecord {
    long long key = 0;  // stable hidden key
    int ord = 0;        // table order (previous/next)
    int 编号 = 0;
    int 已知数 = 0;
    int 完成数 = 0;
    std::string 难度;
    std::string 技巧名称;
    int 级别 = 0;
    int 解 = 0;
    std::string aa1;  // "*" on the current puzzle
    Grid xy{};        // givens
    Grid x{};         // stored solution
};

struct TechniqueRow {
    long long key = 0;  // stable hidden key
    int ord = 0;        // table order
    int 序 = 0;
    int 序1 = 0, 序2 = 0, 序3 = 0;
    std::string 程序名;
    int 关 = 0;
    int 附1 = 0, 附2 = 0;
    int ac01 = 0;
    int 路 = 0;
    std::string 技巧级别;
    std::string 技巧名;
    std::string 英文名;
    std::string 用;
    int 使用数 = 0;
    int 页数 = 0;
    std::string 难度;
    std::string 原文件名;
    std::string 原文件网址;
};

// Field name of cell `id` in a family: "xy" + id, "x" + id.
inline std::string cellField(const char* family, int id) { return family + std::to_string(id); }
