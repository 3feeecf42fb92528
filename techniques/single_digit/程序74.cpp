#include "techniques/single_digit/fish_frame.h"

// Fish of four base lines: jellyfish and its finned forms.
void 程序74(RunContext& ctx) { runFishDriver(ctx, 74); }

namespace {
std::optional<std::string> checkRow74(int 附1, int 附2) { return fishRowProblem(74, 附1, 附2); }
}  // namespace

REGISTER_PROGRAM_CHECKED(程序74, Args::Required, checkRow74);
