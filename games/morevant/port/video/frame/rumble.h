// The pad's rumble steps and the video layer's vertical-sync and draw-sync
// functions.
// A step of the rumble table (8 bytes an entry: mode, duration, strength and
// the step that follows, signed 16-bit words; entry 0 is never used) starts
// pad 0's vibration and counts its duration down, each vertical blank, to
// the step that follows.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kRumbleSteps = 67;
struct RumbleStep {
    int16_t mode, duration, strength, next;
};
// Our table (no file gives the pattern of the earlier edition): steps 1-19,
// and the special attacks' 54, 56 and 59-66; the others are no pattern (a
// duration of 0: a request of one is dropped).
extern const RumbleStep* const kRumbleTable;  // kRumbleSteps entries

// Queues step n (the program's vibration request cell).
void rumble_request(int16_t step);
// The queued step, on the game's thread: dropped during a demo's playback in
// a stage or once the ending has started; otherwise started.
void update_rumble();
// Registered with the platform layer's vertical-sync callback by main:
// clears the frame-pending flag and steps the rumble countdown.
void vsync_callback(int32_t);
// Stores the vertical-sync count into the current buffer's record. Main
// registers it with the platform layer's draw-sync callback, which never
// calls it: it has no effect.
void draw_sync_callback();

}  // namespace morevant
