// The wave spawner (slot 3), a pass every 2 frames: single enemies from the
// formation stream and the request list at the paced interval, while fewer
// than the limit fly; then the group builders.
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

// Each pass of the task starts at most one single enemy and then runs every group builder whose
// request is set. A single needs an expired countdown, room under max_live_enemies, a free record
// and a free sprite entry; the formation stream goes before the request list. The script parser
// fills the list and the group states used here. A pause or pace_stop holds back the singles but
// not the builders.
uint8_t spawn_countdown = 0;
uint8_t spawn_interval = 0;
uint8_t wave_pause = 0;
uint16_t wave_pause_count = 0;
uint16_t wave_pause_length = 0;
uint8_t pace_stop = 0;
uint8_t bonus_plane_request = 0;
uint8_t group_gone = 0;
uint8_t squadron_members = 0;

namespace {


// A record and a sprite of range 3 for a single enemy; false (the record
// given back) when either is missing.
bool take_record(int* row) {
    if (object_slot_alloc(row) != 0) return false;
    uint8_t entry = 0;
    if (sprite_slot_alloc(3, &entry) != 0) {
        // The record was already reserved by the allocator, so it must be released here or it
        // would stay taken with no enemy in it.
        enemy_objects[*row].status &= static_cast<uint8_t>(~0x20);
        return false;
    }
    object_set_sprite(*row, entry);
    return true;
}

// Fills the fields common to both kinds of single and counts the enemy as live. It does not touch
// path_id or b37, so request_start can set them beforehand.
void single_start(EnemyObject& o, uint8_t family, uint8_t colour) {
    o.family = family;
    o.score_class = colour;
    o.colour = colour;
    o.sprite.attr = static_cast<uint8_t>(colour * 2);
    o.state = 0;
    o.group = 0;
    o.status = 1;
    ++live_enemy_count;
}

// When no record is free, stream_pending is left alone and the countdown stays at the 1 set by
// singles_pass, so the next pass tries again.
bool stream_start() {
    int row = 0;
    if (!take_record(&row)) return false;
    spawn_countdown = spawn_interval;
    --stream_pending;
    single_start(enemy_objects[row], 0x20, 0);
    return true;
}

// The pair to start from the request list, or -1.
int request_pick() {
    ++random_pool[kRequestPickByte];
    // Dividing by request_count requires a list that is not empty, which singles_pass checks. With
    // the byte at 9 and three requests, 9 >> 1 is 4 and 4 % 3 picks pair 1.
    int pos = ((random_pool[kRequestPickByte] >> 1) & 15) % request_count;
    for (int looks = 0; looks < request_count; ++looks) {
        const uint8_t c = request_list[2 * pos];
        if (c == kScriptEnd) {
            // An end mark sends the search back to pair 0. This still uses up a look, so the loop
            // ends even if pair 0 is an end mark itself.
            pos = 0;
            continue;
        }
        if ((c & 0x80) != 0) {
            pos = (pos + 1) % kRequestPairs;
            continue;
        }
        return pos;
    }
    return -1;
}

bool request_start() {
    // Set before the pick, so a pick that finds nothing waits a whole interval, while a missing
    // record below retries on the next pass. The chosen pair stays in the list and can be picked
    // again.
    spawn_countdown = spawn_interval;
    const int pos = request_pick();
    if (pos < 0) return false;
    int row = 0;
    if (!take_record(&row)) {
        spawn_countdown = 1;
        return false;
    }
    EnemyObject& o = enemy_objects[row];
    const uint8_t c = request_list[2 * pos];
    const uint8_t v = request_list[2 * pos + 1];
    uint8_t colour;
    if ((c & 1) != 0) {
        o.path_id = v;
        o.b37 = 1;
        colour = stage_index < 16 ? 0 : 1;
    } else if ((c & 2) != 0) {
        colour = v & 1;
    } else {
        o.path_id = v;
        o.b37 = v >= 24 || stage_index >= 7 ? 1 : 0;
        colour = (c >> 5) & 3;
    }
    // The shift keeps just the low two bits of c, as bits 6-7 of the family: c 0x42 gives 0x80.
    single_start(o, static_cast<uint8_t>(c << 6), colour);
    return true;
}

void singles_pass() {
    if (wave_pause != 0) {
        if (--wave_pause_count == 0) wave_pause = 0;
        return;
    }
    if (--spawn_countdown != 0) return;
    // Leaves the next pass due at once if nothing starts now; a successful start replaces it with
    // the interval.
    spawn_countdown = 1;
    if (live_enemy_count >= max_live_enemies) return;
    bool started = false;
    if (stream_pending != 0)
        started = stream_start();
    else if (request_count != 0)
        started = request_start();
    // The start that fills the limit also begins a pause, so a place freed soon afterwards is not
    // refilled at once.
    if (started && live_enemy_count >= max_live_enemies) {
        wave_pause_count = wave_pause_length;
        wave_pause = 1;
    }
}

}  // namespace

// A value of 3 skips three singles passes and the fourth goes on with the old countdown. Passes
// made while pace_stop is set do not count.
void wave_spawner_pause(uint16_t passes) {
    wave_pause_count = passes;
    wave_pause = 1;
}

void wave_spawner_task() {
    for (;;) {
        if (pace_stop == 0) singles_pass();
        if ((squadron_state & 0x80) != 0) squadron_build();
        if ((giant_state & 0x80) != 0) giant_bomber_build();
        if ((large_bomber_state & 0x80) != 0) large_bomber_build();
        if ((bonus_plane_request & 1) != 0) bonus_plane_build();
        if (formation_state != 0) formation_wave_build();
        task_sleep(2);
    }
}

}  // namespace vantrel
