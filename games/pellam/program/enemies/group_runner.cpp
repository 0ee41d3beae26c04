// The group runner, the action dispatch and the shared explosion action.
#include "games/pellam/program/enemies/group_runner.h"

#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"

namespace pellam {

// Walks a group of records and calls the handler for each live one, which can use run_step to pick
// the routine for its current step. Routines move a record on by rewriting its action and step
// bytes, so a change takes effect on the record's next dispatch. The explosion routines are one
// such chain, timed by timer2.
void tr_nothing() {}

void run_group(uint8_t* first, int count, const Routine* table, size_t entries, Routine after) {
    mem.work[0] = static_cast<uint8_t>(count);
    uint8_t* rec = first;
    while (mem.work[0] != 0) {
        cpu.x = rec;
        if (rec[obj::kState] != 0) {
            cpu.a = rec[obj::kAction];
            cpu.b = rec[obj::kAction + 1];
            cpu.carry = cpu.a & 0x80;
            const unsigned entry = (cpu.a + 1u) & 0xFF;
            if (entry < entries) table[entry]();
            // The handler may leave cpu.x elsewhere, and both `after` and the clear check work on
            // the record in x.
            cpu.x = rec;
            if (after != nullptr) after();
            tr_clear_check();
        }
        rec += kObjectRecordSize;
        --mem.work[0];
    }
}

void run_step(const Routine* steps, size_t count) {
    cpu.b = cpu.x[obj::kAction + 1];
    cpu.carry = cpu.b & 0x80;
    if (cpu.b < count) steps[cpu.b]();
}

void explode_start(const Explosion& e, bool bonus) {
    const uint8_t* const* lists = bonus ? e.bonus : e.plain;
    const unsigned owner = cpu.x[obj::kOwner];
    const uint8_t* script = nullptr;
    // Owner 1 with heading 3 picks list 5 * 1 + 3 = 8. Out-of-range values leave the script null,
    // so the old animation goes on while timer and step are still set.
    if (e.by_heading) {
        const unsigned heading = cpu.x[obj::kHeading];
        if (owner < 2 && heading < 5) script = lists[5 * owner + heading];
    } else if (owner < 2) {
        script = lists[owner];
    }
    start_script(script);
    cpu.x[obj::kTimer2] = 32;
    set_step(1);
}

void explode_count() {
    if (--cpu.x[obj::kTimer2] != 0) {
        tr_anim_step();
        return;
    }
    next_step();
}

void explode_vanish() {
    cpu.x[obj::kState] = 255;
    next_step();
}

void explode_free(uint8_t& live) {
    cpu.x[obj::kState] = 0;
    set_be16(cpu.x + obj::kAction, 0x0000);
    --live;
}

}  // namespace pellam
