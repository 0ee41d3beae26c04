// The background-layer boss through the object pass: the spawner's eight in
// one sorted block (the boss lowest; a wait while fewer than eight are free;
// none in the other play mode, where type 0x37 walks), the boss's set-up, its
// spread of sixteen shots in directions stepping by one (a hit in between
// keeping the shots fired), the releasing part letting out the two grabbers
// that hold the player 18 pixels above one at a time, and the defeat: the
// layer's flicker, the parts' blink and vanish, the player sent out of the
// stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_leave_stage.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/program/stage_end/stage_end_window.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPlayerResume = 0x043E, kPlayerHitPoints = 0x044A;

struct BossLook {
    int frame = 0;
    uint32_t boss = 0;
    // The shots made, in order: (parameter, direction).
    std::vector<std::pair<uint8_t, uint8_t>> shots;
    std::vector<uint32_t> shot_slots;
    int hit_after_shots = -1;
    bool hit = false;
    int kill_on = 0;        // the boss defeated (hit points 0) on that frame
    int airborne_until = 0; // $14CC held non-zero until then
    int made_on = 0;        // the first frame with the eight
    int sent_on = 0;        // the first frame the player's task is sent on
    std::vector<uint8_t> defeat, layers;
    std::vector<bool> parts_blink;  // every live part blinking, each frame
    int attack_on = 0;              // $1EB8 = 2 on that frame
    std::vector<uint8_t> holders;
    std::vector<uint16_t> grabbed_y;  // the player's y minus the holder's y
};
BossLook& bl() {
    static BossLook l;
    return l;
}

std::vector<uint32_t> layer_boss_slots() {
    std::vector<uint32_t> v;
    for (int k = 1; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == kLayerBossType) v.push_back(s);
    }
    return v;
}

uint32_t boss_slot() {
    for (uint32_t s : layer_boss_slots())
        if (obj::at(s, obj::kParameter) == 0) return s;
    return 0;
}

void look() {
    BossLook& l = bl();
    ++l.frame;
    if (l.made_on == 0 && layer_boss_slots().size() == 8) l.made_on = l.frame;
    // A shot's slot seen again once it has ended (the next shot may take it).
    std::vector<uint32_t>& seen = l.shot_slots;
    seen.erase(std::remove_if(seen.begin(), seen.end(),
                              [](uint32_t s) {
                                  return obj::at(s, obj::kState) == 0 || obj::at(s, obj::kType) != kLayerBossShotType;
                              }),
               seen.end());
    for (uint32_t s : slots_of_type(kLayerBossShotType)) {
        if (std::find(l.shot_slots.begin(), l.shot_slots.end(), s) != l.shot_slots.end()) continue;
        l.shot_slots.push_back(s);
        l.shots.emplace_back(obj::at(s, obj::kParameter), obj::at(s, obj::kDirection));
    }
    int spread_shots = 0;
    for (const auto& s : l.shots) spread_shots += s.first == 0 ? 1 : 0;
    const uint32_t boss = boss_slot();
    if (!l.hit && l.hit_after_shots >= 0 && spread_shots == l.hit_after_shots && boss != 0) {
        l.hit = true;
        obj::at(boss, obj::kState) = 0x8C;
    }
    if (l.frame == l.kill_on && boss != 0) {
        obj::at(boss, obj::kHitPoints) = 0;
        obj::at(boss, obj::kState) = 0x8C;
    }
    cells::b(kPlayerAirborne) = l.frame < l.airborne_until ? 1 : 0;
    if (l.sent_on == 0 && cells::l(kPlayerResume) == code_address_of(xr_player_leave_stage)) l.sent_on = l.frame;
    l.defeat.push_back(cells::b(kLayerBossDefeat));
    l.layers.push_back(*direct_cell(0x50));
    bool blink = true;
    for (uint32_t s : layer_boss_slots())
        if (obj::at(s, obj::kParameter) != 0) blink = blink && (obj::at(s, obj::kDrawFlags) & 0x10) != 0;
    l.parts_blink.push_back(blink);
    if (l.frame == l.attack_on) cells::b(kLayerBossAttack) = 2;
    const std::vector<uint32_t> grabbers = slots_of_type(kGrabberType);
    if (l.attack_on != 0 && l.frame == l.attack_on + 2 && !grabbers.empty()) {
        // The player under both grabbers (they come out at one point).
        cells::set_w(kPlayerX, obj::at_w(grabbers[0], obj::kX));
        cells::set_w(kPlayerY, static_cast<uint16_t>(obj::at_w(grabbers[0], obj::kY) - 0x10));
    }
    const uint8_t holder = cells::b(kGrabberHolding);
    l.holders.push_back(holder);
    uint16_t dy = 0;
    for (uint32_t g : grabbers)
        if (holder != 0 && obj::at(g, 0x27) == holder) dy = static_cast<uint16_t>(obj::at_w(g, obj::kY) - cells::w(kPlayerY));
    l.grabbed_y.push_back(dy);
}

class LayerBossRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        bl() = BossLook{};
        each_frame() = look;
    }
    // The slots, a cleared work block, short waits of our own: one walk
    // cycle, attack waits of 2, two frames between shots, 5 after the
    // spread, a flinch of 3; the table pick's bytes all `pick`; hit points
    // 11, 22, 33, 44 by level.
    static void arm_boss(uint8_t level, uint8_t pick) {
        stage_start();
        boss::clear_work_block();
        cells::b(enemy::kDifficultyLevel) = level;
        rom_bytes(3, kHitPointsTable + 4 * kLayerBossType, {11, 22, 33, 44});
        for (uint32_t i = 0; i < 16; ++i) {
            rom_byte(0, 0xA8D2 + i, pick);
            rom_byte(0, kWalkCycles + i, 1);
            rom_byte(0, kAttackWaits + i, 2);
        }
        for (uint32_t d = 0; d < 4; ++d) {
            rom_byte(0, kAttackWaitAddends + d, 0);
            rom_byte(0, kSpreadGaps + d, 2);
            rom_byte(0, kSpreadAfter + d, 5);
            rom_byte(0, kFlinchFrames + d, 3);
        }
    }
};

TEST_F(LayerBossRunTest, TheSpawnerPutsTheEightInOneSortedBlockTheBossLowest) {
    struct Case {
        int free;        // free entries once the spawner has its slot
        uint8_t mode;    // $0292
        bool freed_later;  // one more slot given back on frame 6
        bool made;
    };
    // (Seven free with the walker's slot, which it gives back at once in the
    // normal mode; the eighth comes when type 36 ends on frame 6.)
    for (const Case c : {Case{29, 0, false, true}, Case{6, 0, true, true}, Case{29, 0x80, false, false}}) {
        static Case g_case;
        static int g_free_at_start;
        static uint32_t g_walker;
        g_case = c;
        bl() = BossLook{};
        test_program().types[36].start = [] {
            object_task_wait(1, 5);
            xr_obj_delete_and_exit();
        };
        test_program().arm = [] {
            stage_start();
            boss::clear_work_block();
            cells::b(kPlayMode) = g_case.mode;
            rom_bytes(0, 0xA561, {0x00, 0x01, 0x00});  // velocity entry 0: a pixel a frame
            shuffle_free_top({3, 0, 7, 1, 5, 2, 6, 4});
            place(kLayerBossType, kLayerBossSpawner, 0, 0);
            g_walker = place(kAltWalkerType, 0, 0x0200, 0x0100);
            if (g_case.freed_later) place(36, 0, 0, 0);
            while (free_entries() > g_case.free) {
                uint16_t s = 0;
                xr_alloc_object_slot(s);
            }
            g_free_at_start = free_entries();
        };
        run_fresh(12);
        const std::vector<uint32_t> parts = layer_boss_slots();
        ASSERT_EQ(parts.size(), c.made ? 8u : 0u) << c.free << " " << int(c.mode);
        const bool walker = obj::at(g_walker, obj::kState) != 0 && obj::at(g_walker, obj::kType) == kAltWalkerType;
        EXPECT_EQ(walker, c.mode != 0) << "type 0x37 walks only in the other mode";
        if (walker) {
            // Facing and walking left from x 0x200, a pixel a frame.
            EXPECT_EQ(obj::at(g_walker, obj::kFacing), 1);
            EXPECT_LT(obj::at_w(g_walker, obj::kX), 0x200);
            EXPECT_GT(obj::at_w(g_walker, obj::kX), 0x200 - 12);
        }
        if (!c.made) continue;
        if (c.freed_later) { EXPECT_GE(bl().made_on, 6) << "nothing made while only seven were free"; }
        // In slot order the parameters 0, 2, ... 14: the boss runs first.
        for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(obj::at(parts[i], obj::kParameter), 2 * i) << c.free;
        // Eight taken; the spawner's and the walker's slots (and the freed
        // one) back.
        EXPECT_EQ(free_entries(), g_free_at_start - 8 + 2 + (c.freed_later ? 1 : 0)) << c.free;
    }
}

TEST_F(LayerBossRunTest, TheSetUpPlacesTheBossAndSavesThePaletteRows) {
    test_program().arm = [] {
        arm_boss(2, 0);
        cells::set_w(kLayerScrollBase, 0x0040);
        // Header 0x20 of the palette rows: one row from colour 32.
        rom_words(0, kFlashHeaders + 0x20, {0x0040, 0x0001});
        for (uint32_t i = 0; i < 32; ++i) cells::b(0xF440 + i) = static_cast<uint8_t>(0x80 + i);
        bl().boss = place(kLayerBossType, 0, 0, 0);
    };
    run_fresh(3);
    const uint32_t b = bl().boss;
    EXPECT_EQ(obj::at_w(b, obj::kX), 0x100);
    EXPECT_EQ(obj::at_w(b, obj::kY), 0x10C);
    EXPECT_EQ(cells::w(kLayerBossX), 0x100);
    EXPECT_EQ(cells::w(kLayerBossY), 0x10C);
    EXPECT_EQ(cells::b(0x19DC), 0xFF);
    EXPECT_EQ(cells::b(0x19DD), 0xFF);
    EXPECT_EQ(cells::w(kLayerScrollX), 0x0040 + 0x100 - 0x100) << "the layer's scroll from the boss's x";
    EXPECT_EQ(obj::at(b, obj::kHitPoints), 33) << "by the level";
    // The map block entry read as the palette rows' save: row 2 in the copy.
    EXPECT_EQ(cells::w(kFlashSource), 0x0040);
    EXPECT_EQ(cells::b(kFlashRows), 1);
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(cells::b(kFlashCopy + i), 0x80 + i) << i;
}

TEST_F(LayerBossRunTest, TheSpreadIsSixteenShotsInDirectionsSteppingByOne) {
    struct Case {
        uint8_t level, pick;
        int hit_after;  // the boss hit after that many shots (-1: never)
        uint8_t first;
        int step;
    };
    for (const Case c : {Case{0, 0, -1, 0, 1}, Case{3, 0, 5, 8, -1}, Case{3, 1, -1, 0, 1}}) {
        static Case g_case;
        g_case = c;
        bl() = BossLook{};
        bl().hit_after_shots = c.hit_after;
        // The shots stay where they are made.
        test_program().types[kLayerBossShotType].start = [] { enemy::wait_forever(); };
        test_program().arm = [] {
            arm_boss(g_case.level, g_case.pick);
            bl().boss = place(kLayerBossType, 0, 0, 0);
        };
        // 180 intro frames, one walk cycle of six 14-frame steps, the wait,
        // sixteen shots two frames apart (a flinch of 3).
        run_fresh(180 + 6 * 14 + 60);
        const auto& shots = bl().shots;
        ASSERT_EQ(shots.size(), 17u) << int(c.level) << " " << int(c.pick);
        EXPECT_EQ(shots[0], std::make_pair(uint8_t{2}, uint8_t{0})) << "the muzzle flash first";
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(shots[static_cast<size_t>(k + 1)],
                      std::make_pair(uint8_t{0}, static_cast<uint8_t>((c.first + c.step * k) & 15)))
                << int(c.level) << " " << int(c.pick) << " shot " << k;
        EXPECT_EQ(bl().hit, c.hit_after >= 0);
        EXPECT_EQ(cells::b(kLayerBossAttack), 0) << "the spread over";
    }
}

TEST_F(LayerBossRunTest, TheReleasingPartLetsOutTwoGrabbersThatHoldThePlayerOneAtATime) {
    static uint32_t g_part;
    bl().attack_on = 4;
    test_program().arm = [] {
        stage_start();
        boss::clear_work_block();
        step_script(0x21, 0xA0, 0x2400, {6});
        step_script(0x21, 0xB6, 0x2410, {2, 0x70});
        step_script(0x21, 0xBE, 0x2420, {3, 0x70});
        for (uint32_t k = 0; k < 16; ++k) rom_bytes(0, kGrabberPath + 2 * k, {0x10, 0});
        cells::set_w(kLayerBossX, 0x0100);
        cells::set_w(kLayerBossY, 0x0100);
        g_part = place(kLayerBossType, 2, 0, 0);
    };
    run_fresh(40);
    EXPECT_EQ(cells::b(kLayerBossAttack), 3) << "the part took the attack";
    const std::vector<uint32_t> grabbers = slots_of_type(kGrabberType);
    ASSERT_EQ(grabbers.size(), 2u);
    EXPECT_EQ(obj::at(grabbers[0], obj::kParameter), 0);
    EXPECT_EQ(obj::at(grabbers[1], obj::kParameter), 2);
    // Shown while its script's first frame counts down, then hidden.
    EXPECT_EQ(obj::at(g_part, obj::kDrawFlags), 2);
    EXPECT_EQ(obj::at(g_part, obj::kRunFlags), 0);
    // Under both, he is held by the first (id 1) alone, 18 pixels above it.
    int held = 0;
    for (size_t i = 0; i < bl().holders.size(); ++i) {
        const uint8_t h = bl().holders[i];
        EXPECT_NE(h, 3) << "frame " << i + 1;
        if (h == 1) {
            ++held;
            EXPECT_EQ(bl().grabbed_y[i], 0x12) << "frame " << i + 1;
        }
    }
    EXPECT_GT(held, 20);
}

TEST_F(LayerBossRunTest, TheDefeatFlickersTheLayerClearsThePartsAndSendsThePlayerOut) {
    constexpr int kKill = 200;
    for (const bool down : {false, true}) {
        static bool g_down;
        static int g_free_at_start;
        g_down = down;
        bl() = BossLook{};
        bl().kill_on = kKill;
        bl().airborne_until = kKill + 600;
        test_program().arm = [] {
            stage_start();
            boss::clear_work_block();
            if (g_down) cells::b(kPlayerHitPoints) = 0x80;
            g_free_at_start = free_entries();
            place(kLayerBossType, kLayerBossSpawner, 0, 0);
        };
        run_fresh(kKill + 620);
        const BossLook& l = bl();
        ASSERT_GE(l.defeat.size(), static_cast<size_t>(kKill + 620));
        // Stage 1 for the 255 frames of the flicker (layer 1 on and off
        // frame by frame), then 2 with layer 1 off.
        // (The layers change from the defeat's second frame on, the parts
        // blink from their next resumption.)
        int ones = 0, changes = 0;
        for (size_t i = kKill; i < l.defeat.size(); ++i) {
            if (l.defeat[i] != 1) continue;
            ++ones;
            if (ones < 2) continue;
            EXPECT_TRUE(l.layers[i] == 0x12 || l.layers[i] == 0x13) << i;
            if (l.layers[i] != l.layers[i - 1]) ++changes;
            if (ones > 2) { EXPECT_TRUE(l.parts_blink[i]) << "the parts blink, frame " << i; }
        }
        EXPECT_EQ(ones, 255);
        EXPECT_GE(changes, 250);
        EXPECT_EQ(l.defeat.back(), 2);
        EXPECT_EQ(*direct_cell(0x50), 0x12);
        EXPECT_EQ(*direct_cell(0x4E), 0x12);
        // Every part gone (the releasing part too, which waited hidden) and
        // the boss ended after the player could be sent on.
        EXPECT_TRUE(layer_boss_slots().empty()) << down;
        EXPECT_EQ(cells::b(boss::kBossesDefeated), down ? 0 : 1);
        const bool sent = cells::l(kPlayerResume) == code_address_of(xr_player_leave_stage);
        EXPECT_EQ(sent, !down) << "a player who is down keeps his death";
        // No goal token ends this boss's stage: the send gives the stage-end
        // signal the walk out waits for.
        EXPECT_EQ(cells::b(kStageEndSignal), down ? 0 : 1);
        if (!down) { EXPECT_GE(l.sent_on, l.airborne_until) << "not while the player is in the air"; }
        EXPECT_EQ(free_entries(), g_free_at_start) << "the eight slots and the spawner's back";
    }
}

// The walk turns only at step 10, by where x is then: below 0x80 or at
// 0x180 and above (the walk's velocity 0, so x stays where it is put).
TEST_F(LayerBossRunTest, TheWalkTurnsOnlyAtStepTenByItsX) {
    struct Case {
        uint16_t x;
        bool turns;
    };
    for (const Case c : {Case{0x7F, true}, Case{0x80, false}, Case{0x17F, false}, Case{0x180, true}}) {
        static Case g_case;
        static std::vector<std::pair<uint8_t, uint8_t>> g_seen;  // (walk step, direction) by frame
        g_case = c;
        g_seen.clear();
        bl() = BossLook{};
        each_frame() = [] {
            look();
            const uint32_t b = bl().boss;
            if (bl().frame == 182) obj::set_at_w(b, obj::kX, g_case.x);
            g_seen.emplace_back(cells::b(kLayerBossWalkStep), obj::at(b, obj::kDirection));
        };
        test_program().arm = [] {
            arm_boss(0, 0);
            for (uint32_t i = 0; i < 16; ++i) rom_byte(0, kWalkCycles + i, 3);
            bl().boss = place(kLayerBossType, 0, 0, 0);
        };
        run_fresh(180 + 6 * 14 + 4);
        // The direction the frame before step 10 and on it, and at every
        // other step the same as the frame before.
        int tens = 0;
        for (size_t i = 183; i < g_seen.size(); ++i) {
            const bool turned = g_seen[i].second != g_seen[i - 1].second;
            if (g_seen[i].first == 10 && g_seen[i - 1].first != 10) {
                ++tens;
                EXPECT_EQ(turned, c.turns) << std::hex << c.x;
            } else {
                EXPECT_FALSE(turned) << std::hex << c.x << " frame " << std::dec << i;
            }
        }
        EXPECT_EQ(tens, 1) << std::hex << c.x;
        EXPECT_EQ(cells::b(kLayerBossWalkDir), g_seen.back().second) << "published";
    }
}

// A riding part that something else ends (its dying entry) leaves as the
// parts do at the defeat, its slot back on the list; the others ride on.
TEST_F(LayerBossRunTest, APartEndedFromOutsideLeavesAndGivesItsSlotBack) {
    static int g_free_before;
    each_frame() = [] {
        look();
        if (bl().frame == 10) {
            g_free_before = free_entries();
            for (uint32_t s : layer_boss_slots())
                if (obj::at(s, obj::kParameter) == 4) obj::at(s, obj::kState) = 0x8C;
        }
    };
    test_program().arm = [] {
        arm_boss(0, 0);
        place(kLayerBossType, kLayerBossSpawner, 0, 0);
    };
    run_fresh(14);
    const std::vector<uint32_t> parts = layer_boss_slots();
    ASSERT_EQ(parts.size(), 7u);
    for (uint32_t s : parts) EXPECT_NE(obj::at(s, obj::kParameter), 4);
    EXPECT_EQ(free_entries(), g_free_before + 1);
}

// On our data (its tables and sprite frames), the first attack's two
// grabbers sweep and end and its muzzle flash and sixteen shots end too:
// after it the free list holds what it held with the eight made (the
// spawner's slot back).
TEST_F(LayerBossRunTest, OnOurDataAnAttacksGrabbersAndShotsAllEnd) {
    static int g_free_with_eight, g_most_grabbers, g_free_after_attack;
    g_free_with_eight = g_most_grabbers = 0;
    g_free_after_attack = -1;
    each_frame() = [] {
        look();
        if (bl().made_on == bl().frame) g_free_with_eight = free_entries();
        g_most_grabbers = std::max(g_most_grabbers, static_cast<int>(slots_of_type(kGrabberType).size()));
        // Once the attack is over and its objects are gone.
        if (g_free_after_attack < 0 && bl().shots.size() == 17 && slots_of_type(kGrabberType).empty() &&
            slots_of_type(kLayerBossShotType).empty() && cells::b(kLayerBossAttack) == 0)
            g_free_after_attack = free_entries();
    };
    test_program().arm = [] {
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
        stage_start();
        boss::clear_work_block();
        xr_build_sprite_frames();
        place(kLayerBossType, kLayerBossSpawner, 0, 0);
    };
    run_fresh(1200);
    EXPECT_GE(bl().shots.size(), 17u) << "the flash and sixteen shots";
    EXPECT_EQ(g_most_grabbers, 2);
    EXPECT_EQ(g_free_after_attack, g_free_with_eight) << "nothing of the attack kept";
}

}  // namespace
}  // namespace morevant::test
