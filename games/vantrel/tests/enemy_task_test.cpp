// The enemy object task under the game's scheduler, with a stand-in for the
// ship's task in slot 0 that fires at a squadron and steers to what it
// leaves: the kills, the group bonus, the item and its effect; and the hits
// on the ship that hand slot 0 to the miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "games/vantrel/tests/enemy_fixture.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;

// The squadron's group record (members still to be shot, still present) and
// the bystander's, where 32-bit references can point.
uint8_t g_squadron[2];
uint8_t g_waiting[2];
// Steps (dy, dx, next duration, heading): down a line a frame for ever.
const uint8_t kDown[] = {0xFF, 0, 0, 0};

long score() {
    long v = 0;
    for (int i = 0; i < kScoreDigits; ++i) v = v * 10 + player_score[0][i];
    return v;
}

// A fresh play state as the fixture's, with the module's interface attached
// (each console run starts from the shell's reset).
void play_reset() {
    vantrel_test::enemy_state_reset();
    SystemDataRef sd;
    *sd.get() = CSystemData();
    game_interface_attach();
    enemy_fire_flags = kFireStop;  // no enemy fire unless a case makes it
}

EnemyObject& plane(int row, int x, int y, int entry) {
    EnemyObject& o = enemy_objects[row];
    o = EnemyObject{};
    o.status = 0x01;
    o.state = 2;
    o.sprite = SpriteSlot{static_cast<uint8_t>(entry * 4), 64, 0, static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
    o.sprite2.slot = kNoSprite;
    sprite_slot_used[entry] = 0x80;
    return o;
}

// The ship's task: main shot i is fired from below at squadron member i while
// it flies and climbs 8 lines a frame; a shot that hit or left is spent. An
// item on the playfield draws the ship toward it.
void ship_task() {
    for (;;) {
        vantrel_test::note("ship");
        for (int i = 0; i < 3; ++i) {
            PlayerShot& s = player_shots[i];
            const EnemyObject& m = enemy_objects[i];
            if ((s.kill & 1) != 0 || s.y > 232) s = PlayerShot{};
            if (s.flags == 0 && (m.status & 7) == kObjActive && object_kind(m) == kKindPlane) {
                s.flags = 0x01;
                s.x = static_cast<uint8_t>(m.sprite.x - 2);
                s.y = static_cast<uint8_t>(player_y + 16);
            }
            if (s.flags != 0) s.y = static_cast<uint8_t>(s.y + 8);
        }
        for (const EnemyObject& o : enemy_objects) {
            if ((o.status & kObjActive) == 0 || object_kind(o) != kKindItem || o.state != 0) continue;
            player_x = static_cast<uint8_t>(player_x + std::clamp(o.sprite.x - player_x, -4, 4));
            player_y = static_cast<uint8_t>(player_y + std::clamp(o.sprite.y - player_y, -4, 4));
        }
        task_sleep(1);
    }
}

void squadron_setup() {
    play_reset();
    g_squadron[0] = g_squadron[1] = 3;
    for (int i = 0; i < 3; ++i) {
        EnemyObject& m = plane(i, 60 + 40 * i, 180, 4 + i);
        m.group = 40;
        m.motion = 0x10;  // seen; it leaves the destroy-all item
        m.path = kDown;
        m.c24 = 1;
        m.script = g_squadron;
    }
    // A member of a waiting group, one of two still present, off to the side.
    g_waiting[0] = g_waiting[1] = 2;
    EnemyObject& w = plane(5, 210, 150, 9);
    w.group = 0x80 | 1;
    w.path = kDown;
    w.script = g_waiting;
    // An enemy shot hanging in the air.
    EnemyShot& s = enemy_shots[4];
    s.status = kShotActive;
    s.sprite = SpriteSlot{10 * 4, 187, 14, 20, 200};
    sprite_slot_used[10] = 0x80;
    live_shot_count = 1;
    vantrel::task_create(0, ship_task);
    vantrel::task_create(1, enemy_object_task);
}

TEST(EnemyTaskTest, ASquadronShotDownPaysTheGroupBonusAndLeavesAnItemThatDestroysTheRest) {
    vantrel_test::run_tasks(220, squadron_setup);
    // 30 a member, 500 for the group, 1000 for the item, 50 for the
    // bystander its destroy-all took.
    EXPECT_EQ(score(), 3 * 30 + 500 + 1000 + 50);
    for (const EnemyObject& o : enemy_objects) EXPECT_EQ(o.status, 0);
    EXPECT_EQ(g_squadron[0], 0);
    EXPECT_EQ(g_squadron[1], 0);
    EXPECT_EQ(g_waiting[0], 1);  // the bystander counted as shot, no bonus
    EXPECT_EQ(g_waiting[1], 1);
    EXPECT_EQ(group_gone, 0);
    for (const EnemyShot& s : enemy_shots) EXPECT_EQ(s.status, 0);
    EXPECT_EQ(live_shot_count, 0);
    for (int e = 4; e < 32; ++e) EXPECT_EQ(sprite_slot_used[e] & 0x80, 0) << e;
    EXPECT_EQ(player_dying, 0);
    // The ship's task ran every frame.
    ASSERT_GE(vantrel_test::g_log.size(), 200u);
    EXPECT_EQ(vantrel_test::g_log[199], "ship@199");
    game_interface_detach();
}

struct HitCase {
    const char* what;
    void (*arrange)();
    long score;  // what the hit paid
};

const HitCase kHitCases[] = {
    {"an enemy shot climbing into the ship",
     [] {
         EnemyShot& s = enemy_shots[0];
         s.status = kShotActive;
         s.sprite = SpriteSlot{5 * 4, 187, 14, static_cast<uint8_t>(player_x + 10), static_cast<uint8_t>(player_y - 30)};
         s.y_speed = 2 * 256;
         sprite_slot_used[5] = 0x80;
         live_shot_count = 1;
     },
     0},
    {"a plane coming down onto it",
     [] {
         EnemyObject& m = plane(0, player_x + 8, 120, 4);
         m.group = 40;
         m.motion = 0x10;
         m.path = kDown;
         m.c24 = 1;
         m.script = g_squadron;
         g_squadron[0] = g_squadron[1] = 2;
     },
     30},
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

const HitCase* g_case = nullptr;

void noting_ship() {
    for (;;) {
        vantrel_test::note("ship");
        task_sleep(1);
    }
}

void hit_setup() {
    play_reset();
    g_case->arrange();
    vantrel::task_create(0, noting_ship);
    vantrel::task_create(1, enemy_object_task);
}

class ShipHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(ShipHit, TheHitEndsTheShipsTaskAndStartsTheMissInSlotZero) {
    const HitCase& c = GetParam();
    g_case = &c;
    vantrel_test::run_tasks(120, hit_setup);
    EXPECT_EQ(player_dying, 1) << c.what;
    // The slot-0 task noted every frame up to the hit, then never again.
    const auto& log = vantrel_test::g_log;
    ASSERT_FALSE(log.empty());
    ASSERT_LT(log.size(), 100u) << c.what;
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], "ship@" + std::to_string(i)) << c.what;
    EXPECT_EQ(score(), c.score) << c.what;
    EXPECT_EQ(live_shot_count, 0) << c.what;
    game_interface_detach();
}

INSTANTIATE_TEST_SUITE_P(Cases, ShipHit, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
