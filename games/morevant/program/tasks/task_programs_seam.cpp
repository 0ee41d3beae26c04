// Stand-ins for the system-task programs of later subjects until their files
// land: each notes its name in the seam log and returns (its task ends).
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/tasks/task_programs.h"

namespace morevant {

void xr_task_rom_table_program() { seam_note("xr_task_rom_table_program"); }

}  // namespace morevant
