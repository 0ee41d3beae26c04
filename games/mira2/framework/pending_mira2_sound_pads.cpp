// Minimal stand-ins: commands and pads do nothing; the ring is the stand-in's
// own, pushed as the game pushes (255 free, a full ring drops the code).
#include "games/mira2/framework/pending_mira2_sound_pads.h"

#include <cstring>

namespace mira2 {

namespace {
uint8_t g_ring[64];
uint8_t g_read = 0, g_write = 0;
bool g_ring_set = false;
void ring_init() {
    if (g_ring_set) return;
    std::memset(g_ring, 255, sizeof g_ring);
    g_ring_set = true;
}
}  // namespace

void sound_effect_command(int32_t) {}
void music_command(int32_t) {}
void xa_step() {}
void input_map_update() {}
void vibration_update() {}

void sound_request(int32_t code) {
    ring_init();
    if (g_ring[g_write] != 255) return;
    g_ring[g_write] = static_cast<uint8_t>(code);
    g_write = static_cast<uint8_t>((g_write + 1) % 64);
}

uint8_t* pending_sound_ring() {
    ring_init();
    return g_ring;
}
uint8_t* pending_sound_read() { return &g_read; }

}  // namespace mira2
