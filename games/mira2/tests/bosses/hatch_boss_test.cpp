// The hatch boss, its troop doors and the first stage's backdrop column:
// the three-slot spawn a slot short (nothing, the record free to retry) and
// with enough; the boss driven through its phases by scripted shots (the
// entry, the scroll stop at 3072, the open stretch with its seven launches,
// the shut with 200 hit points, its destruction, the sections' wreck and the
// scroll's release); the launch rows by the random nibble; the doors'
// releases, shootable line, wreck and way out; the column's seven pieces,
// their drift with plane B and their wrap at 416.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/hatch_boss/backdrop_column.h"
#include "games/mira2/objects/hatch_boss/hatch_boss.h"
#include "games/mira2/objects/hatch_boss/hatch_scripts.h"
#include "games/mira2/objects/hatch_boss/troop_doors.h"
#include "games/mira2/objects/segments/shelters_ids.h"
#include "games/mira2/objects/shelters/popup_soldiers.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2HatchBoss = BossesTest;

GameObject* find_a(int param) {
    for (int i = 0; i < kPoolASlots; ++i)
        if (pool_a()[i].head.state != 0 && pool_a()[i].head.param == param) return &pool_a()[i];
    return nullptr;
}

void clear_pools() {
    for (GameObject& o : game_state.objects.pool_a) o.head.state = kObjFree;
    for (GameObject& o : game_state.objects.pool_b_run) o.head.state = kObjFree;
}

// One spawn record of the hatch at map (3416, 384) and the end mark.
struct HatchList {
    uint8_t bytes[2 * kSpawnRecordBytes];
    uint16_t chunks[16] = {};
    SpawnList list;
    HatchList() : bytes{}, list{bytes, 2, chunks, 16} {
        const uint32_t id = shelters_id(kHatchBossSpawn);
        const uint8_t r[kSpawnRecordBytes] = {0x58, 0x0D, 0x80, 0x01, 7, 0, static_cast<uint8_t>(id),
                                              static_cast<uint8_t>(id >> 8), 0, 0};
        std::memcpy(bytes, r, sizeof r);
        bytes[kSpawnRecordBytes] = bytes[kSpawnRecordBytes + 1] = 0xFF;
    }
};

TEST_F(Mira2HatchBoss, TheHatchWaitsForThreeConsecutiveFreeSlotsThenBuildsCoreAndSections) {
    HatchList h;
    game_state.stage.spawn_list_index = &h.list;
    // Plane A at (2968, 256): the record comes into range at screen (448, 128).
    game_state.world.plane_a.x = game_state.world.plane_a.prev_x = fixed(2968);
    game_state.world.plane_a.y = game_state.world.plane_a.prev_y = fixed(256);
    free_runs({{0, 2}, {10, 2}, {38, 2}});
    spawn_list_scan();
    EXPECT_EQ(count_param(kParamHatchCore), 0);
    EXPECT_EQ(count_param(kParamHatchSectionA) + count_param(kParamHatchSectionB), 0);
    EXPECT_EQ(game_state.objects.spawn_table[7][1], 0);  // not marked: the next look tries again
    pool_a()[12].head.state = kObjFree;
    spawn_list_scan();
    GameObject& core = pool_a()[10];
    GameObject& a = pool_a()[11];
    GameObject& b = pool_a()[12];
    EXPECT_EQ(core.head.param, kParamHatchCore);
    EXPECT_EQ(a.head.param, kParamHatchSectionA);
    EXPECT_EQ(b.head.param, kParamHatchSectionB);
    EXPECT_EQ(px(core.head.x), 448);
    EXPECT_EQ(px(core.head.y), 128);
    EXPECT_EQ(px(a.head.x), 448);
    EXPECT_EQ(px(a.head.y), 160);
    EXPECT_EQ(px(b.head.x), 448);
    EXPECT_EQ(px(b.head.y), 96);
    for (GameObject* o : {&core, &a, &b}) EXPECT_EQ(part_owner(*o), &core);
    EXPECT_TRUE(record_alive(7));
    EXPECT_EQ(hatch_open_flag(core), 0);
    // The core's kind: invisible, 50000 hit points until it shuts, boxes
    // 40 x 56, not yet hit by either kind of shot.
    EXPECT_EQ(core.layer, 255);
    EXPECT_EQ(core.hp, 50000);
    EXPECT_EQ(core.score_kind, 14);
    EXPECT_EQ(core.touch_w, 40);
    EXPECT_EQ(core.touch_h, 56);
    EXPECT_EQ(core.shot_w, 40);
    EXPECT_EQ(core.shot_h, 56);
    EXPECT_EQ(core.flags, 0x19);
    EXPECT_EQ(a.flags, 0x1F);
    EXPECT_EQ(a.layer, 5);
    game_state.stage.spawn_list_index = nullptr;
}

// What the phase run saw, frame by frame (frame 1 is the first).
struct PhaseRun {
    int entry = 0, lock = 0, open = 0, shut = 0, destroyed = 0, released = 0;
    std::vector<int> commands;   // frames the core's script went on to its next wait
    std::vector<int> launch_dy;  // rows of the launches that left their spawn point
    int hits_before_entry = 0, hits_while_open = 0, hits_after_shut = 0;
    int hp_at_shut = 0;
    // The sections' pictures 19 and 20 frames after the open and the shut.
    int opening[2][2] = {}, closing[2][2] = {};
    int sections_left = 0;
    int hit_sounds = 0, stop_sound = 0, award = 0;
};

bool score_ring_has(uint8_t code) {
    const auto& rings = game_state.sound_pads;
    for (int i = rings.score_read; i != rings.score_write; i = (i + 1) % kRequestRingSlots)
        if (rings.score_ring[i] == code) return true;
    return false;
}

PhaseRun run_hatch() {
    PhaseRun r;
    WorldWords& w = game_state.world;
    w.plane_a.x = w.plane_a.prev_x = fixed(2996);
    w.plane_a.y = w.plane_a.prev_y = fixed(256);
    place_player(0, 40, 250);
    spawn_point(420, 128);  // map (3416, 384)
    GameObject* core = hatch_boss_spawn(nullptr);
    EXPECT_EQ(core, &pool_a()[0]);
    if (!core) return r;
    GameObject& a = pool_a()[1];
    GameObject& b = pool_a()[2];
    PlayerShot& shot = player_shots(0)[0];
    for (int f = 1; f <= 2000 && r.released == 0; ++f) {
        w.plane_a.prev_x = w.plane_a.x;
        if (!(w.scroll_limits_base & kScrollNoRight)) w.plane_a.x += fixed(1);
        w.spawn_x = -1;
        const uint8_t flags_before = core->flags;
        const uint8_t timer_before = core->anim_timer;
        // A shot of one point on the core every frame.
        shot = PlayerShot{};
        shot.state = kShotLive;
        shot.x = core->head.x;
        shot.y = core->head.y;
        shot.box_w = shot.box_h = 8;
        shot.damage = 1;
        request_rings_reset();
        run_frame();
        const std::vector<int> heard = sounds();
        if (std::find(heard.begin(), heard.end(), 247) != heard.end()) r.stop_sound = f;
        if (score_ring_has(14)) r.award = f;
        const bool hit = core->head.state == kObjHit || (core->head.state == kObjDestroyed && r.destroyed == 0);
        if (r.entry == 0 && (core->flags & kObjNoShotTest) == 0 && (flags_before & kObjNoShotTest)) r.entry = f;
        if (r.lock == 0 && (w.scroll_limits_base & kScrollNoRight)) r.lock = f;
        if (r.entry && r.open == 0 && f > r.entry && (core->flags & kHatchShotFlags) == kHatchShotFlags) r.open = f;
        if (r.open && r.shut == 0 && core->hp <= kHatchShutHp) {
            r.shut = f;
            r.hp_at_shut = core->hp + (hit ? 1 : 0);
        }
        if (r.entry && f > r.entry && (r.shut == 0 || f == r.shut) && core->anim_timer > timer_before)
            r.commands.push_back(f);
        if (w.spawn_x == kHatchLaunchX) r.launch_dy.push_back(w.spawn_y - px(core->head.y));
        if (r.shut) r.hit_sounds += std::count(heard.begin(), heard.end(), 47) != 0;
        if (r.entry == 0) r.hits_before_entry += hit;
        else if (r.open && r.shut == 0) r.hits_while_open += hit;
        else if (r.shut) r.hits_after_shut += hit;
        for (int k = 0; k < 2; ++k) {
            if (r.open && f == r.open + 19 + k) r.opening[k][0] = a.sprite, r.opening[k][1] = b.sprite;
            if (r.shut && f == r.shut + 19 + k) r.closing[k][0] = a.sprite, r.closing[k][1] = b.sprite;
        }
        if (r.destroyed == 0 && core->head.state == kObjDestroyed) r.destroyed = f;
        if (r.destroyed && f == r.destroyed + 23)
            r.sections_left = (a.head.param == kParamHatchSectionA && a.head.state != 0) +
                              (b.head.param == kParamHatchSectionB && b.head.state != 0);
        if (r.destroyed && (w.scroll_limits_base & kScrollNoRight) == 0) r.released = f;
    }
    return r;
}

TEST_F(Mira2HatchBoss, ScriptedShotsTakeTheHatchThroughItsPhasesToTheScrollsRelease) {
    const PhaseRun r = run_hatch();
    // It starts 400 pixels from the left: the core, 420 at first and moving
    // one pixel a frame with the map, sees 399 at frame 22; plane A reaches
    // 3072 at frame 76.
    EXPECT_EQ(r.entry, 22);
    EXPECT_EQ(r.lock, 76);
    EXPECT_EQ(r.hits_before_entry, 0);
    // One frame of script, then open; seven launches after 70, 70, 100,
    // 100, 60, 80 and 100 frames; 120 frames later it shuts.
    EXPECT_EQ(r.open, r.entry + 1);
    std::vector<int> want = {r.open};
    int at = r.open;
    for (int wait : {70, 70, 100, 100, 60, 80, 100}) want.push_back(at += wait);
    want.push_back(at + 120);
    EXPECT_EQ(r.commands, want);  // the open, the seven launches, the shut
    EXPECT_EQ(r.launch_dy.size(), 7u);
    for (int dy : r.launch_dy) EXPECT_TRUE(dy == 24 || dy == -24 || dy == 0) << dy;
    EXPECT_EQ(r.shut, at + 120);
    EXPECT_EQ(r.hits_while_open, 0);
    EXPECT_EQ(r.hp_at_shut, 200);
    // Both sections open together, 10 frames of each of two pictures, then
    // the open picture; after the shut the same the other way.
    for (int k = 0; k < 2; ++k) {
        const int pic = kSpriteHatchSection + 4 * k;  // closed, half, nearly open, open
        EXPECT_EQ(r.opening[0][k], pic + 2);
        EXPECT_EQ(r.opening[1][k], pic + 3);
        EXPECT_EQ(r.closing[0][k], pic + 1);
        EXPECT_EQ(r.closing[1][k], pic);
    }
    // 200 points of damage after the shut destroy it.
    EXPECT_EQ(r.hits_after_shut, 200);
    ASSERT_NE(r.destroyed, 0);
    GameObject& core = pool_a()[0];
    EXPECT_EQ(core.touch_w, 0);
    EXPECT_EQ(core.touch_h, 0);
    EXPECT_EQ(core.handler_active, kHandlerAnimStep);
    // Every hit but the last asks for sound 47; the end stops effects 31
    // and 34 (request 247) the frame after; the score task gets the core's
    // award (kind 14, player 1) as it ends.
    EXPECT_EQ(r.hit_sounds, r.hits_after_shut - 1);
    EXPECT_EQ(r.stop_sound, r.destroyed + 1);
    EXPECT_EQ(r.award, r.destroyed);
    // The sections blow up and, 24 frames after the core's end, release the
    // scroll and are gone.
    EXPECT_EQ(r.sections_left, 2);
    EXPECT_EQ(r.released, r.destroyed + 24);
    EXPECT_EQ(count_param(kParamHatchSectionA) + count_param(kParamHatchSectionB), 0);
    // The hatch hands nothing to the stage's end: its stage goes on to its
    // own last boss with the scroll free.
    EXPECT_EQ(game_state.slots[5].state, kTaskFree);
    EXPECT_EQ(game_state.flow.collisions_off, 0);
}

TEST_F(Mira2HatchBoss, SectionsWhoseCoreLeftItsSlotBlowUpAndFreeTheScroll) {
    struct Case {
        const char* what;
        void (*change)(GameObject& core);
    };
    const Case cases[] = {
        {"freed", [](GameObject& c) { c.head.state = kObjFree; }},
        {"another object in its slot", [](GameObject& c) { c.head.param = kParamPopup; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_state.world.scroll_limits_base = kScrollNoRight;
        spawn_point(300, 140);
        GameObject* core = hatch_boss_spawn(nullptr);
        ASSERT_NE(core, nullptr);
        core->handler_active = core->handler_other = kHandlerAnimStep;
        core->anim_timer = 200;
        c.change(*core);
        run_frame();
        EXPECT_EQ(count_param(kEmitterParam), 4);  // a pair for each section
        run_frames(kHatchWreckFrames - 1);
        EXPECT_EQ(game_state.world.scroll_limits_base, kScrollNoRight);
        run_frame();
        EXPECT_EQ(game_state.world.scroll_limits_base, 0);
        EXPECT_EQ(count_param(kParamHatchSectionA) + count_param(kParamHatchSectionB), 0);
        clear_pools();
    }
}

TEST_F(Mira2HatchBoss, ALaunchPutsTheRaiderAt440OnTheCoresRowOr24PixelsOff) {
    struct Case {
        int nibble, dy;
    };
    const Case cases[] = {{0, 24}, {5, 24}, {6, -24}, {11, -24}, {12, 0}, {15, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nibble);
        spawn_point(300, 140);
        GameObject* core = hatch_boss_spawn(nullptr);
        ASSERT_NE(core, nullptr);
        random_for(c.nibble, 1);
        hatch_cmd_launch(*core, hatch_scripts.core_main + kScriptFrameBytes);
        EXPECT_EQ(game_state.world.spawn_x, 440);
        EXPECT_EQ(game_state.world.spawn_y, 140 + c.dy);
        GameObject* body = find_a(700);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(px(body->head.x), 440);
        EXPECT_EQ(px(body->head.y), 140 + c.dy);
        EXPECT_EQ(body->spawn_tag, 0);
        clear_pools();
    }
}

TEST_F(Mira2HatchBoss, TheTroopDoorsReleaseSoldiersBecomeShootableLeftOf352AndLeaveTheirWreck) {
    struct Case {
        uint32_t spawner;
        uint8_t direction;
        int wreck_y;
    };
    const Case cases[] = {{kTroopDoorSpawnA, 24, 448}, {kTroopDoorSpawnB, 8, 288}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawner);
        spawn_point(352, 120);
        spawner_lookup(shelters_id(c.spawner))(nullptr);
        GameObject& door = pool_a()[0];
        ASSERT_EQ(door.head.param, kParamTroopDoor);
        EXPECT_EQ(door.hp, 100);
        EXPECT_EQ(door.score_kind, 7);
        EXPECT_EQ(door.layer, 2);
        EXPECT_EQ(door.touch_w, 32);
        EXPECT_EQ(door.touch_h, 16);
        run_frame();
        EXPECT_EQ(door.flags, 0x1F);  // at 352: not yet
        door.head.x = fixed(351);
        run_frame();
        EXPECT_EQ(door.flags & kHatchShotFlags, 0);
        run_frames(59);  // the 61st frame releases
        GameObject* p = find_a(kParamPopup);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->direction, c.direction);
        EXPECT_EQ(px(p->head.x), 351);
        EXPECT_EQ(px(p->head.y), 120);
        // Destroyed: the wreck into plane A at its map place, the door gone.
        const int ring_x = kTroopDoorWreckX + 64;
        cell_put(ring_x, c.wreck_y, 0xFC01, 0x1234);
        shoot(door, 100);
        run_frame();
        EXPECT_EQ(count_param(kParamTroopDoor), 0);
        EXPECT_EQ(count_param(kEmitterParam), 2);
        EXPECT_EQ(cell_half(ring_x, c.wreck_y, 0), 0xFC00 | (troop_door_wreck.entries[0] & 0x03FF));
        EXPECT_EQ(cell_half(ring_x, c.wreck_y, 1), troop_door_wreck.entries[1]);
        clear_pools();
    }
}

TEST_F(Mira2HatchBoss, ADoorThatLeavesToTheLeftStampsNoWreck) {
    const int ring_x = kTroopDoorWreckX + 64;
    cell_put(ring_x, kTroopDoorLowerWreckY, 0x0001, 0x0002);
    spawn_point(-64, 120);
    troop_door_spawn_a(nullptr);
    GameObject& door = pool_a()[0];
    run_frame();
    EXPECT_EQ(door.head.param, kParamTroopDoor);  // x + 64 = 0: still there
    door.head.x = fixed(-65);
    run_frame();
    EXPECT_EQ(count_param(kParamTroopDoor), 0);
    EXPECT_EQ(cell_half(ring_x, kTroopDoorLowerWreckY, 0), 0x0001);
    EXPECT_EQ(cell_half(ring_x, kTroopDoorLowerWreckY, 1), 0x0002);
    EXPECT_EQ(count_param(kEmitterParam), 0);
}

TEST_F(Mira2HatchBoss, TheBackdropColumnNeedsSevenFreeSlotsAndPlacesItsPieces64Apart) {
    const EventRoutine event = event_lookup(shelters_id(kBackdropColumnSpawn));
    ASSERT_NE(event, nullptr);
    free_runs({{0, 6}, {20, 6}});
    EXPECT_EQ(event(nullptr), 0);
    EXPECT_EQ(count_param(740), 0);
    free_runs({{3, 7}});
    EXPECT_EQ(event(nullptr), 1);
    for (int i = 0; i < 7; ++i) {
        const GameObject& p = pool_a()[3 + i];
        EXPECT_EQ(p.head.param, 740 + i);
        EXPECT_EQ(px(p.head.x), 396);
        EXPECT_EQ(px(p.head.y), -32 + 64 * i);
        EXPECT_EQ(p.flags, 0x1E);
        EXPECT_EQ(p.layer, 5);
    }
}

TEST_F(Mira2HatchBoss, BackdropPiecesDriftWithPlaneBAndWrapAt416) {
    ASSERT_EQ(backdrop_column_spawn(nullptr), 1);
    run_frame();  // the pieces read their scripts
    GameObject& p = pool_a()[0];
    game_state.world.bg_vel_x = 256;  // plane B one pixel a frame to the right
    game_state.world.bg_vel_y = 0;
    const int32_t x0 = p.head.x, y0 = p.head.y;
    run_frame();
    EXPECT_EQ(p.head.x, x0 - fixed(1));
    EXPECT_EQ(p.head.y, y0 + 64 * 256);  // 64/256 pixel a frame down
    game_state.world.bg_vel_x = 0;
    struct Case {
        int32_t y;
        int32_t after;
    };
    const Case cases[] = {{fixed(416), fixed(-32) + 64 * 256},
                          {fixed(416) + 0x8000, fixed(-32) + 0x8000 + 64 * 256},
                          {fixed(416) - 1, fixed(416) - 1 + 64 * 256}};
    for (const Case& c : cases) {
        p.head.y = c.y;
        run_frame();
        EXPECT_EQ(p.head.y, c.after) << std::hex << c.y;
    }
}

}  // namespace
