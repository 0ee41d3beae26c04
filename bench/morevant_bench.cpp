// MOREVANT headless: from power-on through the start-up (the data file's
// fixed images and data part 0 at a full start), run in this process as
// `morevant` runs it, on the test disc the build made, with no pad input and
// screenshots off. One iteration is one program run of kFrames vertical
// blanks. Figures: frames (vertical blanks) per host second, and the peak
// resident memory of the process.
//
// BM_MorevantProgram: the program as it starts, its game modes left alone
// through the attract cycle: the opening (its fades, a walker object through
// the type tables, the frame step) and the title, the title's own frame
// loop with its 1800-frame countdown, the
// attract's demo, the opening and the title again. BM_MorevantTestCard: the bare test card as
// task 0's program, drawn through the emulated picture processor and composed
// by the frame hook every frame. The full-load variant draws the card at full load
// (tests/support/test_card.h): BG1, BG2 and BG3 with every cell of their maps,
// all 128 sprites, everything moving every frame. BM_MorevantScrollingStage:
// stage 0 from its start-up, then play frames as task 0's program, the
// player walking on the stage's ground, its direction held on the pad's
// cells, to the map's right end and back to the left limit, again and
// again: the player object, the camera, the map streaming of two layers,
// the placement and the objects of the stage's list. BM_MorevantRainAndFan:
// the same stage and walk with the player in form 4 releasing a special
// attack whenever the last is over, the rain and the fan by turns (weapon
// kinds 0 and 5): their bolts, shots, flash and fan shots in the attack
// pool, the screen effect's slot, the feedback requests; `attacks` counts
// the attacks a run released. BM_MorevantPrizesAndCompanions: the same walk
// in form 4 with the pose overlay in slot 50 and the guard in slot 51, a
// container set on the player every 40 frames, woken and broken at once:
// the prizes it turns into pop up and wait to be taken; `prizes` counts the
// containers a run broke. BM_MorevantDemoStage: the attract demo
// of stage 0 as task 0's program, through the game modes
// from the demo's start (a new game in demo playback, the stage set-up, then
// play): the player object played from our recorded stream (walking,
// shooting, jumping), its shots, the camera, the streaming and the
// placement, the stage clock running. BM_MorevantEnemies: the stage where
// every enemy family of program/enemies/ meets (our stage 6: one object of
// every family and generator), the player carried to the map's end and back
// 2 pixels a frame out of the contact tests (set down on the low ground past
// the drop): the families' tasks, frame routines, hit and contact tests,
// shots, generators and group makers as the placement brings them in, and
// the hoppers the spawner drops in there (`hoppers` counts those a run
// saw made). BM_MorevantMachinery: the scrolling
// stage's walk with a stretch of platforms and stage machinery placed at its
// start in the player's way: a raft (a bounded one, floating on the surface
// line), a shuttle platform, a carrier platform, a descending platform with
// its debris, a rotation switch, a contact hazard, a riding lift and a
// collapsing bridge with its row of blocks, each on its own routines.
// BM_MorevantTurningStage: our stage 3 (mode 7) from its start-up with its
// list's four rotation switches and scenery controller: whenever the player
// is free it is put on the switch the counter names, which holds it and
// turns the stage (the stepper, the matrix, the quarter remaps of the
// playfield and the list of each new orientation) while the scenery flashes,
// until the four are used; then the stage stands. `turns` counts the turns a
// run saw. BM_MorevantRaftStretch: our stage 9 with its rafts and its surface
// lurker, the water's surface line (which the stage's event driver takes
// from our tables) under the decoration, the second and the bounded raft,
// the walk of the scrolling stage: the first raft, at the start's ground,
// boarded, dropped with the player onto the water and drifting with the
// camera, the decoration, the lurker, the second and the bounded raft as the
// placement brings them in; `carried` counts the frames the player rode a
// raft. BM_MorevantMachineryStage: our
// stage 7 and the same walk with its list's lifts and cage, riding lifts,
// shuttle, conveyor, bridges, cart, gate, point-list spawner, descending and
// carrier platforms as the placement brings them in.
// BM_MorevantRotorBoss: the rotating-layer boss's fight at full load on our
// stage 2: the player carried along the ground to the boss's arena past its
// camera and player waits (x 0x1AC0), the boss placed by the stage's list:
// its set-up (the lock, the map, the jobs, the text tasks, the layer's tile
// conversion), then its cycles (the zoom, the pulses, the spins turning the
// layer's matrix every frame, its thirteen satellites placed on the ring
// every frame, its bursts of shots) while the player, kept on its feet,
// releases the rain and the fan by turns between the satellites' dangerous
// spells and the core's hit points are kept up; `cycles` counts the boss's spin-ups a run saw, `spinning` the frames
// the layer turned with the satellites out, `satellites` the most alive.
#include "bench/module_run.h"
#include "games/morevant/program/bosses/rotor/rotor_boss.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/runtime/task_entries.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/collapsing_bridge.h"
#include "games/morevant/program/machinery/contact_hazard.h"
#include "games/morevant/program/machinery/descending_platform.h"
#include "games/morevant/program/machinery/platforms.h"
#include "games/morevant/program/machinery/raft.h"
#include "games/morevant/program/machinery/riding_lift.h"
#include "games/morevant/program/machinery/rotation_switch.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/support/test_card.h"

namespace {

constexpr int64_t kFrames = 3600;  // a minute of frames

void bare_card() { morevant::system_task_programs()[0] = morevant::test_card_body; }

// Special attacks released by the walk (0: none).
int g_attack_kinds = 0;
int64_t g_attacks = 0;

// Form 4 and a released charge ($14E3) while no attack runs and every attack
// slot is free: the main loop's trigger starts the move of the weapon kind.
void release_attack() {
    using morevant::cells::b;
    if (b(0x14E3) != 0 || b(0x1447) != 8 || b(0x044B) != 0) return;
    b(0x14BA) = 4;
    b(0x14CF) = (g_attacks & 1) == 0 ? 0 : 5;
    b(0x14E3) = 1;
    ++g_attacks;
}

// The stage played (the enemies' run plays the stage where every family
// meets, the player carried on 2 pixels a frame out of the contact tests).
uint32_t g_stage = 0;
bool g_carried = false;
// The hoppers the families' stage's spawner made (its count $1B2E raised).
int64_t g_hoppers = 0;
// Containers and companions (0: none).
int g_prizes = 0;
int64_t g_prizes_made = 0;

void prizes_and_companions(int64_t frame) {
    using morevant::cells::b;
    using morevant::cells::set_w;
    using morevant::cells::w;
    namespace obj = morevant::obj;
    b(0x14BA) = 4;
    if (frame == 0) {
        obj::at(obj::slot(50), obj::kType) = 27;
        obj::at(obj::slot(50), obj::kState) = morevant::kObjFirstStart;
        obj::at(obj::slot(51), obj::kType) = 30;
        obj::at(obj::slot(51), obj::kState) = morevant::kObjFirstStart;
    }
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        // A dormant container is woken (its wake byte), a woken one (its
        // activation count set) broken at once.
        if (obj::at(s, obj::kType) == 63 && obj::at(s, 0x31) == 0) obj::at(s, 0x38) = 1;
        if (obj::at(s, obj::kType) == 63 && obj::at(s, obj::kState) == morevant::kObjSleeping &&
            obj::at(s, 0x31) != 0 && obj::at(s, obj::kHitPoints) != 0) {
            obj::at(s, obj::kHitPoints) = 0;
            obj::at(s, obj::kState) = 0x8C;
            ++g_prizes_made;
        }
        // A break's script never reaches its end step in our data: it is ended.
        if (obj::at(s, obj::kType) == 63 && obj::at(s, obj::kHitPoints) == 0) obj::at(s, obj::kTimer) = 0x7B;
    }
    if (frame % 40 != 0) return;
    uint16_t slot = 0;
    morevant::xr_alloc_object_slot(slot);
    if ((slot & 0x8000) != 0 || slot == 0) return;
    obj::at(slot, obj::kType) = 63;
    obj::at(slot, obj::kState) = morevant::kObjFirstStart;
    obj::at(slot, obj::kParameter) = 0;
    set_w(slot + obj::kX, w(0x045B));
    set_w(slot + obj::kY, w(0x045E));
}

// Machinery placed at the walk's start (0: none).
int g_machinery = 0;

void place_machinery() {
    using namespace morevant;
    struct Piece {
        uint8_t type, parameter;
        uint16_t x, y;
    };
    const Piece pieces[] = {{kRaftType, 3, 0x0180, 0x00C0},   {kPlatformType, 4, 0x0240, 0x0090},
                            {kCarrierType, 0, 0x0300, 0x00A0}, {kSinkerType, 0, 0x03C0, 0x00A0},
                            {kTurnSwitchType, 0, 0x0480, 0x00B0}, {kHazardType, 0, 0x0520, 0x00B8},
                            {kRidingLiftType, 6, 0x05C0, 0x00A0}, {kBridgeType, 0, 0x0700, 0x00B0}};
    cells::set_w(0x009F, 0x00C8);
    cells::b(kBridgeGo) = 1;
    for (const Piece& p : pieces) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        if ((cells::flag(kFlagN))) return;
        obj::at(slot, obj::kType) = p.type;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kParameter) = p.parameter;
        obj::set_at_w(slot, obj::kX, p.x);
        obj::set_at_w(slot, obj::kY, p.y);
    }
}

// The stage `stage` from its start-up, in play.
void start_stage(uint32_t stage) {
    using morevant::cells::b;
    b(0x028D) = static_cast<uint8_t>(stage);
    b(0x028F) = 0;
    morevant::xr_stage_start();
    morevant::xr_set_full_brightness();
    if (g_machinery != 0) place_machinery();
    b(0x0278) = 4;
}

// The raft stretch: the frames ridden.
bool g_rafts = false;
int64_t g_carried_frames = 0;

void scrolling_stage() {
    using morevant::cells::b;
    using morevant::cells::w;
    start_stage(g_stage);
    // The walk turns at x 0x0FE0, on the families' stage (carried) at its
    // map's end, past the hoppers' stretches.
    const uint16_t walk_end =
        g_carried ? static_cast<uint16_t>(morevant::writer::kFamiliesStageColumns * 256 - 0x40) : 0x0FE0;
    uint8_t direction = 0x01;  // right; 0x02 left
    uint8_t hoppers_before = 0;
    for (int64_t frame = 0;; ++frame) {
        if (g_prizes != 0) prizes_and_companions(frame);
        if (w(0x045B) >= walk_end) direction = 0x02;
        if (w(0x045B) <= w(0x1A7D) + 24) direction = 0x01;
        b(0x02B8) = direction;
        if (g_attack_kinds != 0) release_attack();
        if (g_rafts && b(0x1F98) != 0) ++g_carried_frames;
        if (g_carried) {
            b(0x0444) |= 0x80;
            morevant::cells::set_w(0x045B, w(0x045B) + (direction == 0x01 ? 2 : -2));
            // Out of the contact tests the player keeps its height: past the
            // families' stage's drop it is set down on the low ground.
            if (g_stage == morevant::writer::kFamiliesStage && w(0x045B) >= morevant::writer::kFamiliesLowGroundX)
                morevant::cells::set_w(0x045E, morevant::writer::kFamiliesLowGroundY);
        }
        const uint8_t hoppers = b(0x1B2E);
        if (g_carried && hoppers > hoppers_before) ++g_hoppers;
        hoppers_before = hoppers;
        morevant::xr_play_frame();
    }
}
void scrolling_stage_program() { morevant::system_task_programs()[0] = scrolling_stage; }

// The rotating-layer boss's fight on our stage 2: the player carried along
// the ground to the boss's arena (8 pixels a frame, as the scripted boss
// game carries it) and standing there, kept on its feet, releasing its
// attacks only while the satellites are harmless (and the core cannot be
// hurt); the core's hit points kept up, so that the fight goes on cycle
// after cycle.
int64_t g_rotor_cycles = 0, g_rotor_spin_frames = 0;
int g_rotor_satellites = 0;
uint32_t live_slot_of(uint8_t type) {
    namespace obj = morevant::obj;
    for (int k = 1; k < 53; ++k)
        if (obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == type) return obj::slot(k);
    return 0;
}
void rotor_boss_stage() {
    using morevant::cells::b;
    using morevant::cells::set_w;
    using morevant::cells::w;
    namespace obj = morevant::obj;
    constexpr uint16_t kStand = 0x1AC0;
    start_stage(morevant::writer::kRotorStage);
    const uint8_t hit_points = b(0x044A);
    uint16_t last_change = 0;
    uint8_t core_points = 0;
    for (;;) {
        if (w(0x045B) < kStand) set_w(0x045B, w(0x045B) + 8 < kStand ? w(0x045B) + 8 : kStand);
        b(0x044A) = hit_points;
        if (const uint32_t core = live_slot_of(morevant::kRotorCoreType); core != 0) {
            if (core_points == 0) core_points = obj::at(core, obj::kHitPoints);
            obj::at(core, obj::kHitPoints) = core_points;
        }
        int satellites = 0;
        for (uint8_t type : {morevant::kRingPieceType, morevant::kRotorCoreType, morevant::kOuterPieceType})
            for (int k = 1; k < 53; ++k)
                satellites += obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == type;
        if (satellites > g_rotor_satellites) g_rotor_satellites = satellites;
        if (const uint32_t boss = live_slot_of(morevant::kRotorBossType); boss != 0) {
            const uint16_t change = obj::at_w(boss, 0x31);
            if (change == 2 && last_change != 2) ++g_rotor_cycles;
            if (satellites != 0 && obj::at_w(boss, 0x2F) != 0) ++g_rotor_spin_frames;
            last_change = change;
        }
        if (b(morevant::kSatellitesDangerous) == 0) release_attack();
        morevant::xr_play_frame();
    }
}
void rotor_boss_stage_program() { morevant::system_task_programs()[0] = rotor_boss_stage; }

// The turning stage: the player put on the switch the counter names
// whenever no switch holds it.
int64_t g_turns = 0;
void turning_stage() {
    using morevant::cells::b;
    namespace obj = morevant::obj;
    start_stage(morevant::writer::kSwitchStage);
    // The plane has no ground of ours: the player stands where it is put,
    // its task in the rotation's hold until the first switch lets it go.
    morevant::cells::set_l(0x043E, morevant::code_address_of(morevant::xr_player_hold_for_rotation));
    bool was_turning = false;
    for (;;) {
        const bool turning = b(morevant::kTurnsLeft) != 0;
        if (turning && !was_turning) ++g_turns;
        was_turning = turning;
        const uint8_t counter = b(morevant::kSwitchCounter);
        // The switches kept in view (the mode-7 plane's objects are not
        // tested against the camera here).
        for (int k = 19; k <= 49; ++k)
            if (obj::at(obj::slot(k), obj::kType) == morevant::kTurnSwitchType) obj::at(obj::slot(k), obj::kRunFlags) |= 0x40;
        if (!turning && b(morevant::kSwitchHolds) == 0 && counter < 4) {
            for (int k = 19; k <= 49; ++k) {
                const uint32_t s = obj::slot(k);
                if (obj::at(s, obj::kState) == 0 || obj::at(s, obj::kType) != morevant::kTurnSwitchType ||
                    obj::at(s, obj::kParameter) != counter)
                    continue;
                morevant::cells::set_w(0x045B, obj::at_w(s, obj::kX) + 5);
                morevant::cells::set_w(0x14BE, obj::at_w(s, obj::kX) + 5);
                morevant::cells::set_w(0x045E, obj::at_w(s, obj::kY) - 15);
                morevant::cells::set_w(0x0455, 0);
                b(0x0457) = 0;
                b(0x14C3) = 1;
                b(0x14CC) = 0;
            }
        }
        morevant::xr_play_frame();
    }
}
void turning_stage_program() { morevant::system_task_programs()[0] = turning_stage; }

void demo_stage() {
    using morevant::cells::b;
    b(0x1FC7) = 0;
    morevant::xr_attract_demo_start();
    for (;;) {
        *morevant::reg_a.w = b(0x0278);
        morevant::xr_game_mode_dispatch();
    }
}
void demo_stage_program() { morevant::system_task_programs()[0] = demo_stage; }

void BM_MorevantProgram(benchmark::State& state) { bench::module_run(state, "morevant", kFrames); }
BENCHMARK(BM_MorevantProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// One benchmark's runs of `program` as task 0's, the programs put back after.
void program_runs(benchmark::State& state, void (*program)()) {
    bench::module_run(state, "morevant", kFrames, {}, program);
    morevant::system_task_programs_reset();
}
// A count kept over the runs, as a figure per run.
double per_run(const benchmark::State& state, int64_t count) { return double(count) / double(state.iterations()); }

void BM_MorevantTestCard(benchmark::State& state) {
    program_runs(state, bare_card);
}
BENCHMARK(BM_MorevantTestCard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantTestCardFullLoad(benchmark::State& state) {
    morevant::test_card::full_load = 1;
    program_runs(state, bare_card);
    morevant::test_card::full_load = 0;
}
BENCHMARK(BM_MorevantTestCardFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantScrollingStage(benchmark::State& state) {
    program_runs(state, scrolling_stage_program);
}
BENCHMARK(BM_MorevantScrollingStage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantRainAndFan(benchmark::State& state) {
    g_attack_kinds = 1;
    g_attacks = 0;
    program_runs(state, scrolling_stage_program);
    state.counters["attacks"] = per_run(state, g_attacks);
    g_attack_kinds = 0;
}
BENCHMARK(BM_MorevantRainAndFan)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantEnemies(benchmark::State& state) {
    g_stage = morevant::writer::kFamiliesStage;
    g_carried = true;
    g_hoppers = 0;
    program_runs(state, scrolling_stage_program);
    state.counters["hoppers"] = per_run(state, g_hoppers);
    g_stage = 0;
    g_carried = false;
}
BENCHMARK(BM_MorevantEnemies)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantMachinery(benchmark::State& state) {
    g_machinery = 1;
    program_runs(state, scrolling_stage_program);
    g_machinery = 0;
}
BENCHMARK(BM_MorevantMachinery)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantRotorBoss(benchmark::State& state) {
    g_attacks = 0;
    g_rotor_cycles = 0;
    g_rotor_spin_frames = 0;
    g_rotor_satellites = 0;
    program_runs(state, rotor_boss_stage_program);
    state.counters["attacks"] = per_run(state, g_attacks);
    state.counters["cycles"] = per_run(state, g_rotor_cycles);
    state.counters["spinning"] = per_run(state, g_rotor_spin_frames);
    state.counters["satellites"] = g_rotor_satellites;
}
BENCHMARK(BM_MorevantRotorBoss)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantDemoStage(benchmark::State& state) {
    program_runs(state, demo_stage_program);
}
BENCHMARK(BM_MorevantDemoStage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantPrizesAndCompanions(benchmark::State& state) {
    g_prizes = 1;
    g_prizes_made = 0;
    program_runs(state, scrolling_stage_program);
    state.counters["prizes"] = per_run(state, g_prizes_made);
    g_prizes = 0;
}
BENCHMARK(BM_MorevantPrizesAndCompanions)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantTurningStage(benchmark::State& state) {
    g_turns = 0;
    program_runs(state, turning_stage_program);
    state.counters["turns"] = per_run(state, g_turns);
}
BENCHMARK(BM_MorevantTurningStage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantMachineryStage(benchmark::State& state) {
    g_stage = morevant::writer::kMachineryStage;
    program_runs(state, scrolling_stage_program);
    g_stage = 0;
}
BENCHMARK(BM_MorevantMachineryStage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_MorevantRaftStretch(benchmark::State& state) {
    g_stage = morevant::writer::kRaftStage;
    g_rafts = true;
    g_carried_frames = 0;
    program_runs(state, scrolling_stage_program);
    state.counters["carried"] = per_run(state, g_carried_frames);
    g_stage = 0;
    g_rafts = false;
}
BENCHMARK(BM_MorevantRaftStretch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
