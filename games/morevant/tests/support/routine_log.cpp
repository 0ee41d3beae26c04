/*
 * Gathers names in call order in one list shared by the whole process, behind a flag that starts
 * off.
 */
#include "games/morevant/tests/support/routine_log.h"

namespace morevant {

namespace {

bool g_keep = false;
std::vector<std::string>& log() {
    static std::vector<std::string> entries;
    return entries;
}

}  // namespace

void routine_log_keep(bool keep) {
    g_keep = keep;
    // Switching off clears too, so read the entries before calling this with false.
    log().clear();
}

void routine_note(const char* name) {
    if (g_keep) log().emplace_back(name);
}

bool routine_log_kept() { return g_keep; }

const std::vector<std::string>& routine_log() { return log(); }
void routine_log_clear() { log().clear(); }

}  // namespace morevant
