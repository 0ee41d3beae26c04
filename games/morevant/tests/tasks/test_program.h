// The program's tables as a test sets them for its runs: its arming (run by
// system task 0 before its body 0), its system task programs by place (entry
// 4 n), the frame routine's end (its work, then its end: frame_hook unless a
// test puts its own), its object types (all three roles of a type it names)
// and the routines it writes into resume references (code_address_of). A
// test changes `test_program()` and installs it before a run; uninstalling
// puts the program's own tables back.
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/program/objects/type_dispatch.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/program/runtime/task_entries.h"

namespace morevant::test {

struct ObjectType {
    TranslatedRoutine start = nullptr;
    TranslatedRoutine end = nullptr;
    TranslatedRoutine frame = nullptr;
};

struct TestProgram {
    // Run by task 0 when it starts; when it arms slot 0 again with another
    // entry, task 0 runs that entry's program instead of body 0.
    void (*arm)() = nullptr;
    // System task programs by place (entry / 4); null keeps the program's own
    // (body 0: task 0 ends after the arming).
    TranslatedRoutine bodies[kTaskPrograms] = {};
    TranslatedRoutine frame_work = nullptr;
    TranslatedRoutine frame_end = frame_hook;
    ObjectType types[kTypeEntries] = {};
};

inline TestProgram& test_program() {
    static TestProgram p;
    return p;
}

// A routine's code for a resume reference.
inline uint32_t reference_of(TranslatedRoutine r) { return code_address_of(r); }

namespace detail {

inline void task0_program() {
    TestProgram& p = test_program();
    if (p.arm != nullptr) p.arm();
    uint8_t* slot = system_task_slot(0);
    const uint8_t entry = slot[kTaskEntry];
    slot[kTaskState] = kTaskRunning;
    if (entry != 0) {
        *wram7e(kStarterEntry) = entry;
        system_task_entry();
        return;
    }
    if (p.bodies[0] != nullptr) p.bodies[0]();
}

inline void frame_end() {
    TestProgram& p = test_program();
    if (p.frame_work != nullptr) p.frame_work();
    if (p.frame_end != nullptr) p.frame_end();
}

}  // namespace detail

inline void test_program_install() {
    TestProgram& p = test_program();
    system_task_programs_reset();
    TranslatedRoutine* programs = system_task_programs();
    programs[0] = detail::task0_program;
    for (int i = 1; i < kTaskPrograms; ++i)
        if (p.bodies[i] != nullptr) programs[i] = p.bodies[i];
    type_tables_reset();
    for (int t = 0; t < kTypeEntries; ++t) {
        const ObjectType& o = p.types[t];
        if (o.start == nullptr && o.end == nullptr && o.frame == nullptr) continue;
        type_table(kRoleStart)[t] = {o.start};
        type_table(kRoleDying)[t] = {o.end};
        type_table(kRoleFrame)[t] = {o.frame};
    }
    frame_interrupt_hook = detail::frame_end;
}

// The program's own tables back, and the test program cleared.
inline void test_program_uninstall() {
    system_task_programs_reset();
    type_tables_reset();
    frame_interrupt_hook = frame_hook;
    test_program() = TestProgram{};
}

}  // namespace morevant::test
