/*
 * Keeps names in call order, repeats included, in a list and flag of its own.
 */
#include "games/morevant/tests/support/seam_log.h"

namespace morevant {

namespace {

bool g_keep = false;
std::vector<std::string>& log() {
    static std::vector<std::string> entries;
    return entries;
}

}  // namespace

void seam_log_keep(bool keep) {
    g_keep = keep;
    log().clear();
}

void seam_note(const char* name) {
    if (g_keep) log().emplace_back(name);
}

bool seam_log_kept() { return g_keep; }

// The reference is to the live list, so later notes and clears show through it.
const std::vector<std::string>& seam_log() { return log(); }
void seam_log_clear() { log().clear(); }

}  // namespace morevant
