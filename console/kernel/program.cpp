// Program start and game exit: recorded, then the run ends.
#include "console/kernel/program.h"

#include <string>

#include "console/errors.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"

namespace console {

namespace {
// Ends a run from inside a console thread and supplies the argument block the program sees at its
// start. LoadExec fills the shared start record and ExitGame needs none; both then leave through
// end_run(), which throws to unwind the calling thread. For the start arguments, a block set by
// front_end_start() comes before the one in the run's configuration.
bool g_refuse_next = false;
bool g_replace_prohibited = false;
}  // namespace

int LoadExec(const char* path, const LoadExecParam* param) {
    if (path == nullptr) return kErrorInvalidArgument;
    if (g_refuse_next) {
        // The refusal is used up here, so the next call can succeed.
        g_refuse_next = false;
        return kErrorLoadExecRefused;
    }
    ProgramStartRecord& r = internal::program_start_record();
    r.path = path;
    r.has_arguments = param != nullptr;
    r.arguments.clear();
    // A parameter block with args 0 or below, or a null argp, still counts as having arguments,
    // but with no bytes.
    if (param != nullptr && param->argp != nullptr && param->args > 0) {
        const uint8_t* p = static_cast<const uint8_t*>(param->argp);
        r.arguments.assign(p, p + param->args);
    }
    internal::end_run(RunEnd::ProgramStart, kExitOk, std::string("program start: ") + path);
}

void ExitGame() { internal::end_run(RunEnd::GameExit, kExitOk, "game exit"); }

int UmdReplaceProhibit() { g_replace_prohibited = true; return 0; }
int UmdReplacePermit() { g_replace_prohibited = false; return 0; }

StartArguments start_arguments() {
    // The result points into storage owned elsewhere, so a later front_end_start() or reset can
    // invalidate it. An empty front-end block falls through to the configuration.
    const std::vector<uint8_t>& a = internal::front_end_arguments();
    if (!a.empty()) return {a.data(), static_cast<uint32_t>(a.size())};
    const RunConfig& c = internal::config();
    return {c.start_arguments.data(), static_cast<uint32_t>(c.start_arguments.size())};
}

bool front_end_handover() {
    const RunConfig& c = internal::config();
    return c.hand_over_from_stick && !c.has_start_arguments;
}

void front_end_start(const uint8_t* data, uint32_t length) {
    internal::front_end_arguments().assign(data, data + length);
}

}  // namespace console

namespace console::internal {
std::vector<uint8_t>& front_end_arguments() {
    static std::vector<uint8_t> a;
    return a;
}
void program_reset() {
    front_end_arguments().clear();
    g_refuse_next = false;
    g_replace_prohibited = false;
}
void program_refuse_next_load_exec() { console::g_refuse_next = true; }
}  // namespace console::internal
