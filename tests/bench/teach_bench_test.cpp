// teach-bench as a command: runs the built program on small files and reads its output
// and exit status.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Cells run row by row, so indexes 0 to 8 are the first row. Its empty cells are at 0, 4 and 5,
// which the swapped and gap solutions below rely on.
const std::string kPuzzle = ".265..738.47.289.159.137..2.6..7.413..43125..913.6..8.8..746.954.195.82.659..137.";
const std::string kSolution = "126594738347628951598137642265879413784312569913465287832746195471953826659281374";

// A path as one shell word.
std::string quoted(const std::string& path) {
    // Between single quotes the shell takes spaces, $ and * literally, which holds for a path that
    // has no single quote of its own.
    std::string q(1, '\'');
    q += path;
    q += '\'';
    return q;
}

struct Result {
    // Stays -1 when the command could not be started or did not exit normally; the tests expect 0
    // or 2, so -1 fails them.
    int status = -1;
    std::string out, err;
};

class TeachBench : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keep test processes that run at the same time out of each
        // other's files.
        folder = fs::temp_directory_path() /
                 ("teach_bench_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run leaves its folder behind, and process ids come round again, so old files
        // are cleared first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes a file in the test folder; returns its path quoted for the command line.
    std::string write(const std::string& name, const std::string& content) {
        const fs::path p = folder / name;
        // Binary mode keeps "\r\n" and "\r" exactly as given. The temporary stream closes at the
        // end of this statement, so the content is on disk before a command reads it.
        std::ofstream(p, std::ios::binary) << content;
        return quoted(p.string());
    }

    // Runs teach-bench with these arguments (already quoted for the shell).
    Result run(const std::string& args) {
        // popen gives one pipe, used here for stdout, so stderr goes through a file that each run
        // overwrites.
        const std::string errFile = (folder / "stderr.txt").string();
        // args stays unquoted as a whole, so one string can carry several arguments, including ''
        // for an empty one.
        const std::string command = quoted(TEACH_BENCH) + " " + args + " 2>" + quoted(errFile);
        Result r;
        std::FILE* p = ::popen(command.c_str(), "r");
        if (!p) return r;
        char buffer[4096];
        // Appends by byte count and reads to the end before pclose, so the program can finish
        // writing whatever the size of its output.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) r.out.append(buffer, n);
        const int wait = ::pclose(p);
        // pclose returns a wait status, not the exit code. Death by a signal has no exit code and
        // becomes -1.
        r.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        std::ostringstream err;
        // An empty file inserts nothing and sets failbit on err, but str() still returns an empty
        // string.
        err << std::ifstream(errFile).rdbuf();
        r.err = err.str();
        return r;
    }

    fs::path folder;
};

// getline drops the "\n" and adds no entry for a final one: "a\nb\n" gives two lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(TeachBench, BadCommandLinesAreUsageErrors) {
    const std::string file = write("one.txt", kPuzzle + " " + kSolution + "\n");
    const std::string other = write("two.txt", kPuzzle + "\n");
    // The limits cover no number, a negative, an empty value, trailing text, a value beyond 32
    // bits and an option with nothing after it.
    const struct {
        std::string args, message;
    } cases[] = {
        {"--max-steps abc " + file, "--max-steps"},
        {"--max-steps -5 " + file, "--max-steps"},
        {"--max-steps '' " + file, "--max-steps"},
        {"--max-steps 12x " + file, "--max-steps"},
        {"--max-steps 99999999999 " + file, "--max-steps"},
        {file + " --max-steps", "--max-steps"},
        {file + " " + other, "one FILE only"},
        {"", "no FILE"},
        {"--fast " + file, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2);
        // Usage errors write to stderr only, even when a readable FILE was named as well.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: teach-bench"), std::string::npos) << r.err;
    }
    // A good limit is taken as given.
    const Result limited = run("--max-steps 1 " + file);
    EXPECT_EQ(limited.status, 0) << limited.err;
    // rfind with position 0 can match only at the start, so a result of 0 means the output begins
    // with this text.
    EXPECT_EQ(limited.out.rfind("1 limit steps=1 ms=", 0), 0u) << limited.out;
}

// Requested help goes to stdout with status 0, whereas a usage error prints to stderr with status
// 2.
TEST_F(TeachBench, HelpPrintsTheUsage) {
    const Result r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: teach-bench [--quick] [--max-steps N] [--rows] FILE\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(TeachBench, UnreadableInputExitsTwo) {
    // On Linux a directory can often be opened and fails only when read, unlike a missing path, so
    // both are tried.
    fs::create_directories(folder / "dir");
    for (const fs::path& p : {folder / "dir", folder / "missing.txt"}) {
        SCOPED_TRACE(p.string());
        const Result r = run(quoted(p.string()));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out.find("puzzles="), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("cannot read " + p.string() + ": "), std::string::npos) << r.err;
    }
}

TEST_F(TeachBench, EveryLineEndSplitsLines) {
    const std::string rows[] = {kPuzzle + " " + kSolution + " kids", kPuzzle + " " + kSolution, kPuzzle};
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        // A blank line between, and no end after the last line.
        const std::string file = write("ends.txt", rows[0] + end + end + rows[1] + end + rows[2]);
        // A limit of one step ends all three puzzles with the verdict limit, which is why solved,
        // stuck and wrong are all 0 in the summary.
        const Result r = run("--max-steps 1 " + file);
        EXPECT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        // Three puzzles plus the summary: the blank line gets no output and no number. This must
        // be an ASSERT because out[0] to out[3] are indexed next.
        ASSERT_EQ(out.size(), 4u) << r.out;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k].rfind(std::to_string(k + 1) + " limit steps=1 ", 0), 0u) << out[k];
        EXPECT_EQ(out[3].rfind("puzzles=3 solved=0 stuck=0 wrong=0 ", 0), 0u) << out[3];
        EXPECT_NE(out[3].find(" invalid=0"), std::string::npos) << out[3];
    }
}

TEST_F(TeachBench, LinesThatAreNotAPuzzleAreInvalidNotWrong) {
    std::string swapped = kSolution;  // two empty cells of the first row swapped: fits the givens
    // The first row becomes 126549738, still nine different digits, but column 5 now has 4 in rows
    // 1 and 7.
    std::swap(swapped[4], swapped[5]);
    std::string relabelled = kSolution;  // a valid grid, but 1 and 2 trade places
    // Trading two digits everywhere keeps rows, columns and boxes valid, so only the comparison
    // with the givens can reject it: the given 2 in the second cell is now 1.
    for (char& ch : relabelled) ch = ch == '1' ? '2' : ch == '2' ? '1' : ch;
    std::string gap = kSolution;
    gap[0] = '.';
    const struct {
        std::string line, verdict;
    } cases[] = {
        {kPuzzle + " " + kSolution, "solved steps="},
        {kPuzzle + " " + swapped, "invalid solution repeats a digit in a row, column or box"},
        {kPuzzle + " " + relabelled, "invalid solution does not fit the puzzle"},
        {kPuzzle + " " + gap, "invalid solution is not a complete grid"},
        {kPuzzle + " " + kSolution.substr(1), "invalid solution is not a complete grid"},
        {kPuzzle.substr(1), "invalid malformed puzzle (81 characters 1-9, . or 0)"},
        {"11" + std::string(79, '.'), "invalid contradictory givens"},
    };
    std::string content;
    for (const auto& c : cases) content += c.line + "\n";
    const Result r = run(write("mixed.txt", content));
    // Invalid lines are reported as results and leave the status at 0, unlike a file that cannot
    // be read.
    EXPECT_EQ(r.status, 0) << r.out;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), std::size(cases) + 1) << r.out;
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(out[k].rfind(std::to_string(k + 1) + " " + cases[k].verdict, 0), 0u) << out[k];
    // The existing fields keep their names and order; invalid= comes last.
    EXPECT_TRUE(std::regex_match(out.back(), std::regex("puzzles=7 solved=1 stuck=0 wrong=0 ms_total=[0-9.]+ "
                                                        "ms_median=[0-9.]+ ms_max=[0-9.]+ invalid=6")))
        << out.back();
}

}  // namespace
