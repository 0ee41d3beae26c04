// The system-task program of a later subject that the start dispatcher
// names: the ending's table program. Its file lands with its own subject;
// task_programs_seam.cpp holds a checked stand-in until then (it notes its
// name and returns, which ends its task). The text printer is
// text_printer.h's. The stage events' and the scenery's programs are ../events/'s and
// ../scenery/'s.
#pragma once

namespace morevant {

void xr_task_rom_table_program();  // 104

}  // namespace morevant
