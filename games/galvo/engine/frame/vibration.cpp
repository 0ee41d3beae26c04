// The vibration engine: a record per pad port, patterns of two halves with a
// priority, the per-frame step that ramps the motors down and hands the
// actuator bytes to the pad, and the routing of a hit's vibration to the
// pads of the two sides.
#include <cstring>
#include <initializer_list>

#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "shell/platform/psx/pad.h"

namespace galvo {
namespace {

constexpr uint8_t kMultitap = 0x80;

bool multitap(const uint8_t* buffer) { return (buffer[1] & 0xF0) == kMultitap; }
// Sub-buffer 0 starts at byte 2 and sub-buffer 3 at byte 26, ending exactly at the 34 bytes of a
// pad buffer.
const uint8_t* sub_buffer(const uint8_t* buffer, int32_t i) { return buffer + 2 + 8 * i; }
bool actuator_info(int32_t port) { return psx_pad_get_mode_info(port, 2, 0) != 0; }

// Leaves priority as it was; the play routines compare it only while one of the two ports' first
// records is active.
void clear_running(VibrationRecord& r) {
    r.active = 0;
    r.big = r.small = 0;
    r.ramp = 0;
}

// Does nothing when the pad's status byte is not zero or its record is already active. A caller
// that wants to replace a running vibration must therefore stop it first.
void start_one(int32_t port, const uint8_t* buffer, int32_t mode, int32_t value, int32_t frames) {
    VibrationRecord& r = vibration_record(port);
    if (buffer[0] != 0 || r.active) return;
    r.active = 1;
    // step_one counts down before it tests for zero, so frames must be at least 1: a 0 would wrap
    // to 255.
    r.frames = static_cast<uint8_t>(frames);
    // Without mode information the pattern's mode and value are ignored, and the fixed levels 64
    // and 1 are used for the same number of frames.
    if (!actuator_info(port)) {
        r.big = 64;
        r.small = 1;
        return;
    }
    // Mode 0 drives the big motor, 1 the small one, 2 both. Half A of pattern 0, {2, 100, 8},
    // gives big 100 and small 1 for 8 frames.
    switch (mode) {
        case 0: r.big = static_cast<uint8_t>(value); break;
        case 1: r.small = static_cast<uint8_t>(value); break;
        case 2: r.big = static_cast<uint8_t>(value), r.small = 1; break;
        default: break;
    }
}

// Counts a running record down by one frame, then sees that the pad library holds the record's
// actuator bytes. The second part also runs for idle records, so a pad plugged in later is set up
// before its first vibration.
void step_one(int32_t port) {
    VibrationRecord& r = vibration_record(port);
    if (r.active) {
        --r.frames;
        if (actuator_info(port)) {
            // The ramp begins the step after the count reaches 90, so in the table it concerns
            // pattern 9 with its 100 frames. Its half A falls by 2 a frame from 255 and loses the
            // small motor at 70. Its half B holds at 180 until the count is 40, is moved to 178 to
            // release it, and then falls likewise.
            if (r.ramp) {
                if (r.big > 0 && r.big != 180) r.big = static_cast<uint8_t>(r.big > 2 ? r.big - 2 : 0);
                if (r.frames == 40 && r.big == 180) r.big = 178;
                if (r.frames == 70) r.small = 0;
            }
            if (r.frames == 90) r.ramp = 1;
        } else {
            r.big = 64;
            r.small = 1;
        }
        if (r.frames == 0) clear_running(r);
    }
    const int32_t state = psx_pad_get_state(port);
    // State 1 means the library is looking for a pad, so what was set up for the previous one is
    // forgotten and done again.
    if (state == 1) r.aligned = 0;
    if (r.aligned) return;
    // The pad keeps the two bytes as its actuator data: later changes need
    // no new call.
    psx_pad_set_actuators(port, &r.big, 2);
    if (state == 2) {
        r.aligned = 1;
    } else if (state == 6 && psx_pad_set_actuator_align(port, &r.big) == 1) {
        r.aligned = 1;
        // Ends whatever was running on both ports once the alignment is accepted. The reset does
        // not touch the aligned mark just set, so this happens once per set-up.
        vibration_reset();
    }
}

// Starts one half of a pattern on pad 1 (port 0) or pad 2 (port 16).
void half_on_pad(int32_t pad, const VibrationHalf& h) {
    vibration_start(pad == 1 ? 0 : 16, pad_buffers[pad == 1 ? 0 : 1], h.mode, h.value, h.frames);
}

// The other pad's half B, unless the skip mark holds it back (and is used up).
void other_half(int32_t pad, const VibrationHalf& h) {
    // The mark is used up by the half it holds back, so it stops one half and no more.
    if (vibration_skip_mark != 0) {
        vibration_skip_mark = 0;
        return;
    }
    half_on_pad(pad, h);
}

}  // namespace

// Priority; half A mode, value, frames; half B mode, value, frames.
const VibrationPattern VIBRATION_PATTERNS[kVibrationPatterns] = {
    {1, {2, 100, 8}, {0, 180, 15}},   {2, {2, 200, 10}, {0, 200, 16}}, {3, {2, 255, 18}, {0, 220, 17}},
    {4, {2, 200, 25}, {0, 240, 19}},  {5, {2, 240, 20}, {0, 210, 15}}, {6, {2, 240, 70}, {2, 150, 40}},
    {7, {2, 170, 6}, {2, 100, 6}},    {0, {2, 210, 16}, {0, 150, 16}}, {8, {2, 200, 30}, {2, 180, 30}},
    {9, {2, 255, 100}, {0, 180, 100}},
};

VibrationRecord vibration_records[2][5];
uint8_t vibration_skip_mark = 0;

// Port 0 gives row 0, record 0; port 18, the third pad of a multitap on the second port, gives row
// 1, record 2.
VibrationRecord& vibration_record(int32_t port) { return vibration_records[(port / 16) & 1][port & 3]; }

// Works on record 0 of each port, and keeps aligned and pad_side: the pad set-up and the training
// menu's choice must outlast a reset.
void vibration_reset() {
    for (VibrationRecord* r : {&vibration_records[0][0], &vibration_records[1][0]}) {
        r->spare[1] = 0;
        r->ramp = r->big = r->small = 0;
        r->active = r->frames = r->priority = 0;
    }
}

void vibration_stop() {
    VibrationRecord& a = vibration_records[0][0];
    VibrationRecord& b = vibration_records[1][0];
    if (!a.active && !b.active) return;
    for (VibrationRecord* r : {&a, &b}) {
        r->frames = 0;
        r->active = 0;
        r->big = r->small = 0;
    }
}

// Behind a multitap the same half is started on four pads, as ports port to port + 3, each with
// its own record and sub-buffer.
void vibration_start(int32_t port, const uint8_t* buffer, int32_t mode, int32_t value, int32_t frames) {
    if (buffer == nullptr) return;
    if (!multitap(buffer)) {
        start_one(port, buffer, mode, value, frames);
        return;
    }
    for (int32_t i = 0; i < 4; ++i) start_one(port + i, sub_buffer(buffer, i), mode, value, frames);
}

void vibration_step(int32_t port, const uint8_t* buffer) {
    if (buffer == nullptr) return;
    if (!multitap(buffer)) {
        step_one(port);
        return;
    }
    for (int32_t i = 0; i < 4; ++i) step_one(port + i);
}

// Plays half A on both pads. The priority is kept in port 0's record: while pattern 5 (priority 6)
// runs, pattern 3 (priority 4) is dropped, and an equal or higher one replaces it. The stop is
// needed because start_one ignores an active record.
void vibration_play_both(int32_t n) {
    if (n < 0 || n >= kVibrationPatterns) return;
    const VibrationPattern& p = VIBRATION_PATTERNS[n];
    VibrationRecord& first = vibration_records[0][0];
    const bool running = first.active || vibration_records[1][0].active;
    if (running && p.priority < first.priority) return;
    if (running) vibration_stop();
    first.priority = p.priority;
    half_on_pad(1, p.a);
    half_on_pad(2, p.a);
}

// Picks the pattern from code, then decides from the play kind which pads feel it. The pad of
// `side` gets half A and the other pad half B, unless kind or the skip mark changes that.
void vibration_hit(int32_t side, int32_t code, int32_t kind) {
    if (game_flow.mode >= 5 || ending_flag == 1 || engine_records.current_options.bytes[kOptionVibration] != 1) return;
    if (play_kind == 3 && play_sub_kind == 2) return;
    side &= 1;
    // Once either fighter's vitality is below zero, pattern 9 replaces the one asked for; bit 0x80
    // is kept, so 0x83 becomes 0x89.
    if (fighters[0].vitality < 0 || fighters[1].vitality < 0) code = 9 | (code & 0x80);
    // Kind 2 plays nothing. Its mark 1 outlasts this call and holds back the next other-pad half,
    // whichever call brings it.
    if (kind == 2) {
        vibration_skip_mark = 1;
        return;
    }
    // Mark 2 holds back the other pad's half in this call alone: 0x83 plays pattern 3 without it,
    // and the last line drops the mark if nothing used it.
    if (code & 0x80) {
        vibration_skip_mark = 2;
        code &= 0x7F;
    }
    if (code < kVibrationPatterns) {
        const VibrationPattern& p = VIBRATION_PATTERNS[code];
        // The priority is filed under the side, not under the pad that ends up vibrating.
        VibrationRecord& own = vibration_records[side][0];
        const bool running = own.active || vibration_records[side ^ 1][0].active;
        if (!(running && p.priority < own.priority)) {
            if (running) vibration_stop();
            own.priority = p.priority;
            // Bit 0 stands for pad 1 and bit 1 for pad 2. A routing of 0 starts nothing, though a
            // running vibration has already been stopped.
            int32_t routing;
            if (play_kind == 3) {
                routing = vibration_records[0][0].pad_side;
            } else if (play_kind == 2) {
                routing = fighters[0].pad_driven ? 1 : 2;
            } else {
                routing = active_sides & 3;
            }
            const int32_t own_pad = side + 1, other_pad = 2 - side;
            if (routing == 1 || routing == 2) {
                // Only pad `routing` vibrates: its own side's half A, the
                // other side's half B.
                if (own_pad == routing) {
                    half_on_pad(routing, p.a);
                } else {
                    other_half(routing, p.b);
                }
            } else if (routing == 3) {
                // Kind 1 gives the side's own pad the B half and leaves the other pad alone; with
                // a single routed pad, kind 1 makes no difference.
                if (kind == 1) {
                    half_on_pad(own_pad, p.b);
                } else {
                    half_on_pad(own_pad, p.a);
                    other_half(other_pad, p.b);
                }
            }
        }
    }
    if (vibration_skip_mark == 2) vibration_skip_mark = 0;
}

}  // namespace galvo
