// The giant bomber: its start in sixteen sprite entries, the entry onto the
// playfield and the start of its fire, the two speed lists, the placing of
// the entries, the hit flash and the blinking entries, the chain of
// explosions, the score picture, the exit and the final message's waits.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/vantrel/data/giant_bomber_data.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "games/vantrel/tests/enemy_fixture.h"
#include "games/vantrel/tests/task_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

constexpr int kPlaces[16][2] = {{0, 0},    {-16, 16}, {0, 32},  {-16, 48}, {-80, 64}, {-48, 64},
                                {-48, 80}, {0, 96},   {16, 0},  {16, 16},  {16, 32},  {16, 48},
                                {16, 64},  {80, 64},  {16, 80}, {16, 96}};

int entry_y9(int e) { return ((sprite_table[e].attr & kAttrY8) != 0 ? 256 : 0) + sprite_table[e].y; }
int ref_y9(const EnemyObject& o) { return (below_bottom(o) ? 256 : 0) + o.sprite2.y; }

// A giant bomber launched in row 0 as the spawner leaves it: all sixteen
// entries taken, its own sprite missing.
EnemyObject& giant(uint8_t family = kGiantBomber, uint8_t colour = 0) {
    EnemyObject& o = enemy_objects[0];
    o = EnemyObject{};
    o.status = 0x41;
    o.family = family;
    o.colour = colour;
    o.sprite.slot = kNoSprite;
    o.sprite2.slot = kNoSprite;
    for (int e = 16; e < 32; ++e) sprite_slot_used[e] = 0x80;
    return o;
}

// One frame of the enemy object task.
void frame() {
    for (int row = 0; row < kEnemyObjects; ++row)
        if ((enemy_objects[row].status & kObjActive) != 0) enemy_object_step(row);
    enemy_shots_step();
}

// A giant bomber flying in its firing mode with its reference point at y.
EnemyObject& flying(int y, uint8_t colour = 0) {
    EnemyObject& o = giant(kGiantBomber, colour);
    large_bomber_step(0);
    o.sprite2.y = static_cast<uint8_t>(y);
    o.sprite.attr &= static_cast<uint8_t>(~kAttrY8);
    o.b36 &= static_cast<uint8_t>(~kAttrY8);
    giant_place(o);
    o.c21 = 1;
    return o;
}

// The giant bomber's tests run in a console run (its music starts a thread),
// each from the fixture's fresh state.
class GiantTest : public EnemyTest {
protected:
    void run(const std::function<void()>& body) {
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        harness::run_console(c, [&] {
            EnemyTest::SetUp();
            body();
        });
    }
};

TEST_F(GiantTest, TheGiantBomberStartsOffThePlayfieldInSixteenEntriesAroundItsReferencePoint) {
    run([&] {
        struct Case {
            uint8_t family, stage, colour, frame, random;
            int y9;
            uint8_t palette;
        } cases[] = {
            {kGiantBomber, 5, 0, 0, 0, 256, 0},          // above the top edge
            {kGiantBomber | 0x02, 30, 0, 7, 3, 384, 2},  // below the bottom edge, the late stages' palette
            {kGiantBomber, 31, 4, 250, 200, 256, 6},     // colour 4 lends bit 2 of the palette
        };
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            stage_index = c.stage;
            frame_counter = c.frame;
            for (uint8_t& r : random_pool) r = c.random;
            EnemyObject& o = giant(c.family, c.colour);
            std::memset(sound_playing, 0, sizeof sound_playing);
            large_bomber_step(0);
            EXPECT_EQ(sound_playing[1], 1);   // its engines
            EXPECT_EQ(sound_playing[26], 1);  // its music
            EXPECT_EQ(giant_bomber_on, 1);
            EXPECT_EQ(o.state, 1);
            EXPECT_EQ(o.c21, 0);
            EXPECT_EQ(ref_y9(o), c.y9);
            EXPECT_EQ(o.sprite2.x, 113);
            EXPECT_EQ(o.b36, c.colour + 48);
            EXPECT_EQ(o.timer16, 224);
            for (int i = 0; i < 16; ++i) {
                const SpriteEntry& e = sprite_table[16 + i];
                EXPECT_EQ(e.code, kGiantLooks[i].code) << i;
                EXPECT_EQ(e.attr & 0xE0, kGiantLooks[i].high) << i;
                EXPECT_EQ(e.attr & 0x0F, c.palette) << i;
                EXPECT_EQ(e.x, (113 + kPlaces[i][0]) & 0xFF) << i;
                EXPECT_EQ(entry_y9(16 + i), c.y9 + kPlaces[i][1]) << i;
            }
            for (int t = 0; t < 3; ++t) {
                EXPECT_EQ(giant_turrets[t].position, t);
                EXPECT_GE(giant_turrets[t].timer, 1);
                EXPECT_LE(giant_turrets[t].timer, 8);
                EXPECT_EQ(giant_turrets[t].burst, 0);
            }
            EXPECT_EQ(giant_damage, 0);
        }
    });
}

TEST_F(GiantTest, TheGiantBomberOpensFireOnceItsLowestEntryIsOnThePlayfieldSixtyFourUp) {
    run([&] {
        struct Case {
            uint8_t family;
            int frames;  // of flight before the firing mode
        } cases[] = {
            {kGiantBomber, 1},           // coming down: on the playfield at once, far above 64
            {kGiantBomber | 0x02, 97},   // coming up: 128 lines out of sight, then 64 more
        };
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            player_x = 10;
            EnemyObject& o = giant(c.family);
            large_bomber_step(0);
            int frames = 0;
            while (o.c21 == 0 && frames < 1000) {
                EXPECT_EQ(live_shot_count, 0) << frames;
                frame();
                ++frames;
            }
            EXPECT_EQ(frames, c.frames) << int{c.family};
            EXPECT_EQ(sprite_table[16].attr & kAttrY8, 0);
            EXPECT_GE(sprite_table[16].y, 64);
            for (int f = 0; f < 20; ++f) frame();
            EXPECT_GT(live_shot_count, 0) << int{c.family};
        }
    });
}

TEST_F(GiantTest, TheGiantBomberRestartsItsDroneAfter224FramesThenEvery7812) {
    run([&] {
        EnemyObject& o = flying(96);
        enemy_fire_flags = kFireStop;
        end_state = 1;  // no fire to fill the shot slots
        sound_playing[20] = 0;
        for (int f = 0; f < 223; ++f) giant_fly(o);
        EXPECT_EQ(o.timer16, 1);
        EXPECT_EQ(sound_playing[20], 0);
        giant_fly(o);
        EXPECT_EQ(o.timer16, 7812);
        EXPECT_EQ(sound_playing[20], 1);
    });
}

TEST_F(GiantTest, TheSpeedListsAlternateAndEachEndsWhereTheOtherBegins) {
    run([&] {
        // A list's frames, to its 0 count.
        auto length = [](const uint8_t* list) {
            int n = 0;
            for (; list[0] != 0; list += 2) n += list[0];
            return n;
        };
        struct Case {
            uint8_t family;
            int start_y9, end_y9;
        } cases[] = {{kGiantBomber, 256, 384}, {kGiantBomber | 0x02, 384, 256}};
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            EnemyObject& o = giant(c.family);
            large_bomber_step(0);
            const int list = (c.family & 0x02) != 0 ? 1 : 0;
            const int n = length(kGiantSpeedLists[list]);
            int shown = 0;  // frames with the whole bomber on the playfield
            for (int f = 0; f < n; ++f) {
                EXPECT_EQ(o.family & 0x02, c.family & 0x02) << f;
                giant_move(o);
                const int y = ref_y9(o);
                if (y < 256 && y + 96 < 224) ++shown;
                for (int i = 0; i < 16; ++i) ASSERT_EQ(entry_y9(16 + i), (y + kPlaces[i][1]) & 0x1FF) << f << "/" << i;
            }
            EXPECT_EQ(o.family & 0x02, (c.family & 0x02) ^ 0x02);
            EXPECT_EQ(o.path.get(), kGiantSpeedLists[list ^ 1]);
            EXPECT_EQ(ref_y9(o), c.end_y9);
            EXPECT_EQ(o.b36 & kAttrY8, kAttrY8);
            EXPECT_GE(shown, 60 * 60) << int{c.family};  // a minute on the playfield
            // The other list starts from there: the next frame moves as its first pair.
            giant_move(o);
            EXPECT_NE(ref_y9(o), c.end_y9);
        }
    });
}

TEST_F(EnemyTest, TheGiantBomberPlacesItsEntriesCarryingBitEightOfYIntoEachOne) {
    struct Case {
        int y9;
    } cases[] = {{96}, {200}, {256 + 224}, {256 + 40}};
    for (const Case& c : cases) {
        EnemyObject& o = giant(kGiantBomber, 0);
        for (int i = 0; i < 16; ++i) sprite_table[16 + i] = SpriteEntry{kGiantLooks[i].code, 0xE3, 0, 0};
        o.sprite2.x = 40;  // the left wing's x wraps past 0
        o.sprite2.y = static_cast<uint8_t>(c.y9);
        o.b36 = static_cast<uint8_t>(0x20 | 0x0C | (c.y9 >= 256 ? kAttrY8 : 0));
        giant_place(o);
        for (int i = 0; i < 16; ++i) {
            const SpriteEntry& e = sprite_table[16 + i];
            EXPECT_EQ(entry_y9(16 + i), (c.y9 + kPlaces[i][1]) & 0x1FF) << c.y9 << "/" << i;
            EXPECT_EQ(e.x, (40 + kPlaces[i][0]) & 0xFF) << i;
            EXPECT_EQ(e.attr & 0xEF, 0xEF) << i;  // bits 0-1 and 5-7 kept, 2-3 taken
        }
    }
}

TEST_F(GiantTest, TheNearlyDestroyedGiantBomberFlashesFasterOnceDestroyed) {
    run([&] {
        struct Case {
            uint8_t damage;
            int flashed, normal;
        } cases[] = {{1, 8, 4}, {2, 4, 3}};
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            EnemyObject& o = flying(96, 4);
            giant_damage = c.damage;
            std::vector<int> palettes;
            for (int f = 0; f < 2 * (c.flashed + c.normal); ++f) {
                giant_flash(o);
                palettes.push_back(sprite_table[16].attr & 15);
                for (int e = 17; e < 32; ++e) ASSERT_EQ(sprite_table[e].attr & 15, palettes.back()) << e;
                ASSERT_EQ(o.b36 & 15, palettes.back());
            }
            std::vector<int> want;
            for (int k = 0; k < 2; ++k) {
                want.insert(want.end(), c.flashed, 4 ^ 2);
                want.insert(want.end(), c.normal, 4);
            }
            EXPECT_EQ(palettes, want) << int{c.damage};
        }
        // Undamaged it keeps its palette.
        EnemyObject& o = flying(96, 4);
        giant_damage = 0;
        const uint8_t before = sprite_table[20].attr;
        for (int f = 0; f < 20; ++f) giant_flash(o);
        EXPECT_EQ(sprite_table[20].attr, before);
    });
}

TEST_F(GiantTest, TwoOfTheGiantBombersEntriesBlinkEverySecondFrame) {
    run([&] {
        flying(96);
        enemy_fire_flags = kFireStop;
        end_state = 1;
        std::vector<int> blinks, others;
        for (int f = 0; f < 8; ++f) {
            large_bomber_step(0);
            blinks.push_back((sprite_table[22].attr & 1) | (sprite_table[30].attr & 1) << 1);
            int rest = 0;
            for (int e = 16; e < 32; ++e)
                if (e != 22 && e != 30) rest |= sprite_table[e].attr & 1;
            others.push_back(rest);
        }
        EXPECT_EQ(blinks, (std::vector<int>{3, 3, 0, 0, 3, 3, 0, 0}));
        EXPECT_EQ(others, std::vector<int>(8, 0));
    });
}

// The destruction as the object task runs it: the chain of explosions, its
// end and the score picture.
class GiantDestructionTest : public GiantTest {
protected:
    struct Chain {
        int explosions = 0;  // explosion shots started
        int frames = 0;      // to the end of the chain
    };
    static Chain destroy(EnemyObject& o) {
        o.status |= kObjHit;
        Chain c;
        while (o.state != 2 && c.frames < 1000) {
            const uint8_t before = live_shot_count;
            int bursts_before = 0;
            for (const EnemyShot& s : enemy_shots) bursts_before += (s.status & kShotBurst) != 0;
            enemy_object_step(0);
            int bursts_after = 0;
            for (const EnemyShot& s : enemy_shots) bursts_after += (s.status & kShotBurst) != 0;
            if (o.state != 2) {
                EXPECT_EQ(live_shot_count - before, bursts_after - bursts_before);
                c.explosions += bursts_after - bursts_before;
            }
            enemy_shots_step();
            ++c.frames;
        }
        return c;
    }
};

TEST_F(GiantDestructionTest, ItBurstsThreePassesOfExplosionsAndFewerWhenShotSlotsOrSpritesRunOut) {
    run([&] {
        struct Case {
            const char* what;
            int busy_slots;    // shot slots held by other shots
            int busy_entries;  // general sprite entries held by others
            int explosions;    // -1: some, fewer than all
        } cases[] = {
            {"all free", 0, 0, 36},
            {"one shot slot free", 14, 0, -1},
            {"no shot slot free", 15, 0, 0},
            {"no sprite entry free", 0, 12, 0},
        };
        int frames = -1;
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            EnemyObject& o = flying(96);
            enemy_fire_flags = kFireStop;
            for (int i = 0; i < c.busy_slots; ++i) enemy_shots[i].status = kShotReserved;
            for (int e = 4; e < 4 + c.busy_entries; ++e) sprite_slot_used[e] = 0x80;
            const Chain chain = destroy(o);
            EXPECT_EQ(giant_destroyed, 1) << c.what;
            if (c.explosions >= 0) {
                EXPECT_EQ(chain.explosions, c.explosions) << c.what;
            } else {
                EXPECT_GT(chain.explosions, 0) << c.what;
                EXPECT_LT(chain.explosions, 36) << c.what;
            }
            if (frames < 0) frames = chain.frames;
            EXPECT_EQ(chain.frames, frames) << c.what;  // the same three passes
            EXPECT_EQ(o.state, 2) << c.what;
        }
    });
}

TEST_F(GiantDestructionTest, ItsEndClearsEveryShotShowsItsScoreAndLetsFireStartAtOnce) {
    run([&] {
        struct Case {
            uint8_t stage;
            uint8_t first_code;
        } cases[] = {{5, 71}, {12, 75}, {20, 79}, {28, 178}};
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            stage_index = c.stage;
            EnemyObject& o = flying(96);
            enemy_fire_flags = kFireStop;
            enemy_shot(3, 60, 120, 6);  // a shot in flight when it is shot down
            for (int e = 0; e < 4; ++e) sprite_slot_used[e] = 0x80;
            sprite_table[1] = SpriteEntry{10, 14, 50, 60};
            destroy(o);
            for (const EnemyShot& s : enemy_shots) EXPECT_EQ(s.status, 0) << int{c.stage};
            EXPECT_EQ(live_shot_count, 0);
            EXPECT_EQ(giant_bomber_on, 0);
            EXPECT_EQ(o.c21, 0);
            EXPECT_EQ(o.c22, 60);
            EXPECT_EQ(o.status & (kObjHit | kObjDestroying), 0);
            EXPECT_NE(o.status & kObjFlag4, 0);
            for (int e = 0; e < 4; ++e) EXPECT_TRUE(entry_taken(e)) << e;  // the ship's and its shots'
            for (int e = 4; e < 32; ++e) EXPECT_FALSE(entry_taken(e)) << e;
            EXPECT_EQ(sprite_table[1].attr, 0);
            for (int e = 19; e < 24; ++e) EXPECT_EQ(sprite_table[e].attr, 0) << e;
            const int score_entries[6] = {16, 17, 18, 24, 25, 26};
            EXPECT_EQ(sprite_table[16].code, c.first_code) << int{c.stage};
            for (int i = 0; i < 6; ++i) {
                const SpriteEntry& e = sprite_table[score_entries[i]];
                EXPECT_EQ(e.code, kGiantScoreLooks[(c.stage >> 3) & 3][i].code);
                EXPECT_EQ(e.y, 96);
                EXPECT_EQ(e.attr & kAttrY8, 0);
                EXPECT_NE(e.attr, 0);
            }
            // A plane may fire at once.
            EnemyObject& plane = place(1, 0x01, 0, 108, 200, 6);
            plane.heading = 8;
            plane.fire_timer = 1;
            enemy_fire_flags = 0;
            EXPECT_EQ(enemy_fire(plane, 112, 116, 200), 0) << int{c.stage};
            EXPECT_EQ(live_shot_count, 1);
        }
    });
}

TEST_F(GiantDestructionTest, AnObjectStillOnThePlayfieldKeepsItsSpriteEntryThroughTheEnd) {
    run([&] {
        EnemyObject& o = flying(96);
        enemy_fire_flags = kFireStop;
        EnemyObject& item = place(1, 0x81, 0x00, 200, 150, 8);
        destroy(o);
        EXPECT_EQ(item.status, 0x81);
        EXPECT_TRUE(entry_taken(8));
        // A shot, an explosion or another object can take any other entry.
        for (int e = 4; e < 32; ++e) {
            if (e != 8) {
                EXPECT_FALSE(entry_taken(e)) << e;
            }
        }
        uint8_t entry = 0;
        for (int k = 0; k < 11; ++k) {
            ASSERT_EQ(sprite_slot_alloc(3, &entry), 0);
            EXPECT_NE(entry, 8);
        }
    });
}

TEST_F(GiantDestructionTest, ItsScoreStaysSixtyFramesThenTheSlotClearsOrTheLastGroupsMessageFollows) {
    run([&] {
        struct Case {
            uint8_t stage;
            bool message;
        } cases[] = {{12, false}, {23, false}, {24, true}, {31, true}};
        for (const Case& c : cases) {
            vantrel_test::enemy_state_reset();
            stage_index = c.stage;
            EnemyObject& o = flying(96);
            enemy_fire_flags = kFireStop;
            destroy(o);
            for (int f = 0; f < 59; ++f) enemy_object_step(0);
            EXPECT_NE(sprite_table[16].attr, 0) << int{c.stage};
            EXPECT_EQ(o.status & kObjActive, kObjActive);
            if (c.message) {
                // The message is drawn under the scheduler; stop short of it.
                o.c22 = 1;
                giant_exit(0);
                EXPECT_EQ(o.c21, 1);
                EXPECT_EQ(o.status & kObjActive, kObjActive);
            } else {
                enemy_object_step(0);
                EXPECT_EQ(o.status, 0) << int{c.stage};
            }
            for (int e : {16, 17, 18, 24, 25, 26}) EXPECT_EQ(sprite_table[e].attr, 0) << e;
        }
    });
}

// The final message under the scheduler: the enemy object task in slot 1
// sleeps through its waits while the other tasks run on.
EnemyShot* g_shot = nullptr;
std::vector<int> g_shot_y;
uint8_t g_layout = 0;

void message_setup() {
    vantrel_test::enemy_state_reset();
    SystemDataRef sd;
    *sd.get() = CSystemData();
    game_interface_attach();
    display_layout = g_layout;
    std::memset(text_codes, 0xFF, sizeof text_codes);
    std::memset(text_attrs, 0xFF, sizeof text_attrs);
    stage_index = 28;
    EnemyObject& o = giant();
    o.state = 2;
    o.c21 = 1;
    o.status = 0x51;
    EnemyShot& s = enemy_shots[0];
    s = EnemyShot{};
    s.status = kShotActive;
    s.sprite = SpriteSlot{static_cast<uint8_t>(5 * 4), 187, 14, 120, 100};
    s.y_speed = 256;
    sprite_slot_used[5] = 0x80;
    live_shot_count = 1;
    g_shot = &s;
    g_shot_y.clear();
    task_create(0, [] {
        for (;;) {
            g_shot_y.push_back(g_shot->sprite.y);
            vantrel_test::note(enemy_objects[0].status != 0 ? "giant" : "gone");
            task_sleep(1);
        }
    });
    task_create(1, enemy_object_task);
}

// The text layer's codes from (column, row) across, as letters ('.' for a
// blank, '#' for the border code, '?' for anything else).
std::string text_at(int column, int row, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) {
        const uint8_t c = text_codes[(column + i) * 32 + row];
        t += c <= 9 ? static_cast<char>('0' + c) : c <= 35 ? static_cast<char>('A' + c - 10) : c == 48 ? '.' : c == 49 ? '#' : '?';
    }
    return t;
}

TEST(GiantMessageTest, TheEnemyTaskSleepsThroughTheMessageWaitsThenClearsTheObject) {
    g_layout = 0;
    vantrel_test::run_tasks(240, message_setup);
    game_interface_detach();
    // The shot does not move while the message is shown: 30 + 30 + 130
    // frames; then it flies on a line a frame.
    int still = 0;
    while (still + 1 < static_cast<int>(g_shot_y.size()) && g_shot_y[still + 1] == 100) ++still;
    EXPECT_GE(still, 189);
    EXPECT_LE(still, 191);
    ASSERT_GT(g_shot_y.size(), static_cast<size_t>(still + 10));
    EXPECT_EQ(g_shot_y[still + 10], 110);
    // The object is cleared at the end of the waits.
    int giant_frames = 0;
    for (const std::string& n : vantrel_test::g_log) giant_frames += n.rfind("giant@", 0) == 0;
    EXPECT_GE(giant_frames, 189);
    EXPECT_LE(giant_frames, 191);
    EXPECT_EQ(enemy_objects[0].status, 0);
    EXPECT_EQ(vantrel_test::g_log.back().rfind("gone@", 0), 0u);
}

TEST(GiantMessageTest, TheMessageShowsItsTitleThenItsLinesThenClears) {
    struct Case {
        uint8_t layout;
        int shift;  // rows down
        int first_row, rows;  // of the block cleared at the end
    } cases[] = {{0, 0, 4, 25}, {1, 3, 3, 29}};
    for (const Case& c : cases) {
        g_layout = c.layout;
        const int r = c.shift;
        struct Moment {
            int frames;
            const char *title, *line1, *line2;
        } moments[] = {
            {20, "CONGRATULATION", "????????????????", "??????????????????"},
            {45, "CONGRATULATION", "ALL.STAGES.CLEAR", "??????????????????"},
            {100, "CONGRATULATION", "ALL.STAGES.CLEAR", "THE.SKIES.ARE.FREE"},
        };
        for (const Moment& m : moments) {
            vantrel_test::run_tasks(m.frames, message_setup);
            game_interface_detach();
            EXPECT_EQ(text_at(7, 10 + r, 14), m.title) << m.frames;
            EXPECT_EQ(text_at(6, 14 + r, 16), m.line1) << m.frames;
            EXPECT_EQ(text_at(5, 17 + r, 18), m.line2) << m.frames;
            // The title's colour and the frame's.
            EXPECT_EQ(text_attrs[7 * 32 + 10 + r], 3);
            EXPECT_EQ(text_attrs[3 * 32 + 6 + r], 5);
            // The border: two columns of 18 and two runs of 4.
            EXPECT_EQ(text_at(3, 6 + r, 1) + text_at(3, 23 + r, 1), "##");
            EXPECT_EQ(text_at(24, 6 + r, 1) + text_at(24, 23 + r, 1), "##");
            EXPECT_EQ(text_at(4, 6 + r, 4), "####");
            EXPECT_EQ(text_at(20, 23 + r, 4), "####");
        }
        vantrel_test::run_tasks(240, message_setup);
        game_interface_detach();
        for (int row = c.first_row; row < c.first_row + c.rows; ++row)
            EXPECT_EQ(text_at(0, row, 28), std::string(28, '.')) << int{c.layout} << " row " << row;
        EXPECT_EQ(text_at(0, c.first_row - 1, 28), std::string(28, '?')) << int{c.layout};
    }
}

}  // namespace
