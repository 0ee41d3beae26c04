// The power-up orb: its protection after it is made, the knock-away, its
// life and blink, the spells of the five kinds (casts, targets, rock
// variants, the shake), the weak form, the taker's pose, the target search,
// the list-C clear, and a whole spell on the task kernel: the flash holding
// the object lists' task for 15 frames.
#include <gtest/gtest.h>

#include <tuple>

#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/items/items_fixture.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere {
namespace {

class PowerOrb : public ItemsTest {
protected:
    static uint32_t orb_at(uint8_t kind, int16_t x = 200, int16_t height = 30, int16_t z = 50) {
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(height));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
        M68kRegs.D3 = kind;
        spawn_g_type0();
        EXPECT_TRUE(m68k_cc());
        return M68kRegs.A1;
    }
    // The weak form for player n.
    static uint32_t weak_orb(uint8_t kind, int n = 0) {
        m68k_set_low_w(M68kRegs.D0, 200);
        M68kRegs.D1 = 0;
        m68k_set_low_w(M68kRegs.D2, 50);
        M68kRegs.D3 = kind;
        M68kRegs.D5 = n << 8;
        spawn_g_type0_taken();
        EXPECT_TRUE(m68k_cc());
        return M68kRegs.A1;
    }
    // A list-A enemy the orbs may aim at.
    static uint32_t enemy(int i) {
        const uint32_t a = slot_a(i);
        obj_set_b(a, obj::active, 1);
        obj_set_w(a, obj::type, 8);
        obj_set_w(a, obj::vitality, 40);
        obj_set_w(a, obj::hitbox, kBodyBox);
        obj_set_b(a, obj::hit_flags, 7);
        place(a, 250, 0, 60);
        return a;
    }
    static std::vector<uint16_t> attack_types(int player_pool) {
        std::vector<uint16_t> out;
        for (int i = 9; i >= 0; --i) {
            const uint32_t a = attack_slot(10 * player_pool + i);
            if (obj_b(a, obj::active) != 0) out.push_back(obj_w(a, obj::type));
        }
        return out;
    }
};

// Made, the orb cannot be reached for 45 frames, then only by attacks for 15,
// then a player's body takes it: on its 61st frame.
TEST_F(PowerOrb, ProtectionThenTakenByABody) {
    const uint32_t p = player(0, 200, 50);
    const uint32_t o = orb_at(0);
    int taken = 0;
    for (int f = 1; f <= 80 && taken == 0; ++f) {
        place(p, obj_ws(o, obj::x_pixel), 0, obj_ws(o, obj::z_pixel));
        obj_set_w(p, obj::y_pixel, obj_w(o, obj::y_pixel));
        frame_g();
        if (obj_b(o, obj::routine) == 4) taken = f;
    }
    EXPECT_EQ(taken, 61);
    EXPECT_EQ(a5_b(kFreezeByte), 1);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 2);
    // The taker strikes the pose of state 0, sub-state 8.
    EXPECT_EQ(obj_l(p, pl::kMode), player_mode_long(kModeScripted, 8, 0, 0));
}

// Struck by an attack from its 46th frame: sound 126, it flies away from the
// striking player at 1024 and slows by 16 a frame; 30 frames of protection
// follow, the first 15 without any hit test.
TEST_F(PowerOrb, StruckByAnAttackItFliesAwayAndSlows) {
    for (int side : {-1, 1}) {
        SCOPED_TRACE(testing::Message() << "striker on side " << side);
        obj_pool_init_g();
        sound_ring_reset();
        const uint32_t p = player(0, static_cast<int16_t>(200 + 60 * side), 50);
        const uint32_t o = orb_at(0);
        const uint32_t a = attack_slot(0);
        int struck = 0;
        for (int f = 1; f <= 60 && struck == 0; ++f) {
            std::memset(m68k_host(a), 0, kObjectBytes);
            obj_set_b(a, obj::active, 1);
            obj_set_b(a, obj::hit_flags, 2);
            obj_set_w(a, obj::hitbox, kBodyBox);
            place(a, obj_ws(o, obj::x_pixel), obj_ws(o, obj::y_pixel), obj_ws(o, obj::z_pixel));
            frame_g();
            if (obj_ws(o, obj::vx) == 1024 || obj_ws(o, obj::vx) == -1024) struck = f;
        }
        EXPECT_EQ(struck, 46);
        EXPECT_EQ(sounds(), (std::vector<uint16_t>{126}));
        const int16_t away = static_cast<int16_t>(-side);
        EXPECT_EQ(obj_ws(o, obj::vx), 1024 * away);
        obj_set_b(a, obj::active, 0);
        for (int k = 1; k <= 20; ++k) {
            frame_g();
            EXPECT_EQ(obj_ws(o, obj::vx), (1024 - 16 * k) * away) << "frame " << k;
        }
        (void)p;
    }
}

// The drift turns at the screen's sides (camera X + 16 and + 368, where the
// orb is put back) and at walls, and the bob turns at heights 24 and 40.
TEST_F(PowerOrb, TheDriftTurnsAtTheSidesAndTheBobAtItsHeights) {
    struct Case {
        int16_t x, vx, ax, height, vy, ay;
        int16_t x_after, vx_after, ax_after, ay_after;
    };
    const Case cases[] = {
        {380, 128, 16, 30, 0, 0, 368, -128, 16, 0},    // right side
        {340, 128, 16, 30, 0, 0, 340, 128, -16, 0},    // near it: slows
        {10, -128, -16, 30, 0, 0, 16, 128, -16, 0},    // left side
        {100, -128, -16, 30, 0, 0, 99, -128, 16, 0},   // near it: slows
        {200, 0, 0, 30, 0, 0, 200, 0, 16, 0},          // still: starts drifting
        {200, 128, 16, 20, -100, -8, 200, 128, 16, 8}, // low: rises again
        {200, 128, 16, 45, 100, 8, 200, 128, 16, -8},  // high: sinks again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " vx " << c.vx << " height " << c.height);
        obj_pool_init_g();
        const uint32_t o = orb_at(0, c.x, c.height);
        frame_g();  // set up, protected
        place(o, c.x, c.height, 50);
        obj_set_w(o, obj::x_pixel - 2, 0);  // no fraction
        obj_set_w(o, obj::vx, static_cast<uint16_t>(c.vx - c.ax));  // the move adds ax first
        obj_set_w(o, obj::ax, static_cast<uint16_t>(c.ax));
        obj_set_w(o, obj::vy, static_cast<uint16_t>(c.vy - c.ay));
        obj_set_w(o, obj::ay, static_cast<uint16_t>(c.ay));
        frame_g();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x_after);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx_after);
        EXPECT_EQ(obj_ws(o, obj::ax), c.ax_after);
        EXPECT_EQ(obj_ws(o, obj::ay), c.ay_after);
    }
}

// An orb not taken bursts into eight particles and is gone after 1560
// frames; in its last 180, 120 and 60 frames it is drawn when the count AND
// 7, 3 and 1 is non-zero.
TEST_F(PowerOrb, LifeAndBlink) {
    const uint32_t o = orb_at(3);
    frame_g();
    const std::tuple<uint16_t, bool> cases[] = {{500, true}, {180, true}, {179, true}, {176, false}, {121, true},
                                                {120, false}, {119, true}, {116, false}, {60, false}, {59, true},
                                                {58, false}, {1, true}};
    for (auto [after, shown] : cases) {
        SCOPED_TRACE(testing::Message() << "count " << after);
        obj_set_w(o, 100, after + 1u);
        frame_g();
        EXPECT_EQ(drawn(o), shown);
    }
    obj_pool_init_g();
    const uint32_t fresh = orb_at(1);
    for (int f = 1; f < 1560; ++f) frame_g();
    EXPECT_EQ(obj_b(fresh, obj::active), 1);
    EXPECT_EQ(objects_of_type(kListESlots, 32, 4), 0);
    frame_g();
    EXPECT_EQ(obj_b(fresh, obj::active), 0);
    EXPECT_EQ(objects_of_type(kListESlots, 32, 4), 8);
    EXPECT_EQ(pool_count(kPoolG), 10);
}

// The weak form casts at once and then every 17 frames (kind 4: 9), never
// drawn, with no ring and no flash; kinds 0 and 1 cast with no enemy about,
// kinds 3 and 4 only at one whose target mark is clear (an aimed attack marks
// its target until it ends: the rows that release the mark stand for attacks
// that ended between casts); A5+0x8F35 holds the kind's value until the spell
// ends and the slot goes back to list G.
TEST_F(PowerOrb, TheSpellsOfTheFiveKinds) {
    struct Case {
        uint8_t kind;
        bool with_enemy;
        bool marks_released;
        uint8_t effect;
        std::vector<int> cast_frames;
        std::vector<uint16_t> types;
        int end_frame;
    };
    const Case cases[] = {
        {0, false, false, 1, {1, 18, 35}, {12, 12, 12}, 35},
        {0, true, false, 1, {1, 18, 35}, {12, 12, 12}, 35},
        {1, false, false, 2, {1, 18, 35, 52}, {16, 16, 16, 16}, 52},
        {3, false, false, 3, {}, {}, 52},
        {3, true, false, 3, {1}, {24}, 52},
        {3, true, true, 3, {1, 18, 35, 52}, {24, 24, 24, 24}, 52},
        {4, true, false, 3, {1}, {24}, 28},
        {4, true, true, 3, {1, 10, 19, 28}, {24, 24, 24, 24}, 28},
        {4, false, false, 3, {}, {}, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " enemy " << c.with_enemy << " released "
                                        << c.marks_released);
        obj_pools_init_all();
        std::memset(a5_ptr(kListASlots), 0, 32 * kObjectBytes);
        if (c.with_enemy) enemy(3);
        player(0, 100, 50);
        const uint32_t o = weak_orb(c.kind);
        std::vector<int> casts;
        int end = 0;
        for (int f = 1; f <= 80 && end == 0; ++f) {
            const uint16_t before = pool_count(kPoolPlayer1Attacks);
            frame_g();
            if (pool_count(kPoolPlayer1Attacks) != before) casts.push_back(f);
            if (c.marks_released && c.with_enemy) obj_set_b(slot_a(3), obj::hit_marker, 0);
            ASSERT_FALSE(drawn(o));
            if (obj_b(o, obj::active) == 0) {
                end = f;
            } else {
                EXPECT_EQ(a5_b(kFreezeByte), c.effect);
            }
        }
        EXPECT_EQ(casts, c.cast_frames);
        EXPECT_EQ(attack_types(0), c.types);
        EXPECT_EQ(end, c.end_frame);
        EXPECT_EQ(a5_b(kFreezeByte), 0);
        EXPECT_EQ(pool_count(kPoolG), 10);
        EXPECT_EQ(objects_of_type(kListESlots, 32, 40), 0);
        EXPECT_TRUE(sounds().empty());
        if (c.with_enemy && !c.types.empty()) {  // aimed at the enemy, which the attack marks
            EXPECT_EQ(obj_b(slot_a(3), obj::hit_marker), c.marks_released ? 0 : 1);
            EXPECT_EQ(obj_l(attack_slot(9), 104), slot_a(3));
        }
    }
}

// Kind 2 throws eight rocks, their variants from the taker's level row of the
// rock table read from column 7 down to 0 (a level past the 12 rows takes the
// last), starts the 180-frame shake on its 16th frame, and ends only once the
// shake's countdown is over.
TEST_F(PowerOrb, KindTwoRocksAndTheShake) {
    const std::tuple<uint8_t, std::vector<uint8_t>> cases[] = {
        {0, {0, 0, 1, 0, 0, 1, 0, 0}},
        {9, {0, 2, 0, 1, 1, 0, 1, 0}},
        {11, {1, 0, 0, 1, 1, 0, 0, 2}},
        {23, {1, 0, 0, 1, 1, 0, 0, 2}},
    };
    for (const auto& [level, variants] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(level));
        obj_pools_init_all();
        a5_ww(kCountdown, 0);
        const uint32_t p = player(1, 100, 50);
        obj_set_b(p, pl::kLevel, level);
        const uint32_t o = weak_orb(2, 1);
        std::vector<uint8_t> made;
        for (int f = 1; f <= 130; ++f) {
            frame_g();
            if (f == 15) {
                EXPECT_EQ(a5_rw(kCountdown), 0);
            }
            if (f == 16) {
                EXPECT_EQ(a5_rw(kCountdown), 180);
                EXPECT_EQ(a5_rw(kCountdownKind), 3);
            }
        }
        for (int i = 9; i >= 0; --i) {
            const uint32_t a = attack_slot(10 + i);
            if (obj_b(a, obj::active) == 0) continue;
            EXPECT_EQ(obj_w(a, obj::type), 20);
            EXPECT_EQ(obj_ws(a, obj::y_pixel), 256);
            made.push_back(obj_b(a, 108));
        }
        EXPECT_EQ(made, variants);
        EXPECT_EQ(obj_b(o, obj::active), 1);  // waits for the shake
        EXPECT_EQ(obj_b(o, obj::sub_state3), 6);
        a5_ww(kCountdown, 0);
        frame_g();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(a5_b(kFreezeByte), 0);
    }
}

// The taker strikes the pose only from play (mode 2) below sub-mode 8.
TEST_F(PowerOrb, TheTakersPose) {
    const std::tuple<uint8_t, uint8_t, bool> cases[] = {
        {kModeControl, 0, true}, {kModeControl, 4, true}, {kModeControl, 8, false}, {kModeHit, 0, false},
        {kModeScripted, 0, false},
    };
    for (auto [mode, sub_mode, posed] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << "." << int(sub_mode));
        obj_pool_init_g();
        const uint32_t p = player(2, 100, 50);
        obj_set_b(p, pl::kMode, mode);
        obj_set_b(p, pl::kSubMode, sub_mode);
        const uint32_t before = obj_l(p, pl::kMode);
        const uint32_t o = orb_at(1);
        obj_set_b(o, obj::routine, 4);
        obj_set_w(o, obj::hit_result, 0x240);
        M68kRegs.A0 = o;
        orb_update();
        EXPECT_EQ(obj_l(p, pl::kMode), posed ? player_mode_long(kModeScripted, 8, 0, 0) : before);
        EXPECT_EQ(a5_b(kFreezeByte), 2);
    }
}

// The target: the first list-A object that is active, has vitality and a
// hit box, takes damage and has no target mark.
TEST_F(PowerOrb, TheTargetSearch) {
    const uint32_t o = orb_at(0);
    M68kRegs.A0 = o;
    orb_find_target();
    EXPECT_EQ(M68kRegs.D0, 1);
    for (int i = 0; i < 6; ++i) enemy(i);
    obj_set_b(slot_a(0), obj::active, 0);
    obj_set_w(slot_a(1), obj::vitality, 0);
    obj_set_w(slot_a(2), obj::hitbox, 0);
    obj_set_b(slot_a(3), obj::hit_flags, 6);
    obj_set_b(slot_a(4), obj::hit_marker, 1);
    orb_find_target();
    EXPECT_EQ(M68kRegs.D0, 0);
    EXPECT_TRUE(m68k_eq());
    EXPECT_EQ(M68kRegs.A3, slot_a(5));
}

// Every active list-C object ends with the orb's player in its hit result.
TEST_F(PowerOrb, ListCCleared) {
    const std::tuple<int, uint8_t, uint8_t> objects[] = {{0, 2, 4}, {7, 0, 4}, {21, 4, 4}, {39, 6, 6}};
    for (auto [i, routine, after] : objects) {
        const uint32_t c = slot_c(i);
        obj_set_b(c, obj::active, 1);
        obj_set_b(c, obj::routine, routine);
        obj_set_b(c, obj::sub_state, 2);
        obj_set_w(c, obj::vitality, 30);
        obj_set_w(c, obj::attack, 5);
    }
    const uint32_t idle = slot_c(5);
    obj_set_w(idle, obj::vitality, 30);
    const uint32_t o = orb_at(0);
    obj_set_w(o, obj::hit_result, 0x140);
    M68kRegs.A0 = o;
    orb_clear_list_c();
    for (auto [i, routine, after] : objects) {
        const uint32_t c = slot_c(i);
        EXPECT_EQ(obj_b(c, obj::routine), after) << i;
        EXPECT_EQ(obj_b(c, obj::sub_state), routine < 4 ? 0 : 2) << i;
        EXPECT_EQ(obj_w(c, obj::vitality), 0) << i;
        EXPECT_EQ(obj_w(c, obj::attack), 0) << i;
        EXPECT_EQ(obj_w(c, obj::hit_result), 0x1C0) << i;
    }
    EXPECT_EQ(obj_w(idle, obj::vitality), 30);
}

// The ring after 5 drawn frames: eight spinners, sound 122, then the flash
// (sound 104), its colour word put back, and list C destroyed. Outside a
// task the flash's sleeps return at once.
TEST_F(PowerOrb, TheRingAndTheFlash) {
    player(0, 100, 50);
    m68k_write_w(image_address(kFlashColour), 0x7123);
    obj_set_b(slot_c(4), obj::active, 1);
    const uint32_t o = orb_at(1);
    obj_set_b(o, obj::routine, 4);
    obj_set_w(o, obj::hit_result, 0x040);
    frame_g();  // the spell's set-up
    for (int f = 1; f <= 5; ++f) {
        frame_g();
        EXPECT_TRUE(drawn(o)) << f;
        EXPECT_EQ(objects_of_type(kListESlots, 32, 40), 0);
    }
    frame_g();
    EXPECT_EQ(objects_of_type(kListESlots, 32, 40), 8);
    EXPECT_EQ(sounds(), (std::vector<uint16_t>{122, 104}));
    EXPECT_EQ(m68k_read_w(image_address(kFlashColour)), 0x7123);
    EXPECT_EQ(a5_rl(kLayer1CameraY), 0u);
    EXPECT_EQ(obj_b(slot_c(4), obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 4);
}

// A kind past the table (damaged drop data) casts nothing; a full list G
// makes no orb.
TEST_F(PowerOrb, BadKindsAndAFullList) {
    const uint32_t o = orb_at(6);
    frame_g();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(a5_b(kFreezeByte), 0);
    for (int i = 0; i < 10; ++i) orb_at(0);
    M68kRegs.D3 = 0;
    spawn_g_type0();
    EXPECT_TRUE(m68k_cs());
}

// The flash layer's reset fills its 2048 entries and clears its position.
TEST_F(PowerOrb, TheFlashLayerReset) {
    a5_wl(0x9208, 0x12345678);
    a5_wl(kLayer1CameraY, 0x9ABC);
    orb_flash_layer_reset();
    for (int e = 0; e < kFlashLayerEntries; ++e) {
        ASSERT_EQ(m68k_read_w(image_address(kFlashLayerMap + 4u * e)), 0xC011) << e;
        ASSERT_EQ(m68k_read_w(image_address(kFlashLayerMap + 4u * e + 2)), 0) << e;
    }
    EXPECT_EQ(m68k_read_w(image_address(kFlashLayerMap + 4u * kFlashLayerEntries)), 0);
    EXPECT_EQ(a5_rl(0x9208), 0u);
    EXPECT_EQ(a5_rl(kLayer1CameraY), 0u);
}

// A whole spell of a taken orb on the task kernel: 5 frames drawn, then the
// ring, sound 122 and the flash, which holds the task that runs the lists for
// 15 frames, stepping the flash colour through 16 greys, then destroys list
// C; the casts come every 17 frames, and at the end A5+0x8F35 is 0 and the
// slot is back in list G.
TEST_F(PowerOrb, AWholeSpellOnTheKernel) {
    struct Seen {
        std::vector<int> call_frames;  // the frames each list-G run took
        std::vector<int> cast_runs;
        std::vector<uint16_t> colours;
        int end_run = 0;
        uint16_t pool_g = 0;
        uint8_t effect_during = 0, effect_after = 0xFF;
        bool list_c_cleared = false;
        int rings = 0;
    };
    const tallowmere_test::ProgramState kept;  // the kernel and its boot entry put back
    static Seen seen;
    seen = Seen{};
    tallowmere_test::run_in_task(
        [] {
            obj_pools_init_all();
            sound_ring_reset();
            a5_wb(kPlayByte, 1);
            m68k_write_w(image_address(kFlashColour), 0x5ABC);
            player(0, 100, 50);
            for (int i : {2, 30}) {
                obj_set_b(slot_c(i), obj::active, 1);
                obj_set_b(slot_c(i), obj::routine, 2);
                obj_set_w(slot_c(i), obj::vitality, 9);
            }
            const uint32_t o = orb_at(0);
            obj_set_b(o, obj::routine, 4);  // as a body's touch leaves it
            obj_set_w(o, obj::hit_result, 0x040);
            routine_log_keep(true);
            for (int run = 1; run <= 80 && seen.end_run == 0; ++run) {
                const int before = a5_rw(kFrameCounter);
                const uint16_t attacks = pool_count(kPoolPlayer1Attacks);
                objects_run_g();
                seen.call_frames.push_back(a5_rw(kFrameCounter) - before);
                if (run == 7) {
                    seen.list_c_cleared = obj_b(slot_c(2), obj::routine) == 4 && obj_b(slot_c(30), obj::routine) == 4;
                    seen.effect_during = a5_b(kFreezeByte);
                    seen.colours.push_back(m68k_read_w(image_address(kFlashColour)));
                }
                if (pool_count(kPoolPlayer1Attacks) != attacks) seen.cast_runs.push_back(run);
                if (obj_b(o, obj::active) == 0) seen.end_run = run;
                tallowmere_test::sleep_frames(1);
            }
            seen.effect_after = a5_b(kFreezeByte);
            seen.pool_g = pool_count(kPoolG);
            seen.rings = objects_of_type(kListESlots, 32, 40);
            routine_log_keep(false);
        },
        200);
    std::vector<int> expected_frames(7, 0);
    expected_frames[6] = 15;
    ASSERT_GE(seen.call_frames.size(), 7u);
    EXPECT_EQ(std::vector<int>(seen.call_frames.begin(), seen.call_frames.begin() + 7), expected_frames);
    EXPECT_TRUE(seen.list_c_cleared);
    EXPECT_EQ(seen.effect_during, 1);
    EXPECT_EQ(seen.colours, (std::vector<uint16_t>{0x5ABC}));  // restored after the greys
    EXPECT_EQ(seen.rings, 8);
    EXPECT_EQ(seen.cast_runs, (std::vector<int>{8, 25, 42}));
    EXPECT_EQ(seen.end_run, 42);
    EXPECT_EQ(seen.effect_after, 0);
    EXPECT_EQ(seen.pool_g, 10);
}

}  // namespace
}  // namespace tallowmere
