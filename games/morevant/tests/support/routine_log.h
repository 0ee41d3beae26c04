// The log of the type stand-ins (type_stand_ins.h) the tests put into type
// tables of their own: each notes its name when it runs, while a test keeps
// the log; otherwise nothing is kept.
#pragma once
#include <string>
#include <vector>

namespace morevant {

void routine_log_keep(bool keep);
void routine_note(const char* name);
// Whether the log is kept (a stand-in that builds its entry checks first).
bool routine_log_kept();
const std::vector<std::string>& routine_log();
void routine_log_clear();

}  // namespace morevant
