// What the foot enemies' tests share: the records fixture (image cleared,
// system data, options and sound output kept and put back) with every pool
// initialised, a game in play, the logs kept, the play recorder's miss marks
// and the debug aids put back after the test; list-A objects, players and
// player attacks set up field by field; frames run through the real runner.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/program/enemies/brawler8.h"
#include "games/tallowmere/program/enemies/hit_dummy.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/records_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "games/tallowmere/tests/support/type_standin_log.h"
#include "shell/save/play_recorder.h"

namespace tallowmere_test {

// Hit-box offsets of the game's rows: the body over the feet and the blow ahead.
constexpr uint16_t kBodyBox = 12;
constexpr uint16_t kForwardBox = 48;

class EnemiesTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        no_miss_ = recorder->noMiss;
        cleared_ = recorder->cleared;
        recorder->noMiss = 1;
        recorder->cleared = 0;
        aids_ = g_debug_aids;
        option_ = g_debug_option_byte;
        viewer_ = g_effect_viewer_flag;
        obj_pools_init_all();
        draw_lists_reset_all();
        sound_ring_reset();
        score_award_queue_reset();
        a5_wb(kPlayByte, 1);
        routine_log_keep(true);
        type_standin_log_keep(true);
    }
    void TearDown() override {
        type_standin_log_keep(false);
        routine_log_keep(false);
        g_debug_aids = aids_;
        g_debug_option_byte = option_;
        g_effect_viewer_flag = viewer_;
        recorder->noMiss = no_miss_;
        recorder->cleared = cleared_;
        RecordsTest::TearDown();
    }

public:
    static void place(uint32_t o, int16_t x, int16_t height, int16_t depth) {
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(height));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(depth));
    }
    // A list-A object of the type from the lower pool, as a placement leaves it.
    static uint32_t spawn_a(uint16_t type, uint8_t parameter, int16_t x, int16_t depth) {
        obj_alloc_a_low();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_b(o, 54, parameter);
        place(o, x, 0, depth);
        return o;
    }
    // The same, then one frame: the object's set-up has run.
    static uint32_t spawn_a_set_up(uint16_t type, uint8_t parameter, int16_t x, int16_t depth) {
        const uint32_t o = spawn_a(type, parameter, x, depth);
        frame();
        return o;
    }
    // Player n (0-2) in play at (x, depth) with the body box.
    static uint32_t player_in_play(int n, int16_t x, int16_t depth) {
        const uint32_t p = a5_address(player_record(n));
        obj_set_b(p, obj::active, 1);
        obj_set_b(p, 2, static_cast<uint8_t>(n));
        obj_set_b(p, obj::routine, 2);
        obj_set_w(p, obj::hitbox, kBodyBox);
        obj_set_w(p, obj::vitality, 100);
        place(p, x, 0, depth);
        a5_wb(kActivePlayerMask, a5_b(kActivePlayerMask) | static_cast<uint8_t>(1u << n));
        return p;
    }
    // Player-attack slot 0 of `owner`, armed: kind, power and the result
    // code it hands on, its forward box reaching the point (x, depth).
    static uint32_t attack_at(int16_t x, int16_t depth, uint8_t kind, int16_t power, uint8_t owner = 0,
                              uint8_t code = 0) {
        const uint32_t a = a5_address(kPlayerAttackSlots);
        obj_set_b(a, obj::active, 1);
        obj_set_b(a, obj::hit_flags, static_cast<uint8_t>(kind * 2));
        obj_set_w(a, obj::hitbox, kForwardBox);
        obj_set_w(a, obj::attack, static_cast<uint16_t>(power));
        obj_set_b(a, hit::kAttackOwner, owner);
        obj_set_w(a, obj::hit_result, static_cast<uint16_t>(owner << 8 | code));
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, obj::sub_state, 6);
        obj_set_b(a, obj::hit_mirror, 0);
        obj_set_b(a, hit::kSparkHold, 8);
        place(a, static_cast<int16_t>(x - 48), 0, depth);
        return a;
    }
    static void attack_clear() { obj_set_b(a5_address(kPlayerAttackSlots), obj::active, 0); }

    // One frame of list A, the frame counter moving on after it.
    static void frame() {
        draw_lists_reset_all();
        objects_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames as in play: the players' frame clears each claim byte first.
    static void play_frames(int n) {
        for (int i = 0; i < n; ++i) {
            for (int p = 0; p < 3; ++p) obj_set_b(a5_address(player_record(p)), kPlayerClaim, 0);
            frame();
        }
    }
    // Every free slot of list A's two halves taken (left inactive).
    static std::vector<uint32_t> list_a_fill() {
        std::vector<uint32_t> taken;
        for (auto alloc : {obj_alloc_a_low, obj_alloc_a_high})
            for (;;) {
                alloc();
                if (M68kRegs.C != 0) break;
                taken.push_back(M68kRegs.A1);
            }
        return taken;
    }
    // No player in play: the three records cleared, the active mask too.
    static void players_out() {
        std::memset(a5_ptr(player_record(0)), 0, 3 * kPlayerRecordBytes);
        a5_wb(0x8F2F, 0);
    }

    // The words queued in a ring since its reset.
    static std::vector<uint16_t> ring(const SoundRing& r) {
        std::vector<uint16_t> words;
        for (int i = 0; i < a5_b(r.write_index) / 2; ++i) words.push_back(a5_rw(static_cast<uint16_t>(r.entries + 2 * i)));
        return words;
    }
    static int count_of(const std::vector<uint16_t>& words, uint16_t w) {
        int n = 0;
        for (uint16_t x : words) n += x == w;
        return n;
    }
    static int routine_count(const char* name) {
        int n = 0;
        for (const RoutineCall& c : routine_log()) n += c.name == name;
        return n;
    }

    PlayRecorderRef recorder;

private:
    uint8_t no_miss_ = 1, cleared_ = 0;
    bool aids_ = false;
    uint8_t option_ = 0;
    uint16_t viewer_ = 0;
};

}  // namespace tallowmere_test
