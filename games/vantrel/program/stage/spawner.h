// The stage script, the pace and the wave spawner: each stage's script of
// commands says which enemies come, in which groups and how many at once. The
// pace task (slot 9) walks the pace table once a second and reads the next
// chunk of the script whenever the scroll asks; the wave spawner (slot 3)
// starts single enemies from the chunk's request list at the paced interval
// and builds the group waves. Also the allocators of enemy records and
// sprite entries, and the stage's background set-up.
#pragma once
#include <cstdint>

namespace vantrel {

// Script bytes.
constexpr uint8_t kScriptRetreat = 252, kScriptSection = 253, kScriptChunkEnd = 254, kScriptEnd = 255;

// What the script sets.
extern uint8_t max_live_enemies;
extern uint8_t max_live_shots;
extern uint8_t shot_type;
extern uint8_t formation_state;
extern uint8_t formation_param;
extern uint8_t formation_type;
extern uint8_t stream_target;
extern uint8_t stream_count;
extern uint8_t stream_pending;
extern uint8_t large_bomber_state;
extern uint8_t large_bomber_mark;
extern uint8_t giant_state;
extern uint8_t squadron_state;
extern uint8_t squadron_param;
// 4 when a member of the extra-life squadron came on, 1 when its item was
// taken; per player.
extern uint8_t extra_life_shown;
// Set when the giant bomber's wave begins (the escorts are sent away).
extern uint8_t large_plane_mark;

// The script's reading place, the request list of (command, parameter)
// pairs ended by 255, its write place and count.
extern const uint8_t* script_pointer;
constexpr int kRequestPairs = 16;
extern uint8_t request_list[2 * kRequestPairs + 1];
extern uint8_t request_write;
extern uint8_t request_count;

// The pace and the spawner.
extern uint8_t spawn_countdown;
extern uint8_t spawn_interval;
extern uint8_t wave_pause;
extern uint16_t wave_pause_count;
extern uint16_t wave_pause_length;
extern uint8_t pace_stop;
extern uint8_t pace_index;
extern uint8_t pace_step;
extern uint8_t bonus_plane_request;
// Set by the enemy objects when the last member of a group has gone (shot
// or not), and the squadron count they clear with an item drop; the
// builders keep their own reservation counts and read neither.
extern uint8_t group_gone;
extern uint8_t squadron_members;
extern uint8_t formation_wave_counter;
extern uint8_t squadron_counter_pos;
// The squadrons' counter entries: members still to be shot, still present.
extern uint8_t squadron_counters[16];

// The pace table entry: random mask, base interval, pause length.
struct PaceEntry {
    uint8_t mask;
    uint8_t base;
    uint16_t pause;
};
extern const PaceEntry kPaceTable[128];

// Reads the script's next chunk.
void stage_script_parse();
// The script of a stage, past `sections` section marks.
const uint8_t* stage_script_locate(int stage, int sections);
[[noreturn]] void pace_task();
[[noreturn]] void wave_spawner_task();
// Pauses the spawner for `passes` passes.
void wave_spawner_pause(uint16_t passes);
// The pace entry's interval (or the stop) into the spawner.
void pace_entry_apply();

// 0 with the record's index in *out, 1 when none is free.
int object_slot_alloc(int* out);
// Range 1 entries 24-25, 2 entries 16-17, 3 entries 4-15 (a full range goes
// on in range 3). 0 with the entry in *out, 1 when none is free.
int sprite_slot_alloc(int range, uint8_t* entry);
int sprite_slot_alloc_high(uint8_t* entry);
void object_set_sprite(int slot, int entry);

// The stage's maps, palette and the first rows of its background.
void stage_background_setup(int stage);

// The group builders, each a small machine run by its request byte.
void squadron_build();
void formation_wave_build();
void large_bomber_build();
void giant_bomber_build();
void bonus_plane_build();
// All builder state cleared (a stage start).
void builders_clear();
// The formation counters 0 (an attract cycle's demo).
void formation_counters_clear();

}  // namespace vantrel
