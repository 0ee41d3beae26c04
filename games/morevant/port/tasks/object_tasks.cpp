#include "games/morevant/port/tasks/object_tasks.h"

#include <cstdint>

#include "console/kernel/contexts.h"
#include "console/kernel/memory.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/program_entries.h"

namespace morevant {

namespace {

// What a slot's context holds: nothing, a routine that runs or waits, or a
// routine that has returned (its context is left and is not resumed).
enum class Held : uint8_t { kNothing, kTask };

// Each slot's console context (0: none yet).
int g_context[kObjectSlots];
Held g_held[kObjectSlots];
TranslatedRoutine g_routine[kObjectSlots];

// The pass: the context it runs on, its mark, the slot it stands at and
// whether that slot goes on at its per-frame handler.
int g_runner = -1;
bool g_in_pass = false;
console::ContextMark g_mark;
int g_cursor = 0;
bool g_at_handler = false;

// How a slot's context came back to the pass.
enum class Back : uint8_t { kNothing, kWaited, kReturned };
Back g_back = Back::kNothing;

constexpr int kContinuePass = 1;

const char* const kSlotNames[kObjectSlots] = {
    "object task 0",  "object task 1",  "object task 2",  "object task 3",  "object task 4",  "object task 5",
    "object task 6",  "object task 7",  "object task 8",  "object task 9",  "object task 10", "object task 11",
    "object task 12", "object task 13", "object task 14", "object task 15", "object task 16", "object task 17",
    "object task 18", "object task 19", "object task 20", "object task 21", "object task 22", "object task 23",
    "object task 24", "object task 25", "object task 26", "object task 27", "object task 28", "object task 29",
    "object task 30", "object task 31", "object task 32", "object task 33", "object task 34", "object task 35",
    "object task 36", "object task 37", "object task 38", "object task 39", "object task 40", "object task 41",
    "object task 42", "object task 43", "object task 44", "object task 45", "object task 46", "object task 47",
    "object task 48", "object task 49", "object task 50", "object task 51", "object task 52"};

uint8_t* wram(uint32_t address) { return wram7e(address); }

// The freeze flags let only a few slots run.
bool slot_runs(int k) {
    if (*wram(kFreezeAll) != 0) return k == 0 || k == 1 || k == 50 || k == 51;
    if (*wram(kFreezeSome) != 0) return k == 0 || k == 50 || k == 51 || k == 52;
    return true;
}

// The bottom of every slot's context: the routine it was started with, on the
// slot's `d`. A routine that returns ends the pass (its context is left).
void slot_main(void* arg) {
    const auto k = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    *reg_d = static_cast<uint16_t>(object_slot_address(k));
    g_routine[k]();
    g_held[k] = Held::kNothing;
    g_back = Back::kReturned;
    console::context_leave(g_runner);
    console::fatal("morevant: the object pass's context is gone");
}

// Runs routine r afresh on slot k's context; comes back when it waits or
// returns (a continuation of the pass jumps to the pass's mark instead).
void run_in_slot(int k, TranslatedRoutine r) {
    if (r == nullptr) {
        g_back = Back::kReturned;
        return;
    }
    g_routine[k] = r;
    // The console's stack pool has room for a live task on every slot at
    // once; a start that finds no stack left stops the run, naming the slot.
    const int id = console::context_renew(g_context[k], kSlotNames[k], slot_main,
                                          reinterpret_cast<void*>(static_cast<intptr_t>(k)));
    if (id <= 0) console::fatal("morevant: no host stack left for object task %d", k);
    g_context[k] = id;
    g_held[k] = Held::kTask;
    g_back = Back::kNothing;
    if (console::context_switch(id) != 0) console::fatal("morevant: object task %d cannot be started", k);
}

// Resumes slot k's task where it waits; a routine written into its resume
// reference meanwhile starts afresh instead (what it was doing is dropped).
void resume_slot(int k, const uint8_t* slot) {
    const uint32_t reference = rd24(slot + kObjResume);
    if ((reference >> 16) != 0) {
        if (TranslatedRoutine r = routine_of_reference(reference)) {
            run_in_slot(k, r);
            return;
        }
    }
    if (g_held[k] != Held::kTask || g_context[k] <= 0) {
        g_back = Back::kWaited;  // nothing to resume: the pass goes on
        return;
    }
    g_back = Back::kNothing;
    if (console::context_switch(g_context[k]) != 0) console::fatal("morevant: object task %d cannot be resumed", k);
}

// A free slot gives its context back to the pool.
void reclaim(int k) {
    if (g_context[k] > 0 && g_context[k] != console::context_current()) {
        console::context_delete(g_context[k]);
        g_context[k] = 0;
    }
    g_held[k] = Held::kNothing;
}

// The pass from the slot at the cursor on (at its handler when g_at_handler).
void pass_body(void*) {
    for (;;) {
        const int k = g_cursor;
        uint8_t* slot = object_slot(k);
        *reg_d = static_cast<uint16_t>(object_slot_address(k));
        bool handler = true;
        if (g_at_handler) {
            g_at_handler = false;
        } else if (!slot_runs(k)) {
            handler = false;
        } else if (slot[kObjState] == kObjFree) {
            reclaim(k);
            handler = false;
        } else {
            bool wake = true;
            if (slot[kObjState] == kObjSleeping) {
                slot[kObjSleepCount] = static_cast<uint8_t>(slot[kObjSleepCount] - 1);
                wake = slot[kObjSleepCount] == 0;
            }
            if (wake) {
                const uint8_t old = slot[kObjState];
                slot[kObjState] = kObjRunning;
                if (old < kObjFirstStart)
                    resume_slot(k, slot);
                else
                    run_in_slot(k, old < kObjFirstEnding ? object_start_routine(slot[kObjType])
                                                         : object_end_routine(slot[kObjType]));
                if (g_back == Back::kReturned) return;  // the pass ends at once
                *reg_d = static_cast<uint16_t>(object_slot_address(k));
            }
        }
        if (handler && (slot[kObjFlags] & 0x80) != 0) {
            if (TranslatedRoutine f = object_frame_routine(slot[kObjType])) f();
        }
        // The next slot.
        wr16(wram(kPassSumWord), rd16(wram(kPassSumA)) + rd16(wram(kPassSumB)));
        *wram(kPassSlotsDone) = static_cast<uint8_t>(*wram(kPassSlotsDone) + 1);
        uint8_t& left = *wram(kPassSlotsLeft);
        left = static_cast<uint8_t>(left - 1);
        if (left == 0 || g_cursor + 1 >= kObjectSlots) return;
        ++g_cursor;
    }
}

}  // namespace

int object_slot_of_address(uint32_t address) {
    if (address < kObjectSlotFirst) return -1;
    const uint32_t k = (address - kObjectSlotFirst) / kObjectSlotBytes;
    return k < kObjectSlots ? static_cast<int>(k) : -1;
}

uint8_t* object_slot(int k) { return wram(object_slot_address(k)); }

void object_tasks_run(uint32_t resume) {
    if (resume != 0) {
        if (!g_in_pass) console::fatal("morevant: object_tasks_run (1) outside a pass");
        const int k = running_object_task();
        if (k >= 0) g_held[k] = Held::kNothing;  // its context is left behind
        console::context_jump(g_mark, kContinuePass);
    }
    if (g_in_pass) console::fatal("morevant: an object pass began inside another");
    g_in_pass = true;
    g_runner = console::context_current();
    *wram(kPassSlotsLeft) = kObjectSlots;
    *wram(kPassSlotsDone) = 0;
    g_cursor = 0;
    g_at_handler = false;
    while (console::context_call_marked(g_mark, pass_body, nullptr) == kContinuePass) g_at_handler = true;
    g_in_pass = false;
}

void object_task_wait(uint32_t mode, uint32_t frames) {
    if (mode == 2) return;
    const int k = running_object_task();
    if (k < 0 || !g_in_pass) console::fatal("morevant: object_task_wait outside an object task");
    uint8_t* slot = object_slot(k);
    slot[kObjSleepCount] = static_cast<uint8_t>(mode == 0 ? 1 : frames);
    slot[kObjState] = kObjSleeping;
    slot[kObjResume + 2] = 0;
    g_back = Back::kWaited;
    if (console::context_switch(g_runner) != 0) console::fatal("morevant: the object pass's context is gone");
    *reg_d = static_cast<uint16_t>(object_slot_address(k));
}

int running_object_task() {
    const int running = console::context_current();
    if (running <= 0) return -1;
    for (int k = 0; k < kObjectSlots; ++k)
        if (g_context[k] == running) return k;
    return -1;
}

void object_task_saves_clear() {
    for (int k = 0; k < kObjectSlots; ++k) {
        if (g_context[k] > 0) console::context_delete(g_context[k]);
        g_context[k] = 0;
        g_held[k] = Held::kNothing;
    }
}

void object_tasks_run_start() {
    g_in_pass = false;
    g_runner = -1;
    g_cursor = 0;
    g_at_handler = false;
    g_back = Back::kNothing;
    for (Held& h : g_held) h = Held::kNothing;
}

}  // namespace morevant
