// The list-D objects that run a stage rather than fight in it: the wave
// script that places crates as the camera advances (type 12), the ambush
// spawner that locks the camera at its trigger and releases its scripted
// objects until they are beaten (type 16), the section transition that fades,
// moves the players and the camera to the next section and reloads it (type
// 20), the low-time indicator (type 44), and the empty handler of types 48 to
// 68. Handlers take A0 = the slot and keep A0 and D7.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace wave_script_obj {
constexpr uint32_t variant = 96;  // word: A5+0x8F38 & 3
constexpr uint32_t record = 98;   // long: the current record
}  // namespace wave_script_obj

namespace ambush {
constexpr uint32_t number = 54;   // byte
constexpr uint32_t alive = 92;    // word: objects of this ambush still alive
constexpr uint32_t trigger = 96;  // word: camera X at which the camera locks
constexpr uint32_t limit = 98;    // word
constexpr uint32_t delay = 100;   // word: frames to the next spawn
constexpr uint32_t record = 102;  // long
constexpr uint32_t give_up = 106; // word: frames left to wait (18000)
constexpr uint16_t kGiveUpFrames = 18000, kReleaseFrames = 30, kRetryFrames = 16;
}  // namespace ambush

namespace section {
constexpr uint32_t row = 54;      // byte 0-2
constexpr uint32_t players = 96;  // byte: bit n = player n + 1 taken along
constexpr uint32_t number = 98;   // word: the section loaded
constexpr uint32_t wait = 100;    // word: frames before the transition may start
constexpr uint16_t kStartWait = 120;
constexpr int16_t kRow1CameraX = 3172;
}  // namespace section

namespace low_time {
constexpr uint32_t pause = 100;   // word
constexpr uint32_t to_sound = 104;  // word
constexpr uint16_t kSound = 27;
}  // namespace low_time

void wave_script_update();     // list-D type 12
void ambush_spawner_update();  // list-D type 16
void section_update();         // list-D type 20
void low_time_update();        // list-D type 44
void stage_object_empty();     // list-D types 48-68: does nothing

// D3 = section row: a section transition from list D's lower half, else its
// upper half (none: nothing); active 1, type 20, +54 = D3, +100 = 120.
void spawn_d_type20();

}  // namespace tallowmere
