#include "techniques/single_digit/fish_frame.h"

// Fish of two base lines plus an added box or line (Franken and mutant fish).
void 程序72(RunContext& ctx) { runFishDriver(ctx, 72); }

namespace {
std::optional<std::string> checkRow72(int 附1, int 附2) { return fishRowProblem(72, 附1, 附2); }
}  // namespace

REGISTER_PROGRAM_CHECKED(程序72, Args::Required, checkRow72);
