// The four task slots and their scheduler on the console's threads.
#include "games/galvo/engine/threads/game_threads.h"

#include <cstdio>
#include <stdexcept>

#include "console/kernel/kernel.h"
#include "shell/platform/debug_print.h"

namespace galvo {

GameThreadSlot game_thread_slots[kGameThreadSlots];
int32_t game_thread_pass_slot = kGameThreadSlots;
int32_t game_thread_current = 0;
int32_t game_thread_live = 0;

namespace {

// The bottom of every task thread: the slot being created is the current one
// (the new thread runs at once, before the scheduler goes on). A body that
// returns ends the thread; its slot stays running and is never woken again.
int task_thread_body(uint32_t, void*) {
    const GameTaskEntry entry = game_thread_slots[game_thread_current].entry;
    if (entry != nullptr) entry();
    return 0;
}

// Terminates and deletes the slot's thread, if it holds one.
void slot_thread_drop(GameThreadSlot& s) {
    if (s.thread == 0) return;
    console::TerminateDeleteThread(s.thread);  // an id no longer valid is ignored
    s.thread = 0;
    --game_thread_live;
}

// A task thread that cannot be made or started leaves its slot's screen
// frozen for good: the module says which and stops (the run ends with the
// text as its message).
[[noreturn]] void task_thread_failed(const char* what, const char* name, int code) {
    char text[128];
    std::snprintf(text, sizeof text, "game task thread %.13s could not be %s (error 0x%08x); the game stops", name,
                  what, static_cast<unsigned>(code));
    debug_printf("! error : %s\n", text);
    throw std::runtime_error(text);
}

void slot_create(int32_t slot) {
    GameThreadSlot& s = game_thread_slots[slot];
    slot_thread_drop(s);
    ++game_thread_live;
    game_thread_current = slot;
    char name[32];
    std::snprintf(name, sizeof name, "GAME_THREAD%2d\n", static_cast<int>(game_thread_live));
    const int id = console::CreateThread(name, task_thread_body, kGameThreadBasePriority + s.priority_offset,
                                         s.stack_size, 0, nullptr);
    if (id < 0) task_thread_failed("created", name, id);
    s.state = kSlotRunning;
    s.frames = 0;
    s.thread = id;
    const int started = console::StartThread(id, 0, nullptr);  // the task runs now, until it hands back
    if (started < 0) task_thread_failed("started", name, started);
    if (s.state == kSlotFree) slot_thread_drop(s);  // ended in its first run
}

void slot_wake(int32_t slot) {
    GameThreadSlot& s = game_thread_slots[slot];
    game_thread_current = slot;
    s.state = kSlotRunning;
    console::WakeupThread(s.thread);  // runs until its next hand-back
}

// The slot the task-side calls act on.
GameThreadSlot& current_slot() {
    if (game_thread_pass_slot >= kGameThreadSlots) game_thread_current = 0;
    return game_thread_slots[game_thread_current];
}

// The calling task gives up its thread: wake-ups already sent are dropped, so
// only a terminate ends the sleep.
[[noreturn]] void park() {
    console::CancelWakeupThread(0);
    for (;;) console::SleepThread();
}

}  // namespace

void game_threads_init() {
    for (int32_t i = 0; i < kGameThreadSlots; ++i) {
        game_thread_slots[i] = GameThreadSlot{kSlotFree, 0, nullptr, 0, i, kGameThreadStack};
    }
    // No slot holds a thread now (every road here kills the slots first).
    game_thread_live = 0;
    game_thread_current = 0;
    game_thread_pass_slot = kGameThreadSlots;
}

void game_thread_set(int32_t slot, GameTaskEntry entry) {
    if (slot < 0 || slot >= kGameThreadSlots) return;
    GameThreadSlot& s = game_thread_slots[slot];
    if (s.state != kSlotFree) return;
    s.entry = entry;
    s.state = kSlotCreate;
}

void game_thread_scheduler() {
    game_thread_current = 0;
    for (game_thread_pass_slot = 0; game_thread_pass_slot < kGameThreadSlots; ++game_thread_pass_slot) {
        const int32_t slot = game_thread_pass_slot;
        GameThreadSlot& s = game_thread_slots[slot];
        switch (s.state) {
            case kSlotFree:
                slot_thread_drop(s);
                break;
            case kSlotRestart:
                slot_thread_drop(s);
                slot_create(slot);
                break;
            case kSlotCreate:
                slot_create(slot);
                break;
            case kSlotSleeping:
                if (--s.frames == 0) slot_wake(slot);
                break;
            case kSlotRunning:
                if (s.frames != 0) {
                    if (--s.frames == 0) slot_wake(slot);
                } else {
                    game_thread_current = slot;
                }
                break;
            case kSlotWaiting:
                s.state = kSlotRunning;
                game_thread_current = slot;
                break;
            default:
                break;
        }
    }
}

void game_thread_kill(int32_t slot) {
    if (slot < 0 || slot >= kGameThreadSlots) return;
    GameThreadSlot& s = game_thread_slots[slot];
    // A slot freed by its own task_end still holds its parked thread: that
    // goes too, or a kill followed by game_threads_init would lose it.
    if (s.state == kSlotFree && s.thread == 0) return;
    if (s.thread != 0 && s.thread == console::GetThreadId()) {
        // A task stopping its own slot: the thread cannot end itself here; it
        // is parked as task_end parks it and the next pass deletes it.
        s.state = kSlotFree;
        park();
    }
    s.state = kSlotFree;
    slot_thread_drop(s);
}

void game_threads_kill() {
    for (int32_t slot = 0; slot < kGameThreadSlots; ++slot) game_thread_kill(slot);
}

int32_t task_sleep(int32_t frames) {
    GameThreadSlot* s = &current_slot();
    if (s->frames != 0) {
        for (int32_t i = 0; i < kGameThreadSlots; ++i) {
            if (game_thread_slots[i].state == kSlotRunning) {
                game_thread_current = i;
                s = &game_thread_slots[i];
                break;
            }
        }
    }
    // A count below 1 would never run out: the task would never be woken.
    s->frames = frames < 1 ? 1 : frames;
    s->state = kSlotSleeping;
    return console::SleepThread();
}

void task_end() {
    current_slot().state = kSlotFree;
    park();
}

void game_thread_start(GameTaskEntry entry) {
    GameThreadSlot& s = current_slot();
    s.state = kSlotRestart;
    s.entry = entry;
    park();
}

}  // namespace galvo
