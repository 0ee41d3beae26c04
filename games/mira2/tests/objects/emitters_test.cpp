// The explosion and debris emitters: the creator's defaults, the members'
// boxes, counts, periods, first delays and anchors, the bursts' countdown and
// the sprite positions worked out from the random word, a full pool, and the
// endless debris kinds in pool C.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/mira2/objects/emitters/emitter_scripts.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/tests/objects/vehicles_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::next_random;
using mira2_test::objects_frame;
using mira2_test::pixels;
using mira2_test::pool_a_fill;
using mira2_test::pool_a_used;

// The host always sits in slot 0, so with the rest of the pool free the emitters a test makes land
// in slots 1 and 2, which the tests then address directly.
class Mira2Emitters : public mira2_test::ObjectsTest {
protected:
    // The host: a wreck in pool A slot 0 that the tests do not run.
    GameObject& host_at(int x, int y) {
        // Sets the state and position and nothing else; other fields keep what the slot held,
        // which is why tests that loop over cases clear the object area first.
        GameObject& h = game_state.objects.pool_a[0];
        h.head.state = 1;
        h.head.x = fixed(x);
        h.head.y = fixed(y);
        return h;
    }
    // The sprites of `param` in pool A and the pool B run.
    static std::vector<GameObject*> sprites(int16_t param) {
        // The result is in slot order, pool A before the pool B run, and not in order of creation.
        // Slots with state 0 are skipped since a freed object may still carry its old param.
        std::vector<GameObject*> out;
        for (GameObject& o : game_state.objects.pool_a)
            if (o.head.state != 0 && o.head.param == param) out.push_back(&o);
        for (GameObject& o : game_state.objects.pool_b_run)
            if (o.head.state != 0 && o.head.param == param) out.push_back(&o);
        return out;
    }
    static std::vector<GameObject*> emitters() { return sprites(kEmitterParam); }
};

TEST_F(Mira2Emitters, TheCreatorGivesTheDefaultsOnTheHost) {
    GameObject& host = host_at(150, 90);
    // Half a pixel on x shows that the emitter copies the full 16.16 position and not just the
    // whole pixels.
    host.head.x |= 0x8000;
    GameObject* e = blast_emitter_new(host);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, &game_state.objects.pool_a[1]);
    EXPECT_EQ(e->head.param, 972);
    EXPECT_EQ(e->head.x, host.head.x);
    EXPECT_EQ(e->head.y, host.head.y);
    EXPECT_EQ(e->layer, 255);
    EXPECT_EQ(e->flags, 0x1f);
    EXPECT_EQ(e->speed_class, 8);
    EXPECT_EQ(e->handler_active, vehicles_handler(kVhBlastEmitterRun));
    const EmitterWork& w = emitter_work(*e);
    EXPECT_EQ(w.anchor.get(), &host);
    EXPECT_EQ(w.sprite_desc.get(), &puff_descriptor);
    EXPECT_EQ(w.offset_table.get(), &offset_table_default);
    EXPECT_EQ(w.offset_mask, 0);
    EXPECT_EQ(w.spread_x, 63);
    EXPECT_EQ(w.bursts, 255);
    EXPECT_EQ(w.period, 1);
    // A countdown of 1 expires on the first run, so an emitter left at its defaults bursts at once
    // and then on every frame.
    EXPECT_EQ(w.countdown, 1);

    // With no free slot the creator returns null, so callers have to check before changing the
    // defaults.
    pool_a_fill();
    EXPECT_EQ(blast_emitter_new(host), nullptr);
}

// One row per pair member. Values given singly hold for both emitters; the arrays have the first
// emitter's value and then the second's.
struct PairCase {
    const char* name;
    std::function<void(GameObject&)> make;
    bool self;       // each emitter anchors itself
    bool at_spawn;   // placed at the spawn point
    int dx[2];
    int spread_x, spread_y, bursts, period;
    int delays[2];
    OffsetPair pair;  // the one pair of its table
    uint8_t flags;
};

TEST_F(Mira2Emitters, EachPairMemberMakesItsTwoEmitters) {
    // A table whose first pair is 0, 0 leaves the box centred on the anchor.
    const OffsetPair none = {0, 0};
    const PairCase cases[] = {
        {"small3", blast_pair_small3, true, false, {0, 0}, 31, 31, 3, 18, {10, 1}, none, 0x1f},
        {"tall5", blast_pair_tall5, true, false, {0, 0}, 31, 127, 5, 18, {10, 1}, none, 0x1f},
        {"wide5", blast_pair_wide5, true, false, {0, 0}, 63, 31, 5, 18, {10, 1}, none, 0x1f},
        {"wide5_b", blast_pair_wide5_b, true, false, {0, 0}, 63, 31, 5, 18, {10, 1}, none, 0x1f},
        {"wide5_apart", blast_pair_wide5_apart, true, false, {16, 48}, 63, 31, 5, 18, {10, 1}, none, 0x1f},
        {"large4", blast_pair_large4, true, false, {0, 0}, 127, 63, 4, 18, {10, 1}, none, 0x1f},
        {"here3", blast_pair_here3, true, true, {0, 0}, 63, 63, 3, 18, {10, 1}, none, 0x1f},
        {"here6", blast_pair_here6, true, true, {0, 0}, 127, 63, 6, 18, {10, 1}, none, 0x1f},
        {"here_huge5", blast_pair_here_huge5, true, true, {0, 0}, 127, 127, 5, 12, {7, 1}, none, 0x1f},
        {"huge10_fast", blast_pair_huge10_fast, true, false, {0, 0}, 127, 127, 10, 12, {7, 1}, none, 0x1f},
        {"here_big6", blast_pair_here_big6, true, true, {0, 0}, 127, 127, 6, 18, {10, 1}, none, 0x1f},
        {"huge10", blast_pair_huge10, true, false, {0, 0}, 127, 127, 10, 18, {1, 10}, none, 0x1f},
        {"tall5_mixed", blast_pair_tall5_mixed, false, false, {0, 0}, 63, 127, 5, 18, {1, 10}, {-48, 40}, 0x1f},
        {"tall4_mixed", blast_pair_tall4_mixed, false, false, {0, 0}, 63, 127, 4, 18, {1, 10}, none, 0x1f},
        {"tall5_b", blast_pair_tall5_b, true, false, {0, 0}, 63, 127, 5, 18, {1, 10}, none, 0x1f},
        {"large5_mixed", blast_pair_large5_mixed, true, false, {0, 0}, 127, 63, 5, 18, {1, 10}, none, 0x1f},
        {"table_0", blast_pair_table_0, true, false, {0, 0}, 63, 63, 3, 18, {1, 10}, none, 0x1f},
        {"table_1", blast_pair_table_1, true, false, {0, 0}, 63, 63, 3, 18, {1, 10}, {16, -72}, 0x1f},
        {"table_2", blast_pair_table_2, true, false, {0, 0}, 63, 63, 3, 18, {1, 10}, {32, 88}, 0x1f},
        {"table_3", blast_pair_table_3, true, false, {0, 0}, 63, 63, 3, 18, {1, 10}, {32, -40}, 0x1f},
        {"here_long", blast_pair_here_long, true, true, {0, 0}, 127, 63, 25, 13, {1, 7}, none, 0x1e},
        {"narrow4", blast_pair_narrow4, false, false, {0, 0}, 31, 63, 4, 12, {1, 7}, none, 0x1f},
    };
    // For example, wide5_apart is made on the host at 200, so its emitters stand at 216 and 248,
    // and each keeps that distance because it anchors itself.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that the host and the two new emitters again take
        // slots 0, 1 and 2.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The spawn point and the host differ on both axes, so a member that starts from the wrong
        // one fails on x and on y.
        game_state.world.spawn_x = 40;
        game_state.world.spawn_y = 60;
        GameObject& host = host_at(200, 120);
        c.make(host);
        GameObject* e[2] = {&game_state.objects.pool_a[1], &game_state.objects.pool_a[2]};
        // The first emitter drops large bursts and the second small ones, in every member of the
        // table.
        const ObjectDescriptor* sprite[2] = {&large_burst_descriptor, &small_burst_descriptor};
        EXPECT_EQ(pool_a_used(), 3);
        for (int i = 0; i < 2; ++i) {
            const EmitterWork& w = emitter_work(*e[i]);
            EXPECT_EQ(e[i]->head.param, 972);
            EXPECT_EQ(pixels(e[i]->head.x), (c.at_spawn ? 40 : 200) + c.dx[i]);
            EXPECT_EQ(pixels(e[i]->head.y), c.at_spawn ? 60 : 120);
            // An emitter anchored to itself keeps bursting where it was made; one anchored to the
            // host takes the host's position at the time of each burst.
            EXPECT_EQ(w.anchor.get(), c.self ? e[i] : &host);
            EXPECT_EQ(w.sprite_desc.get(), sprite[i]);
            EXPECT_EQ(w.spread_x, c.spread_x);
            EXPECT_EQ(w.spread_y, c.spread_y);
            EXPECT_EQ(w.bursts, c.bursts);
            EXPECT_EQ(w.period, c.period);
            EXPECT_EQ(w.countdown, c.delays[i]);
            // The mask is applied to the random word to choose a pair, so 0 always gives the
            // table's first pair, the one compared below.
            EXPECT_EQ(w.offset_mask, 0);
            // Stops here if the table is empty, before its first pair is read.
            ASSERT_GE(w.offset_table->count, 1);
            EXPECT_EQ(w.offset_table->pairs[0].x, c.pair.x);
            EXPECT_EQ(w.offset_table->pairs[0].y, c.pair.y);
            EXPECT_EQ(e[i]->flags, c.flags);
        }
    }
}

TEST_F(Mira2Emitters, ThePairWithDelaysTenAndOneBurstsFromTheSecondNineFramesBeforeTheFirst) {
    GameObject& host = host_at(200, 120);
    blast_pair_small3(host);
    std::vector<std::string> drops;
    // The delays are the first countdowns and 18 the period: the first emitter expires on frames
    // 10, 28 and 46, the second on 1, 19 and 37. Stopping at 40 falls between the two ends, so one
    // emitter is gone and the other still runs.
    for (int frame = 1; frame <= 40; ++frame) {
        // The states are noted before each frame so that a sprite is recorded once, on the frame
        // it appears, and not again while it plays.
        uint8_t before[kPoolASlots];
        for (int i = 0; i < kPoolASlots; ++i) before[i] = game_state.objects.pool_a[i].head.state;
        objects_frame();
        // The emitters (slots 1 and 2) run before every sprite: a new sprite
        // is in a slot that was free before the frame.
        for (int i = 0; i < kPoolASlots; ++i) {
            const GameObject& o = game_state.objects.pool_a[i];
            if (before[i] != 0 || o.head.state == 0 || o.head.param != kBurstSpriteParam) continue;
            drops.push_back(std::to_string(frame) + (o.sprite == kSpriteLargeBurst   ? " large"
                                                     : o.sprite == kSpriteSmallBurst ? " small"
                                                                                     : " other"));
        }
    }
    // Three bursts each: two sprites, freed on the third expiry (frames 37
    // and 46 for the first; 1, 19 and 37 for the second).
    const std::vector<std::string> expected = {"1 small", "10 large", "19 small", "28 large"};
    EXPECT_EQ(drops, expected);
    EXPECT_EQ(game_state.objects.pool_a[2].head.state, 0) << "the second emitter ended on frame 37";
    EXPECT_EQ(game_state.objects.pool_a[1].head.state, kObjActive) << "the first ends on frame 46";
}

TEST_F(Mira2Emitters, SpritesFallAtTheRandomPointOfTheBoxAroundTheAnchor) {
    // The long fire: every frame for 127 frames at one of its eight pairs,
    // the 128th expiry frees it.
    const OffsetPair pairs[8] = {{-16, 32}, {0, 48}, {-32, 56}, {0, 64}, {-16, 80}, {-32, 96}, {-64, 96}, {-96, 112}};
    GameObject& host = host_at(180, 100);
    game_state.random = 0x1234;
    blast_fire_long(host);
    GameObject& e = game_state.objects.pool_a[1];
    // Read after the emitter is made and then advanced beside the game's own word, two draws a
    // burst. One draw more or fewer in the emitter would put every later position out of step.
    uint16_t r = game_state.random;
    int drops = 0;
    for (int frame = 1; frame <= 128; ++frame) {
        // Asking for a slot does not claim it, since its state stays 0; the emitter's own request
        // inside the run therefore gets this same slot.
        GameObject* s = obj_alloc();  // where the next sprite goes
        const bool alive = e.head.state != 0;
        ASSERT_TRUE(alive) << frame;
        blast_emitter_run(e);
        // The last expiry frees the emitter without a sprite, so there is nothing in the slot to
        // compare.
        if (frame == 128) break;
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->head.param, 973) << frame;
        ++drops;
        r = next_random(r);
        // The first draw picks the pair: 28 keeps bits 2 to 4 of the high byte, and dividing by 4
        // gives an index from 0 to 7. A high byte of 0x14 gives 5, the pair -32, 96.
        const OffsetPair p = pairs[(r >> 8 & 28) / 4];
        r = next_random(r);
        // The second draw serves both axes, its high byte for x and its low byte for y, each
        // giving -15 to 16 around the pair. The x offset is subtracted from the anchor and the y
        // offset added, so the pair -16, 32 centres the box 16 pixels to the right and 32 down.
        const int a = (r >> 8 & 31) - 15 + p.x;
        const int b = (r & 31) - 15 + p.y;
        // The puff takes its first step at once: 1.125 pixels right, 0.5 down.
        EXPECT_EQ(pixels(s->head.x), 180 - a + 1) << frame;
        EXPECT_EQ(pixels(s->head.y), 100 + b) << frame;
        EXPECT_EQ(s->layer, 2) << "the puff";
        // Pool A has 40 slots, so 127 kept sprites would fill it and later bursts would be
        // skipped.
        s->head.state = 0;  // the sprites are not kept
    }
    EXPECT_EQ(drops, 127);
    EXPECT_EQ(e.head.state, 0);
}

TEST_F(Mira2Emitters, AnAnchoredEmitterFollowsItsHostEvenAfterTheHostIsFreed) {
    GameObject& host = host_at(100, 100);
    blast_pair_narrow4(host);  // anchored to the host, first delay 1
    GameObject& first = game_state.objects.pool_a[1];
    // The emitter reads the position through its anchor pointer and does not look at the anchor's
    // state, so whatever the slot holds when the burst comes decides where it falls.
    host.head.state = 0;  // the host's family freed it...
    host.head.x = fixed(300);  // ...and the slot was used again
    game_state.random = 0;
    // The free slot is the anchor's own. The expected x still starts from 300, so the anchor's
    // position has to be read before the new sprite's position overwrites it.
    GameObject* s = &game_state.objects.pool_a[0];
    blast_emitter_run(first);
    ASSERT_EQ(s->head.param, 973) << "the burst took the free slot 0";
    // Two draws are made even though this member's mask is 0: the one for the pair is spent all
    // the same, and the second gives the place in the box.
    uint16_t r = next_random(next_random(0));
    EXPECT_EQ(pixels(s->head.x), 300 - ((r >> 8 & 31) - 15));
}

TEST_F(Mira2Emitters, WithAFullPoolABurstIsSkippedButTheCountStillGoesDown) {
    GameObject& host = host_at(200, 120);
    blast_pair_small3(host);
    GameObject& second = game_state.objects.pool_a[2];  // delay 1, period 18
    // Fills from slot 3 on, behind the host and the two emitters, so the first burst finds no
    // room.
    pool_a_fill(3);
    blast_emitter_run(second);
    // Down from 3 with no sprite made: a skipped burst is lost and not put off, and the countdown
    // starts again at the full period.
    EXPECT_EQ(emitter_work(second).bursts, 2);
    EXPECT_EQ(emitter_work(second).countdown, 18);
    EXPECT_EQ(pool_a_used(), 40);
    game_state.objects.pool_a[39].head.state = 0;
    // Opening one slot and running a full period brings the second expiry, which does find room.
    // The count is then 1, so the expiry after another 18 runs frees the emitter instead of
    // dropping a sprite.
    for (int i = 0; i < 18; ++i) blast_emitter_run(second);
    EXPECT_EQ(game_state.objects.pool_a[39].head.param, 973);
    for (int i = 0; i < 18; ++i) blast_emitter_run(second);
    EXPECT_EQ(second.head.state, 0) << "the third expiry ends it: one sprite in all";
}

TEST_F(Mira2Emitters, APairWithoutRoomForItsFirstMakesNeitherAndKeepsAFirstWithoutASecond) {
    GameObject& host = host_at(200, 120);
    // Every slot but the host's is filled, so even the first emitter of a pair cannot be made.
    pool_a_fill(1);
    EXPECT_EQ(blast_pair_tall5(host), nullptr);
    EXPECT_EQ(blast_pair_table(host, offset_table_default), 0);
    EXPECT_EQ(emitters().size(), 0u);

    // The single free slot goes to the first emitter and the second fails. The call returns null
    // although one emitter was made and stays, so null does not mean that the pool is unchanged.
    game_state.objects.pool_a[20].head.state = 0;
    EXPECT_EQ(blast_pair_tall5(host), nullptr);
    ASSERT_EQ(emitters().size(), 1u);
    EXPECT_EQ(emitter_work(game_state.objects.pool_a[20]).sprite_desc.get(), &large_burst_descriptor);

    // Slot 20 held the lone first emitter; freeing it along with slot 30 gives room for exactly
    // one pair.
    game_state.objects.pool_a[20].head.state = 0;
    game_state.objects.pool_a[30].head.state = 0;
    EXPECT_EQ(blast_pair_table(host, offset_table_default), 1);
    game_state.objects.pool_a[20].head.state = 0;
    game_state.objects.pool_a[30].head.state = 0;
    // The pointer returned is the second emitter's: the first took slot 20, the lower of the two
    // free ones.
    EXPECT_EQ(blast_pair_here_big6(host), &game_state.objects.pool_a[30]);
}

TEST_F(Mira2Emitters, TheDebrisKindsRainEndlesslyFromPoolC) {
    struct Case {
        const char* name;
        void (*start)(GameObject&);
        int period;
        int16_t param;
        int16_t vx, vy;
        OffsetPair pair;
    };
    // The offset's x is subtracted here as well: rain_1 with -40, 40 drops at 240, 160 from the
    // host at 200, 120.
    const Case cases[] = {
        {"rain_1", debris_rain_1, 4, 970, 0, 0, {-40, 40}}, {"rain_2", debris_rain_2, 4, 970, 0, 0, {-56, 0}},
        {"rain_3", debris_rain_3, 4, 970, 0, 0, {0, -16}},  {"fall_1", debris_fall_1, 6, 971, 128, 640, {16, -72}},
        {"fall_2", debris_fall_2, 6, 971, 128, 640, {32, 88}}, {"fall_3", debris_fall_3, 6, 971, 128, 640, {32, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& host = host_at(200, 120);
        c.start(host);
        GameObject& e = game_state.objects.pool_a[1];
        EXPECT_EQ(emitter_work(e).anchor.get(), &host);
        EXPECT_EQ(pool_a_used(), 2) << "one emitter";
        EXPECT_EQ(e.handler_active, vehicles_handler(c.param == 970 ? kVhDebrisRainRun : kVhDebrisFallRun));
        // A count of -1 never runs out, unlike the creator's default of 255.
        EXPECT_EQ(emitter_work(e).bursts, -1);
        int drops = 0;
        // Even at the longer period of 6 this makes 500 expiries, well past the 255 that the
        // default count would allow.
        for (int frame = 1; frame <= 3000; ++frame) {
            GameObject* s = pool_c_alloc();
            obj_run(e);
            // The first countdown is 1, so drops come on frames 1, 5, 9 and so on for a period of
            // 4, and on 1, 7, 13 for a period of 6.
            if ((frame - 1) % c.period == 0) {
                ASSERT_NE(s, nullptr);
                ASSERT_EQ(s->head.param, c.param) << frame;
                ++drops;
                // The box is 0 x 0; the fragment's first step moves it 0.5 and
                // 2.5 pixels at once.
                EXPECT_EQ(pixels(s->head.x), 200 - c.pair.x);
                EXPECT_EQ(pixels(s->head.y), 120 + c.pair.y + (c.vy != 0 ? 2 : 0));
                EXPECT_EQ(s->vx, c.vx);
                EXPECT_EQ(s->vy, c.vy);
                // Frees the fragment by hand, since the loop runs the emitter alone and nothing
                // else would empty pool C.
                s->head.state = 0;
            } else if (s) {
                // Between drops the slot that was offered must still be free.
                EXPECT_EQ(s->head.state, 0) << frame;
            }
        }
        EXPECT_EQ(e.head.state, kObjActive) << "still raining after 3000 frames";
        // Rounded up because the first drop comes on frame 1 and not after a full period: 750 for
        // a period of 4, 500 for 6.
        EXPECT_EQ(drops, (3000 + c.period - 1) / c.period);
    }
}

}  // namespace
