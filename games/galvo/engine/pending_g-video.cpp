// Minimal stand-ins for what pending_g-video.h declares.
#include "games/galvo/engine/pending_g-video.h"

#include <cstdio>
#include <cstdlib>

#include "console/kernel/contexts.h"

namespace galvo {
namespace {

constexpr int kSlots = 4;
constexpr uint32_t kTaskStack = 64 * 1024;

struct Slot {
    GameTaskEntry entry = nullptr;
    int state = 0;  // 0 free, 1 to create, 2 sleeping, 3 running
    int frames = 0;
    int context = -1;
};
Slot g_slots[kSlots];
int g_current = 0;
const char* const kNames[kSlots] = {"GAME_THREAD 1", "GAME_THREAD 2", "GAME_THREAD 3", "GAME_THREAD 4"};

void slot_start(void* arg) {
    const auto slot = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    g_slots[slot].entry();
    g_slots[slot].state = 3;  // a body that returns stays running, never woken again
    console::context_switch(console::kOwnContext);
    std::fprintf(stderr, "galvo: a returned task was resumed\n");
    std::abort();
}

void run_slot(int slot) {
    g_current = slot;
    console::context_switch(g_slots[slot].context);
}

}  // namespace

void game_thread_set(int32_t slot, GameTaskEntry entry) {
    if (slot < 0 || slot >= kSlots || g_slots[slot].state != 0) return;
    g_slots[slot].entry = entry;
    g_slots[slot].state = 1;
}

int32_t task_sleep(int32_t frames) {
    Slot& s = g_slots[g_current];
    s.frames = frames;
    s.state = 2;
    console::context_switch(console::kOwnContext);
    return 0;
}

void task_end() {
    g_slots[g_current].state = 0;
    console::context_switch(console::kOwnContext);
    std::fprintf(stderr, "galvo: an ended task was resumed\n");
    std::abort();
}

void game_thread_scheduler() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& s = g_slots[slot];
        if (s.state == 1) {
            s.context = console::context_renew(s.context, kNames[slot], slot_start,
                                               reinterpret_cast<void*>(static_cast<intptr_t>(slot)), kTaskStack);
            if (s.context <= 0) {
                std::fprintf(stderr, "galvo: no context for game task %d\n", slot);
                std::abort();
            }
            s.state = 3;
            s.frames = 0;
            run_slot(slot);
        } else if (s.state == 2 && --s.frames <= 0) {
            s.state = 3;
            run_slot(slot);
        }
    }
}

bool pending_slot_busy(int32_t slot) { return slot >= 0 && slot < kSlots && g_slots[slot].state != 0; }

void pending_threads_reset() {
    for (Slot& s : g_slots) s = Slot{};
    g_current = 0;
}

uint8_t menu_hold = 0;


int32_t frame_swap_flag = 0;
void psx_frame_swap_enable(int32_t flag) { frame_swap_flag = flag; }

uint16_t stage_palette_copy[2048] = {};

}  // namespace galvo
