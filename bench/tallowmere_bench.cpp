// TALLOWMERE headless from power-on: the loading screen while the two graphics
// files become the texture pages, the boot text screen, then the translated
// program on its task kernel (five scans of the 16 task slots a frame, each
// task on a console thread of its own), run in this process as `tallowmere`
// runs it, on the test disc the build made, screenshots off. One iteration is
// one program run of a budget of vertical blanks:
// - the attract sequence with no pad input (3600 frames);
// - a two-player game at full load (4000 frames): player 1 by a pad script
//   (START over the attract sequence, the play-mode menu's new game, the
//   class select confirmed, then walking right and left in turn with an
//   attack every fourth frame and a jump every 50), player 2 by the
//   benchmark's watcher, who holds player 2's START in the system port until
//   the player has joined and then gives the player's input byte a walk, an
//   attack and a jump of its own; every frame of play the watcher also fills
//   lists E and F to their last slot through the spawners the object
//   services call (list E's type 12 and list F's type 212), for each list
//   only while its type has a handler (a type not built yet would be freed
//   and noted at its first run), and list C to its last slot with fans of
//   shards (`spawn_c_type8_fan`) at depths behind the players' lane: the
//   counters `list_e_filled`, `list_f_filled` and `list_c_filled` say
//   whether it did, `two_player_frames` how many frames of the last run both
//   players were in the game. The watcher also keeps an ambush running (a
//   list-D type-16 spawner of ambush 0, placed again when it has ended) and
//   fills list A to its last slot each frame with brawlers (list-A type 8)
//   while that type has a handler: `ambush_frames`, `list_a_filled`;
// - a boss fight with full lists (4000 frames), one benchmark a boss: the same
//   game, with the boss kept in the field by the watcher (placed again
//   whenever none of its type is in list A: the dropping boss, list-A type 0,
//   the parrying boss, 44, and the diving boss, 48, from their own set-up; the
//   grappling boss, 52, acting at once, as it waits for the camera at X 896
//   otherwise) before list A is filled with brawlers, list B with pose
//   overlays riding on the boss and list D with standing crates beside the
//   ambush: `boss_frames` counts the frames of play it fought,
//   `list_b_filled` and `list_d_filled` say whether those lists were filled;
// - a stage of brawlers on carriers (4000 frames): the same game, the watcher
//   keeping ten type-100 brawlers of kind 4 in list A (placed again at a
//   screen edge whenever fewer are there), each of which makes its carrier,
//   the swooping grabber's passing form (list-A type 88), rides on it and
//   jumps off at its drop-off point, list A's other slots left to the
//   carriers; lists C, E and F filled as in the game: `raider_frames` counts
//   the frames of play with a brawler in list A, `riding_frames` those with
//   one riding its carrier;
// - the ring fight at full load (4000 frames): the same game, the watcher
//   keeping the ring's controller (list-F type 104) in the field from its own
//   set-up (placed again whenever none is in list F), which makes its eight
//   satellites in list A's lower half; once all eight are out the watcher
//   fills list A's other slots with brawlers, and lists C, D, E and F as in
//   the boss fights: `ring_frames` counts the frames of play the ring fought
//   (the controller in its routine 2), `satellite_frames` those with all
//   eight satellites in list A.
// Figures: frames (vertical blanks) per host second, and the peak resident
// memory of the process.
#include <cstdint>
#include <map>
#include <string>

#include "bench/module_run.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace {

using namespace tallowmere;

constexpr int64_t kFrames = 3600;      // a minute of the program
constexpr int64_t kGameFrames = 4000;  // the game's start and about a minute of play
constexpr uint8_t kStartBit2 = 0x20;   // player 2's start in the system port (0 = held)
constexpr uint16_t kLatchedInput2 = 0x8F01;  // player 2's latched input byte (1 = pressed)
constexpr uint8_t kInRight = 0x01, kInLeft = 0x02, kInPush1 = 0x10, kInPush2 = 0x20;
constexpr int kListESlotCount = 32, kListFSlotCount = 50, kListCSlotCount = 40;

void BM_TallowmereRun(benchmark::State& state) { bench::module_run(state, "tallowmere", kFrames); }
BENCHMARK(BM_TallowmereRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Player 1's pad: START (400) and new game (460) in the play-mode menu, the
// class select's button (560, after its first 16 frames), then from 700 on
// RIGHT and LEFT held 300 frames each in turn, SQUARE pressed every fourth
// frame and CROSS every 50th.
std::string game_script() {
    std::map<int, std::string> lines = {{400, "press START"}, {460, "press CROSS"}, {560, "press CROSS"}};
    for (int f = 702; f < kGameFrames; f += 4) lines[f] = (f - 702) % 50 < 4 ? "press CROSS for 1" : "press SQUARE for 1";
    for (int f = 700; f < kGameFrames; f += 300) {
        lines[f] = "release all";
        lines[f + 1] = (f / 300) % 2 != 0 ? "hold RIGHT" : "hold LEFT";
    }
    std::string s;
    for (const auto& [frame, line] : lines) s += std::to_string(frame) + " " + line + "\n";
    const std::string path = harness::temp_dir("tallowmere-bench-script") + "/game.txt";
    harness::write_file(path, s.data(), s.size());
    return path;
}

constexpr uint16_t kNoBoss = 0xFFFF;

struct Fill {
    uint16_t boss = kNoBoss;  // the list-A type of the boss the watcher keeps in the field
    bool raiders = false;     // the stage of brawlers on carriers
    bool ring = false;        // the ring fight
    int64_t ring_frames = 0, satellite_frames = 0;
    int64_t raider_frames = 0, riding_frames = 0;
    int64_t boss_frames = 0;
    bool e = false, f = false, a = false, c = false, b = false, d = false;
    int64_t ambush = 0;  // frames of play with an ambush spawner in list D
    int64_t two_players = 0;  // frames of play with both players in the game
};
Fill g_filled;

bool built(ObjectList list, uint16_t type, M68kRoutine unhandled) { return type_handler(list, type) != unhandled; }

// Every slot of lists E and F taken, at places across the screen, and list C
// with fans of shards behind the players' lane.
void lists_fill(int frame) {
    const M68kRegisterFile kept = M68kRegs;
    const int16_t camera = a5_rw_s(kCameraX);
    if (built(ObjectList::e, 12, unhandled_type_e)) {
        g_filled.e = true;
        for (int k = 0; k < kListESlotCount; ++k) {
            M68kRegs.D0 = camera + 16 + (k * 37 + frame) % 352;
            M68kRegs.D1 = (k * 13) % 96;
            M68kRegs.D3 = 40 + (k * 29) % 100;
            M68kRegs.D4 = k & 3;
            spawn_e_type12();
        }
    }
    if (built(ObjectList::f, 212, unhandled_type_f)) {
        g_filled.f = true;
        for (int k = 0; k < kListFSlotCount; ++k) {
            M68kRegs.D0 = camera + 8 + (k * 41 + frame) % 368;
            M68kRegs.D1 = (k * 11) % 120;
            M68kRegs.D2 = 40 + (k * 23) % 100;
            M68kRegs.D3 = k & 7;
            spawn_f_type212();
        }
    }
    if (built(ObjectList::c, 8, unhandled_type_c)) {
        g_filled.c = true;
        M68kRegs.D0 = camera + 16 + (frame * 7) % 352;
        M68kRegs.D1 = 40;
        M68kRegs.D2 = 230;
        M68kRegs.D3 = frame & 31;
        M68kRegs.D4 = kListCSlotCount - 1;
        spawn_c_type8_fan();
    }
    M68kRegs = kept;
}

constexpr uint16_t kAmbushType = 16, kBrawlerType = 8;
constexpr int kListDSlotCount = 20;
constexpr uint16_t kListDFirst = 0xE900;

// An ambush spawner of ambush 0 in list D while none runs.
void ambush_keep() {
    for (int k = 0; k < kListDSlotCount; ++k) {
        const uint16_t slot = static_cast<uint16_t>(kListDFirst + 128 * k);
        if (a5_b(slot) != 0 && a5_rw(static_cast<uint16_t>(slot + 2)) == kAmbushType) {
            ++g_filled.ambush;
            return;
        }
    }
    obj_alloc_d_high();
    if (M68kRegs.C != 0) return;
    const uint32_t o = M68kRegs.A1;
    m68k_write_b(o, 1);
    m68k_write_w(o + 2, kAmbushType);
    m68k_write_b(o + 54, 0);
}

// Every free slot of a list of two halves taken, its lower half first: each
// made active with the type and given its fields by `set` (the slot, its
// count from 0).
template <typename Set>
void fill_halves(M68kRoutine low, M68kRoutine high, uint16_t type, Set set) {
    for (int k = 0;; ++k) {
        low();
        if (M68kRegs.C != 0) high();
        if (M68kRegs.C != 0) return;
        const uint32_t o = M68kRegs.A1;
        m68k_write_b(o, 1);
        m68k_write_w(o + 2, type);
        set(o, k);
    }
}

// Every free slot of list A taken: brawlers across the screen.
void lists_fill_a(int frame) {
    if (!built(ObjectList::a, kBrawlerType, unhandled_type_a)) return;
    g_filled.a = true;
    const int16_t camera = a5_rw_s(kCameraX);
    fill_halves(obj_alloc_a_low, obj_alloc_a_high, kBrawlerType, [camera, frame](uint32_t o, int k) {
        m68k_write_b(o + 54, static_cast<uint8_t>(2 * (k % 3)));
        m68k_write_w(o + 10, static_cast<uint16_t>(camera + 24 + (k * 53 + frame) % 336));
        m68k_write_w(o + 18, static_cast<uint16_t>(40 + (k * 19) % 90));
    });
}

constexpr uint16_t kDroppingBoss = 0, kParryingBoss = 44, kDivingBoss = 48, kGrapplingBoss = 52;
constexpr uint16_t kListAFirst = 0xBD00;
constexpr int kListASlotCount = 32;

// The boss of its type in list A (0: none).
uint32_t boss_in_field(uint16_t type) {
    for (int k = 0; k < kListASlotCount; ++k) {
        const uint16_t slot = static_cast<uint16_t>(kListAFirst + 128 * k);
        if (a5_b(slot) != 0 && a5_rw(static_cast<uint16_t>(slot + 2)) == type) return a5_address(slot);
    }
    return 0;
}

// The boss in the field while none of its type is in list A, once its type
// has a handler: the dropping boss's first body from list A's lower half, the
// others from either half, each from its own set-up (routine 0) but the
// grappling boss, which acts at once (routine 2, choosing its next action)
// with a vitality and collapse threshold of its own.
void boss_keep(uint16_t type) {
    if (!built(ObjectList::a, type, unhandled_type_a)) return;
    if (boss_in_field(type) != 0) {
        ++g_filled.boss_frames;
        return;
    }
    if (type == kDroppingBoss) {
        obj_alloc_a_low();
    } else {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) obj_alloc_a_low();
    }
    if (M68kRegs.C != 0) return;
    const uint32_t o = M68kRegs.A1;
    const int16_t camera = a5_rw_s(kCameraX);
    m68k_write_b(o, 1);
    m68k_write_w(o + 2, type);
    m68k_write_b(o + 54, 0);  // the first body, variant 0, the main instance
    m68k_write_w(o + 10, static_cast<uint16_t>(camera + 200));
    m68k_write_w(o + 18, 80);
    if (type != kGrapplingBoss) return;
    m68k_write_b(o + 4, 2);      // acting, choosing
    m68k_write_b(o + 43, 3);     // hit flags
    m68k_write_w(o + 64, 400);   // vitality
    m68k_write_w(o + 108, 200);  // the collapse at half of it
    m68k_write_w(o + 40, 12);    // the body's hit box
}

constexpr uint16_t kOverlayType = 0, kCrateType = 32;
constexpr uint16_t kCrateContentItem = 14;  // an item pops out of an opened crate
constexpr uint16_t kCrateKinds = 9;         // kinds 0-8 stand (9 falls from above)

// Every free slot of list B taken by pose overlays riding on the boss, while
// it is in the field and the type has a handler.
void lists_fill_b() {
    if (!built(ObjectList::b, kOverlayType, unhandled_type_b) || g_filled.boss == kNoBoss) return;
    const uint32_t boss = boss_in_field(g_filled.boss);
    if (boss == 0) return;
    g_filled.b = true;
    for (;;) {
        obj_alloc_b();
        if (M68kRegs.C != 0) return;
        const uint32_t o = M68kRegs.A1;
        m68k_write_b(o, 1);
        m68k_write_w(o + 2, kOverlayType);
        m68k_write_l(o + 96, boss);
    }
}

// Every free slot of list D taken by standing crates across the screen,
// while the type has a handler.
void lists_fill_d(int frame) {
    if (!built(ObjectList::d, kCrateType, unhandled_type_d)) return;
    g_filled.d = true;
    const int16_t camera = a5_rw_s(kCameraX);
    fill_halves(obj_alloc_d_low, obj_alloc_d_high, kCrateType, [camera, frame](uint32_t o, int k) {
        m68k_write_b(o + 54, static_cast<uint8_t>(k % kCrateKinds));
        m68k_write_w(o + 72, kCrateContentItem);
        m68k_write_w(o + 10, static_cast<uint16_t>(camera + 32 + (k * 61 + frame) % 320));
        m68k_write_w(o + 18, static_cast<uint16_t>(50 + (k * 23) % 80));
    });
}

constexpr uint16_t kRaiderType = 100, kCarrierType = 88;
constexpr int kRaiders = 10;

// Ten type-100 brawlers of kind 4 in list A, once the type and its carrier
// have handlers: a brawler that has gone is placed again at a screen edge.
void raiders_keep(int frame) {
    if (!built(ObjectList::a, kRaiderType, unhandled_type_a) || !built(ObjectList::a, kCarrierType, unhandled_type_a))
        return;
    int brawlers = 0;
    bool riding = false;
    for (int k = 0; k < kListASlotCount; ++k) {
        const uint16_t slot = static_cast<uint16_t>(kListAFirst + 128 * k);
        if (a5_b(slot) == 0 || a5_rw(static_cast<uint16_t>(slot + 2)) != kRaiderType) continue;
        ++brawlers;
        riding = riding || (a5_b(static_cast<uint16_t>(slot + 4)) == 0 && a5_b(static_cast<uint16_t>(slot + 5)) == 1);
    }
    if (brawlers != 0) ++g_filled.raider_frames;
    if (riding) ++g_filled.riding_frames;
    const int16_t camera = a5_rw_s(kCameraX);
    for (; brawlers < kRaiders; ++brawlers) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) obj_alloc_a_low();
        if (M68kRegs.C != 0) return;
        const uint32_t o = M68kRegs.A1;
        m68k_write_b(o, 1);
        m68k_write_w(o + 2, kRaiderType);
        m68k_write_b(o + 54, 4);
        m68k_write_w(o + 10, static_cast<uint16_t>(camera + ((brawlers + frame) % 2 != 0 ? 384 : 0)));
        m68k_write_w(o + 18, 80);
    }
}

constexpr uint16_t kRingType = 104, kSatelliteType = 108;
constexpr uint16_t kListFFirst = 0xF300;  // list F runs past the 16-bit window: 32-bit addresses
constexpr uint32_t kRingMade = 98;        // the controller's count of satellites made

// The ring's controller in list F (0: none).
uint32_t ring_in_field() {
    for (int k = 0; k < kListFSlotCount; ++k) {
        const uint32_t slot = a5_address(0) + kListFFirst + 128u * static_cast<uint32_t>(k);
        if (m68k_read_b(slot) != 0 && m68k_read_w(slot + 2) == kRingType) return slot;
    }
    return 0;
}
bool ring_whole() {
    const uint32_t c = ring_in_field();
    return c != 0 && m68k_read_b(c + kRingMade) >= 8;
}

// The ring's controller in the field while none is in list F, once its type
// and its satellites' have handlers: from its own set-up.
void ring_keep() {
    if (!built(ObjectList::f, kRingType, unhandled_type_f) || !built(ObjectList::a, kSatelliteType, unhandled_type_a))
        return;
    if (const uint32_t c = ring_in_field(); c != 0) {
        if (m68k_read_b(c + 4) == 2) ++g_filled.ring_frames;
        int satellites = 0;
        for (int k = 0; k < kListASlotCount; ++k) {
            const uint16_t slot = static_cast<uint16_t>(kListAFirst + 128 * k);
            satellites += a5_b(slot) != 0 && a5_rw(static_cast<uint16_t>(slot + 2)) == kSatelliteType;
        }
        if (satellites == 8) ++g_filled.satellite_frames;
        return;
    }
    obj_alloc_f();
    if (M68kRegs.C != 0) return;
    m68k_write_b(M68kRegs.A1, 1);
    m68k_write_w(M68kRegs.A1 + 2, kRingType);
}

// The watcher runs at each vertical blank's start, after the frame's input
// latch and before the tasks of the frame.
int watch(uint32_t, void*) {
    for (int frame = 0;; ++frame) {
        console::display::WaitVblankStart();
        if (a5_b(kGameMode) != 12 || a5_b(kPlayByte) == 0 || a5_b(player_record(0) + pr::kActive) == 0) continue;
        if (a5_b(player_record(1) + pr::kActive) == 0) {
            M68kIo.system_port &= static_cast<uint8_t>(~kStartBit2);
        } else {
            ++g_filled.two_players;
            uint8_t in = (frame / 240) % 2 == 0 ? kInLeft : kInRight;
            if (frame % 3 == 0) in |= kInPush1;
            if (frame % 64 == 0) in |= kInPush2;
            a5_wb(kLatchedInput2, in);
        }
        if (g_filled.ring) {
            const M68kRegisterFile kept = M68kRegs;
            ring_keep();
            M68kRegs = kept;
        }
        lists_fill(frame);
        const M68kRegisterFile kept = M68kRegs;
        if (g_filled.ring) {
            ambush_keep();
            lists_fill_d(frame);
            if (ring_whole()) lists_fill_a(frame);
            M68kRegs = kept;
            continue;
        }
        if (g_filled.raiders) {
            raiders_keep(frame);
            M68kRegs = kept;
            continue;
        }
        ambush_keep();
        if (g_filled.boss != kNoBoss) {
            boss_keep(g_filled.boss);
            lists_fill_b();
            lists_fill_d(frame);
        }
        lists_fill_a(frame);
        M68kRegs = kept;
    }
    return 0;
}

void watcher_start() {
    const int id = console::CreateThread("bench watcher", watch, 8, 0x10000);
    if (id > 0) console::StartThread(id);
}

void BM_TallowmereTwoPlayerGame(benchmark::State& state) {
    static const std::string script = game_script();
    bench::module_run(state, "tallowmere", kGameFrames, script, [] {
        g_filled = {};
        watcher_start();
    });
    state.counters["two_player_frames"] = static_cast<double>(g_filled.two_players);
    state.counters["list_e_filled"] = g_filled.e ? 1 : 0;
    state.counters["list_f_filled"] = g_filled.f ? 1 : 0;
    state.counters["list_a_filled"] = g_filled.a ? 1 : 0;
    state.counters["list_c_filled"] = g_filled.c ? 1 : 0;
    state.counters["ambush_frames"] = static_cast<double>(g_filled.ambush);
}
BENCHMARK(BM_TallowmereTwoPlayerGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_TallowmereBossFight(benchmark::State& state, uint16_t boss) {
    static const std::string script = game_script();
    bench::module_run(state, "tallowmere", kGameFrames, script, [boss] {
        g_filled = {};
        g_filled.boss = boss;
        watcher_start();
    });
    state.counters["boss_frames"] = static_cast<double>(g_filled.boss_frames);
    state.counters["two_player_frames"] = static_cast<double>(g_filled.two_players);
    state.counters["list_a_filled"] = g_filled.a ? 1 : 0;
    state.counters["list_b_filled"] = g_filled.b ? 1 : 0;
    state.counters["list_c_filled"] = g_filled.c ? 1 : 0;
    state.counters["list_d_filled"] = g_filled.d ? 1 : 0;
    state.counters["list_e_filled"] = g_filled.e ? 1 : 0;
    state.counters["list_f_filled"] = g_filled.f ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_TallowmereBossFight, dropping, kDroppingBoss)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_TallowmereBossFight, parrying, kParryingBoss)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_TallowmereBossFight, diving, kDivingBoss)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_TallowmereBossFight, grappling, kGrapplingBoss)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_TallowmereBrawlersOnCarriers(benchmark::State& state) {
    static const std::string script = game_script();
    bench::module_run(state, "tallowmere", kGameFrames, script, [] {
        g_filled = {};
        g_filled.raiders = true;
        watcher_start();
    });
    state.counters["raider_frames"] = static_cast<double>(g_filled.raider_frames);
    state.counters["riding_frames"] = static_cast<double>(g_filled.riding_frames);
    state.counters["two_player_frames"] = static_cast<double>(g_filled.two_players);
    state.counters["list_c_filled"] = g_filled.c ? 1 : 0;
    state.counters["list_e_filled"] = g_filled.e ? 1 : 0;
    state.counters["list_f_filled"] = g_filled.f ? 1 : 0;
}
BENCHMARK(BM_TallowmereBrawlersOnCarriers)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_TallowmereRingFight(benchmark::State& state) {
    static const std::string script = game_script();
    bench::module_run(state, "tallowmere", kGameFrames, script, [] {
        g_filled = {};
        g_filled.ring = true;
        watcher_start();
    });
    state.counters["ring_frames"] = static_cast<double>(g_filled.ring_frames);
    state.counters["satellite_frames"] = static_cast<double>(g_filled.satellite_frames);
    state.counters["two_player_frames"] = static_cast<double>(g_filled.two_players);
    state.counters["list_a_filled"] = g_filled.a ? 1 : 0;
    state.counters["list_c_filled"] = g_filled.c ? 1 : 0;
    state.counters["list_d_filled"] = g_filled.d ? 1 : 0;
    state.counters["list_e_filled"] = g_filled.e ? 1 : 0;
    state.counters["list_f_filled"] = g_filled.f ? 1 : 0;
}
BENCHMARK(BM_TallowmereRingFight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
