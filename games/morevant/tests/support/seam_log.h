// The log of the type stand-ins (type_stand_ins.h) the tests put into type
// tables of their own: each notes its name when it runs, while a test keeps
// the log; otherwise nothing is kept.
#pragma once
#include <string>
#include <vector>

namespace morevant {

void seam_log_keep(bool keep);
void seam_note(const char* name);
// Whether the log is kept (a stand-in that builds its entry checks first).
bool seam_log_kept();
const std::vector<std::string>& seam_log();
void seam_log_clear();

}  // namespace morevant
