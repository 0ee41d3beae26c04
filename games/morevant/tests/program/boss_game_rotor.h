// Stage 2's fight in the scripted boss game: the rotating-layer boss, placed
// waiting with the stage's last columns, met in its arena. The player is
// carried on along the ground (8 pixels a frame, as the walk to every
// stage's boss) to x 0x1AC0, past the boss's camera wait (0x1800) and its
// player wait (0x1A90), and stands there; the boss locks the arena (the
// view's left limit 0x1900), loads its map, runs its jobs and its two text
// tasks, turns background 1 into the rotated layer, zooms in on the player,
// makes its thirteen satellites, which turn on their rings around him
// without touching him, and spins up. Once the spin-down has begun
// the core's hit points are emptied as the other stages' vulnerable parts
// are; then the satellites go, the layer flickers, the goal token lands in
// the arena, the player walks into it at the pad (RIGHT), the gate behind it
// slides open and the stage ends into stage 3. Each phase is logged with the
// frame it was seen on, counted from the boss met.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/stage_end_tables.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/bosses/rotor/rotor_boss.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/machinery/event_gate.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/program/boss_game_slots.h"

namespace morevant::test::boss_game {

// What a played fight with the rotating-layer boss showed.
struct RotorFight {
    bool camera_wait = false;       // the boss still waited while the camera was below 0x1800
    uint16_t player_at_lock = 0;    // the player's x when the arena was locked (every layer hidden)
    bool map_loaded = false;        // the palette's change count raised after the lock
    // Words of the VRAM fill's value in pages 0-3 (jobs 12, 4, 6, 8) at the
    // lock and once the layer is up.
    int filled_at_lock[4] = {}, filled[4] = {};
    std::vector<uint8_t> text_tasks;  // the parameters system task 6 was started with after the lock
    bool mode7 = false;             // background mode 7, the layer's masks 0x15 / 0x12
    uint16_t first_scale = 0, zoom_scale = 0;  // the scale as the zoom began and when the satellites came
    int zoom_frames = 0;            // from the layer's first frame to the satellites'
    int satellite_makes = 0;        // times the satellites went from none to some
    int pieces = 0, cores = 0, outer = 0;      // the satellites at their most
    bool dangerous = false;         // $1EC7 set while they turn
    int spin_up_frames = 0;         // frames of change word 2
    uint16_t top_speed = 0;         // the angular speed at its height
    bool spin_down = false;         // change word 1, the speed falling
    // Through the spins: the satellites farthest off their rings (64 pixels
    // from the centre, the outer piece 96), the core's directions on its
    // ring, the player's hit points at the lock and at the core's end.
    int off_ring = 0;
    std::set<int> core_directions;
    int player_points_at_lock = -1, player_points_at_end = -1;
    bool core_emptied = false;
    uint8_t defeated = 0;           // $1ED7 after the core's death
    int satellites_left = -1;       // satellites alive 8 frames after the core's death
    int flicker_frames = 0;         // from the first frame of layer phase 1 to the first of phase 2
    uint8_t first_mask = 0;         // $50 on the flicker's first frame
    bool flicker_alternates = false;  // $50 0x10, 0x12, 0x10, ... through it
    bool layer_gone = false;        // layer phase 2, $50 0x10
    int accounted = 0;              // free general entries plus those in use, the satellites gone
    bool token = false;             // type 0x59 landed
    uint16_t token_x = 0;
    bool taken = false;             // the tokens-taken count raised
    bool gate_opened = false;       // the gate gave the stage-end signal
    int gate_slide = 0;             // how far it slid
    bool ended = false;             // stage 3 began
    std::string log;
};

namespace rotor {

constexpr uint32_t kScrollX = 0x15DD, kPlayerX = 0x045B, kPlayerPoints = 0x044A, kPaletteChanges = 0x0331, kTextTaskParameter = 0x00E5;
constexpr uint32_t kScale = 0x42, kMainMask = 0x4E, kSubMask = 0x4F, kShadow = 0x50, kBgMode = 0x52;
constexpr uint32_t kSpeed = 0x2F, kChange = 0x31;  // the boss's fields
constexpr uint16_t kFillWord = 0x0040;

inline int count_of(uint8_t type) { return static_cast<int>(live(type).size()); }
inline int satellites() { return count_of(kRingPieceType) + count_of(kRotorCoreType) + count_of(kOuterPieceType); }

// What one frame of the fight shows, logged as it first appears. A request
// the program takes within its frame (the jobs, the text tasks' runs) is
// seen by what it left: the VRAM fills, the task's parameter.
class Watch {
public:
    explicit Watch(RotorFight& r) : r_(r) {}
    void next() {
        morevant::test::frame();
        ++frame_;
        look();
    }
    void note(const std::string& what) { r_.log += " " + std::to_string(frame_) + ":" + what; }

private:
    static void count_fills(int (&pages)[4]) {
        for (uint32_t page = 0; page < 4; ++page)
            for (uint32_t i = 0; i < 0x1000; ++i) pages[page] += vram_word(page * 0x1000 + i) == kFillWord;
    }
    void look_at_the_ring() {
        const int cx = cells::w(kRotorCentreX), cy = cells::w(kRotorCentreY);
        for (uint8_t type : {kRingPieceType, kRotorCoreType, kOuterPieceType}) {
            const int radius = type == kOuterPieceType ? 96 : 64;
            for (uint32_t q : live(type)) {
                const int dx = obj::at_w(q, obj::kX) - cx, dy = obj::at_w(q, obj::kY) - cy;
                const int off = static_cast<int>(std::lround(std::sqrt(double(dx * dx + dy * dy)))) - radius;
                r_.off_ring = std::max(r_.off_ring, std::abs(off));
                if (type == kRotorCoreType) r_.core_directions.insert(cells::b(q + obj::kDirection));
            }
        }
    }
    void look() {
        const uint32_t boss = first_live(kRotorBossType);
        if (boss == 0) return;
        if (!r_.camera_wait && cells::w(kScrollX) < kRotorWakeCamera && cells::scratch_b(kShadow) != 0x10) {
            r_.camera_wait = true;
            note("waits for the camera");
        }
        if (r_.camera_wait && !camera_met_ && cells::scratch_b(kShadow) == 0x10) {
            camera_met_ = true;
            note("camera " + std::to_string(cells::w(kScrollX)) + ", layer hidden");
        }
        if (r_.player_at_lock == 0 && cells::scratch_b(kMainMask) == 0x10 && cells::scratch_b(kSubMask) == 0x10) {
            r_.player_at_lock = cells::w(kPlayerX);
            r_.player_points_at_lock = cells::b(kPlayerPoints);
            count_fills(r_.filled_at_lock);
            changes_ = cells::b(kPaletteChanges);
            parameter_ = cells::b(kTextTaskParameter);
            note("arena locked, player x " + std::to_string(r_.player_at_lock));
        }
        if (r_.player_at_lock == 0) return;
        if (!r_.map_loaded && cells::b(kPaletteChanges) != changes_) {
            r_.map_loaded = true;
            note("map");
        }
        if (const uint8_t p = cells::b(kTextTaskParameter); p != parameter_ && !r_.mode7) {
            r_.text_tasks.push_back(p);
            note("text task " + std::to_string(p));
            parameter_ = p;
        }
        const uint16_t scale = cells::scratch_w(kScale);
        if (!r_.mode7 && (cells::scratch_b(kBgMode) & 7) == 7 && cells::scratch_b(kMainMask) == 0x15) {
            r_.mode7 = cells::scratch_b(kShadow) == 0x12;
            r_.first_scale = scale;
            layer_on_ = frame_;
            count_fills(r_.filled);
            note("layer");
        }
        const int now = satellites();
        if (now != 0 && satellites_ == 0) {
            ++r_.satellite_makes;
            r_.zoom_scale = scale;
            r_.zoom_frames = frame_ - layer_on_;
            note("satellites " + std::to_string(now));
        }
        satellites_ = now;
        r_.pieces = std::max(r_.pieces, count_of(kRingPieceType));
        r_.cores = std::max(r_.cores, count_of(kRotorCoreType));
        r_.outer = std::max(r_.outer, count_of(kOuterPieceType));
        if (now != 0 && cells::b(kSatellitesDangerous) != 0) r_.dangerous = true;
        const uint16_t change = obj::at_w(boss, kChange), speed = obj::at_w(boss, kSpeed);
        if (r_.mode7 && change == 2 && r_.spin_up_frames++ == 0) note("spin up");
        if (r_.spin_up_frames != 0 && (change == 1 || change == 2)) r_.top_speed = std::max(r_.top_speed, speed);
        if (r_.spin_up_frames != 0 && (change == 1 || change == 2)) look_at_the_ring();
        if (r_.spin_up_frames != 0 && change == 1 && !r_.spin_down) {
            r_.spin_down = true;
            note("spin down");
        }
        const uint8_t mask = cells::scratch_b(kShadow);
        if (rotor_layer_phase == 1) {
            if (flicker_on_ == 0) {
                flicker_on_ = frame_;
                r_.first_mask = mask;
                r_.flicker_alternates = true;
                note("flicker");
            } else {
                r_.flicker_alternates = r_.flicker_alternates && mask == (last_mask_ ^ 2);
            }
            last_mask_ = mask;
        }
        if (rotor_layer_phase == 2 && flicker_on_ != 0 && r_.flicker_frames == 0) {
            r_.flicker_frames = frame_ - flicker_on_ + 1;
            r_.layer_gone = mask == 0x10;
            note("layer gone");
        }
    }

    RotorFight& r_;
    int frame_ = 0, satellites_ = 0, layer_on_ = 0, flicker_on_ = 0;
    uint8_t changes_ = 0, parameter_ = 0, last_mask_ = 0;
    bool camera_met_ = false;
};

// Frames of `w` until `done` (false when it never came in `frames`).
template <class F>
bool watch_until(Watch& w, F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        w.next();
    }
    return done();
}

}  // namespace rotor

// Stage 2's fight from the boss met (its object placed, waiting) to stage
// 3's start; `accounted` counts the general list's free entries and its
// slots in use.
inline void fight_the_rotor_boss(RotorFight& r, int (*accounted)()) {
    using namespace rotor;
    Watch w(r);
    constexpr uint16_t kStand = 0x1AC0;
    for (int f = 0; f < 1200 && cells::w(kPlayerX) < kStand; ++f) {
        cells::set_w(kPlayerX, static_cast<uint16_t>(std::min<int>(cells::w(kPlayerX) + 8, kStand)));
        w.next();
    }
    // The set-up, the zoom, the satellites, the spin-up; into the spin-down.
    if (!watch_until(w, [&r] { return r.spin_down; }, 3000)) return;
    for (int f = 0; f < 60; ++f) w.next();
    const uint32_t core = first_live(kRotorCoreType);
    if (core == 0) return;
    r.player_points_at_end = cells::b(rotor::kPlayerPoints);
    *wram7e(core + obj::kHitPoints) = 0;
    *wram7e(core) = 0x8C;
    r.core_emptied = true;
    w.note("core emptied");
    for (int f = 0; f < 8; ++f) w.next();
    r.defeated = cells::b(kCoreDestroyed);
    r.satellites_left = satellites();
    r.accounted = accounted();
    r.token = watch_until(
        w,
        [] {
            const uint32_t t = first_live(89);
            return t != 0 && cells::b(t + obj::kHitCode) == 7;
        },
        600);
    if (!r.token) return;
    r.token_x = obj::at_w(first_live(89), obj::kX);
    w.note("token landed x " + std::to_string(r.token_x));
    // The player walks into it.
    const uint8_t taken = cells::b(kTokensTaken);
    console::test::pad_press(console::ctrl::kRight, vcount() + 1, 120);
    r.taken = watch_until(w, [taken] { return cells::b(kTokensTaken) != taken; }, 150);
    if (!r.taken) return;
    w.note("token taken");
    const uint32_t gate = first_live(writer::kSlideGateType);
    const uint16_t closed = gate != 0 ? obj::at_w(gate, obj::kX) : 0;
    r.gate_opened = watch_until(w, [] { return cells::b(kGateOpened) != 0; }, 300);
    if (!r.gate_opened) return;
    r.gate_slide = gate != 0 ? obj::at_w(gate, obj::kX) - closed : 0;
    w.note("gate open, slid " + std::to_string(r.gate_slide));
    r.ended = watch_until(w, [] { return cells::b(0x028D) == 3 && cells::b(0x0278) != 4; }, 900);
    if (r.ended) w.note("stage 3");
}

}  // namespace morevant::test::boss_game
