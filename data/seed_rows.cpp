/*
 * Turns shipped text into records and grids: technique lines are split at tabs and their fields
 * read by position, puzzle lines are parsed character by character. A short technique line stops
 * the load with an exception, while an unparsable puzzle line is skipped.
 */
#include <sstream>

#include "data/database.h"
#include "data/seed_data.h"

namespace {
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    // Empty fields are kept so that later columns hold their positions: two tabs in a row give an
    // empty string between them, and n tabs give n + 1 fields.
    for (char ch : line) {
        if (ch == '\t')
            out.emplace_back();
        else if (ch != '\r')
            out.back() += ch;
    }
    return out;
}
}  // namespace

std::vector<TechniqueRow> seedTechniqueRows() {
    std::vector<TechniqueRow> rows;
    std::istringstream in(kSeedTechniques);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (blank(line)) continue;
        std::vector<std::string> f = splitTabs(line);
        // f[19] is the last index read below, so a line needs at least 20 fields; extra ones are
        // ignored.
        if (f.size() < 20) throw DbError("技巧表种子数据格式错误: " + line);
        auto num = [&](int k) { return f[k].empty() ? 0 : std::stoi(f[k]); };
        TechniqueRow r;
        r.ord = num(0);
        r.序 = num(1);
        r.序1 = num(2);
        r.序2 = num(3);
        r.序3 = num(4);
        r.程序名 = f[5];
        r.关 = num(6);
        r.附1 = num(7);
        r.附2 = num(8);
        r.ac01 = num(9);
        r.路 = num(10);
        r.技巧级别 = f[11];
        r.技巧名 = f[12];
        r.英文名 = f[13];
        r.用 = f[14];
        r.使用数 = num(15);
        r.页数 = num(16);
        r.难度 = f[17];
        r.原文件名 = f[18];
        r.原文件网址 = f[19];
        rows.push_back(r);
    }
    return rows;
}

std::optional<Grid> parsePuzzle(std::string_view text) {
    if (text.size() != 81) return std::nullopt;
    Grid g{};
    for (int k = 0; k < 81; ++k) {
        char ch = text[k];
        if (ch >= '1' && ch <= '9')
            g[k] = ch - '0';
        else if (ch != '.' && ch != '0')
            return std::nullopt;
    }
    return g;
}

std::vector<Grid> seedPuzzles() {
    std::vector<Grid> out;
    std::istringstream in(kSeedPuzzles);
    std::string line;
    while (std::getline(in, line))
        if (auto g = parsePuzzle(trimmed(line))) out.push_back(*g);
    return out;
}
