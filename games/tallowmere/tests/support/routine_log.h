// The tests' log of the program's flow, and their choice of what runs as the
// attract task. The program's own attract_task and stage_tables_setup are
// linked behind these tests' forms (ld --wrap, CMakeLists.txt): each form notes
// its name in the routine log while it is kept, then runs the program's routine,
// or in the attract's case the stand-in a test asks for.
#pragma once
#include <string>
#include <vector>

namespace tallowmere {

// the routine log: the routines noted, in order, with the frame counter word
// (A5+0x8116) at the time, while kept.
struct RoutineCall {
    std::string name;
    int frame;
};
void routine_log_keep(bool keep);
const std::vector<RoutineCall>& routine_log();
void routine_note(const char* name);

// What runs in place of the attract sequence while a test asks for it: the
// test card (test_card.h), or a task that only sleeps a frame at a time (for
// tests of the flow around it); none, the program's attract sequence. The
// stand-ins note "attract_task" when they start; the program's attract notes
// nothing.
enum class AttractStandIn { none, test_card, idle };
void attract_stand_in(AttractStandIn which);

}  // namespace tallowmere
