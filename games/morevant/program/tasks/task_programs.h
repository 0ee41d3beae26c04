// The system-task programs of later subjects that the start dispatcher names:
// the script sequence of ROM bank 04 and the ending's table program. Their
// files land with their own issues; task_programs_seam.cpp holds checked
// stand-ins until then (each notes its name and returns, which ends its
// task). The stage events' and the scenery's programs are ../events/'s and
// ../scenery/'s.
#pragma once

namespace morevant {

void xr_task_rom_script();         // 24
void xr_task_rom_table_program();  // 104

}  // namespace morevant
