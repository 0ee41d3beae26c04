#include "games/mira2/objects/world/world_frame.h"

#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

namespace {

void pause_wait() {
    while (world_outside().pause_open()) wait_frame();
}

// The record the chunk of scroll x starts at: chunk 0 below x 64, else
// (x - 64) / 256; a chunk past the table starts at the table's last, from
// where the scan's limit still finds every record in range.
uint32_t scan_start(const SpawnList& list, int32_t x) {
    uint32_t k = x < 64 ? 0 : static_cast<uint32_t>(x - 64) / 256;
    if (k >= list.chunk_count) k = list.chunk_count - 1;
    return list.chunks[k];
}

// |v| of v taken as a 16-bit word, as the game's 16-bit comparisons take it;
// |-32768| is 32768, so a record half the map away is out of range (a 16-bit
// absolute value would leave it negative, in range).
int abs16(int32_t v) { return std::abs(static_cast<int>(static_cast<int16_t>(v))); }

bool players_allow(uint8_t flags) {
    const uint8_t players = game_state.flow.players_in_game;
    const uint8_t condition = flags & kSpawnPlayerMask;
    if (condition == 1) return players == 1;
    return players >= condition;
}

}  // namespace

// The framework's pause routine is the shell's pause menu: the frame waits
// while its scene is open (its scenes run inside the frame routine, so the
// game normally finds it closed).
PhaseRoutine world_frame_begin() {
    WorldWords& w = game_state.world;
    if (w.world_hold != 0) {
        do {
            wait_frame();
            pause_wait();
        } while (w.world_hold != 0);
    } else {
        pause_wait();
    }
    rand_next();
    for (uint8_t& count : game_state.objects.draw_counts) count = 0;
    if (w.bg_scroll_hold != 0) w.bg_vel_x = w.bg_vel_y = 0;
    if (w.scroll_enabled == 0) w.scroll_vel_x = w.scroll_vel_y = 0;
    w.scroll_limits = w.scroll_limits_base | kScrollNoLeft;
    world_outside().map_a_stream();
    world_outside().map_b_stream();
    if (stage_events_run() == 0) return nullptr;
    spawn_list_scan();
    return world_outside().players_phase;
}

void spawn_list_scan() {
    const SpawnList* list = game_state.stage.spawn_list_index;
    if (!list || list->count == 0 || list->chunk_count == 0) return;
    WorldWords& w = game_state.world;
    ObjectArea& a = game_state.objects;
    const int32_t x = whole_pixels(w.plane_a.x);
    const int32_t y = whole_pixels(w.plane_a.y);
    const int32_t limit = (x + 768) & ~255;
    for (uint32_t i = scan_start(*list, x); i < list->count; ++i) {
        const uint8_t* r = list->records + i * kSpawnRecordBytes;
        const uint16_t rx = list_u16(r);
        if (rx == kListEnd || rx >= limit) break;
        const int16_t ry = static_cast<int16_t>(list_u16(r + 2));
        if (abs16(x + 192 - rx) > 256 || abs16(y + 128 - ry) > 192) continue;
        const uint8_t tag = r[4], flags = r[5];
        if (a.spawn_table[tag][1] & (kSpawnAlive | kSpawnFinished)) continue;
        w.spawn_x = static_cast<int16_t>(rx - x);
        w.spawn_y = static_cast<int16_t>(ry - y);
        a.spawn_tag = tag;
        if (!(flags & kSpawnAnywhere) && w.first_fill == 0 && abs16(w.spawn_x - 192) <= 224 &&
            abs16(w.spawn_y - 128) <= 160)
            continue;
        if (!players_allow(flags)) continue;
        if (SpawnRoutine spawn = spawner_lookup(list_u32(r + 6))) spawn(r);
    }
}

}  // namespace mira2
