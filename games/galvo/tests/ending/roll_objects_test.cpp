// The roll call's objects and holds: the caption's turn and zoom and its
// rise, the thrown object's end, the closing pose's pick and character 10's
// pair, and a vignette's hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/tests/ending/ending_fixture.h"

namespace galvo {
namespace {

using RollObjectsTest = EndingFlowTest;

EffectObject* spawned(uint8_t type, uint8_t sub_type, int16_t x, int16_t y) {
    EffectObject* o = ending_spawn(type, sub_type, x, y);
    EXPECT_NE(o, nullptr);
    return o;
}

int count_of(uint8_t type) {
    int n = 0;
    for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
    return n;
}

TEST_F(RollObjectsTest, ACaptionTurnsOrZoomsInThenRisesAndReportsItsText) {
    obj_pools_reset();
    roll_call.position = 1;  // caption sub-type 1: the turn
    EffectObject* turning = spawned(82, 0, 100, -300);
    effects_run();  // its start
    for (int i = 0; i < 10; ++i) effects_run();  // the countdown
    std::vector<uint16_t> angles;
    for (int i = 0; i < 18; ++i) {
        effects_run();
        angles.push_back(turning->angle);
    }
    std::vector<uint16_t> expected;
    for (uint16_t a = 16; a <= 240; a += 16) expected.push_back(a);
    while (expected.size() < angles.size()) expected.push_back(0);
    EXPECT_EQ(angles, expected);

    obj_pools_reset();
    roll_call.position = 0;  // sub-type 0: the zoom
    EffectObject* zooming = spawned(82, 0, 100, -300);
    for (int i = 0; i < 11; ++i) effects_run();
    effects_run();
    EXPECT_EQ(zooming->zoom, -16);
    for (int i = 0; i < 16; ++i) effects_run();
    EXPECT_EQ(zooming->zoom, 0) << "16 frames to 0";
    effects_run();
    EXPECT_EQ(zooming->zoom, 0) << "and it stays";
}

TEST_F(RollObjectsTest, TheRiseFrom152ReachesItsNextStateInOneStepAndTheCaptionThenReports) {
    obj_pools_reset();
    roll_call.position = 0;
    roll_call.done = 0;
    EffectObject* c = spawned(82, 0, 100, 152);
    for (int i = 0; i < 11; ++i) effects_run();
    effects_run();  // the first step: the start values
    ASSERT_EQ(c->state, 1);
    effects_run();  // the rise: 152 to 158
    EXPECT_EQ(c->y_px(), 158);
    EXPECT_EQ(c->state, 2);
    EXPECT_EQ(c->zoom, 0);
    EXPECT_EQ(c->sub_state, 0);
    int reported = -1;
    for (int f = 0; f < 40 && reported < 0; ++f) {
        effects_run();
        if (roll_call.done == 1) reported = f;
    }
    EXPECT_GE(reported, 29);
    EXPECT_LE(reported, 31) << "30 frames after its text";
}

TEST_F(RollObjectsTest, AThrownObjectLeavingTheScreenGoesQuietlyAndOneStruckBursts) {
    obj_pools_reset();
    EffectObject* p = spawned(81, 0, 100, 40);
    effects_run();
    p->visible = 0;
    effects_run();
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(count_of(32), 0) << "no burst";

    obj_pools_reset();
    p = spawned(81, 2, 100, 40);
    effects_run();
    p->vitality = -1;  // the counter: struck
    effects_run();
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(count_of(32), 1) << "exactly one burst";
}

TEST_F(RollObjectsTest, TheClosingPoseIsTheSecondForAnEvenDrawAndCharacter10sPairComesOnceWithTheFirst) {
    for (int parity = 0; parity < 2; ++parity) {
        // A random state whose next byte's low five bits have this parity.
        uint16_t seed = 1;
        for (;; ++seed) {
            random_state = seed;
            if (((random_byte() & 31) & 1) == parity) break;
        }
        obj_pools_reset();
        EffectObject* a = spawned(80, 10, 0, 0);
        effects_run();  // the start
        a->state = 2, a->sub_state = 0, a->step = 0;
        effects_run();  // the idle again, 45 frames
        for (int i = 0; i < 44; ++i) effects_run();
        random_state = seed;
        effects_run();  // the pick
        ASSERT_EQ(a->sub_state, 1);
        const bool second = a->image >= 11;
        EXPECT_EQ(second, parity == 0) << "parity " << parity;
        for (int i = 0; i < 200; ++i) effects_run();
        EXPECT_EQ(count_of(194), parity == 1 ? 2 : 0) << "parity " << parity;
        // The pair's pieces face as the actor and have no fighter for owner
        // (a piece reads its owner's side as a fighter's).
        for (const EffectObject& q : effect_pool)
            if (q.in_use && q.type == 194) {
                EXPECT_EQ(q.owner.get(), nullptr);
                EXPECT_EQ(q.facing, a->facing);
            }
        EXPECT_EQ(roll_call.done, -1) << "the pose's end";
    }
}

TEST_F(RollObjectsTest, AVignettesHoldLasts200StepsAfterTheFirstSignalAndWaitsForThePosesEnd) {
    obj_pools_reset();
    game_flow.detail = 1;
    game_flow.screen_prepared = 0;
    game_flow.timers[3] = 200;
    roll_call.done = 0;
    for (int i = 0; i < 50; ++i) roll_scene_hold();
    EXPECT_EQ(game_flow.screen_prepared, 0) << "no signal yet";
    roll_call.done = 1;
    int steps = 0;
    while (game_flow.screen_prepared < 2 && steps < 1000) roll_scene_hold(), ++steps;
    EXPECT_EQ(steps, 200);
    for (int i = 0; i < 100; ++i) roll_scene_hold();
    EXPECT_EQ(game_flow.detail, 1) << "the pose has not ended";
    roll_call.done = -1;
    roll_scene_hold();
    EXPECT_EQ(game_flow.detail, 2);
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

// Runs character c's actor from its start, one record a frame, until its
// script ends (state 2) or `frames` pass.
struct ActorFrame {
    int32_t x, y;
    int16_t vx, vy;
    uint8_t facing;
};
std::vector<ActorFrame> act(uint8_t c, EffectObject*& actor, int frames = 2000) {
    obj_pools_reset();
    actor = ending_spawn(80, c, 0, 0);
    std::vector<ActorFrame> out;
    for (int i = 0; i < frames && actor->state != 2; ++i) {
        effects_run();
        out.push_back({actor->x, actor->y, actor->vx, actor->vy, actor->facing});
    }
    return out;
}

// The first frame of a run that `is` holds for (the run's size for none).
template <class Is>
size_t first_where(const std::vector<ActorFrame>& run, Is is) {
    size_t i = 0;
    while (i < run.size() && !is(run[i])) ++i;
    return i;
}

TEST_F(RollObjectsTest, TheActorDrawsFromSide0sBodyBankWithTheTablesSide0sFighterTableReceives) {
    FighterTable& table = fighter_table(0);
    const FighterTable saved = table;
    for (uint8_t c = 0; c < 12; ++c) {
        roll_call.character = c;
        roll_call.position = 0;
        roll_scene_colours();
        const uint32_t boxes = table.words[15];
        EXPECT_EQ(boxes, console::Ref32<const uint32_t>(roll_body_boxes(c)).raw()) << int(c);
        EXPECT_EQ(table.words[11], console::Ref32<const uint32_t>(roll_anim_sets(c)).raw()) << int(c);
        obj_pools_reset();
        EffectObject* a = ending_spawn(80, c, 0, 0);
        effects_run();
        EXPECT_EQ(a->bank, 133) << int(c);
        EXPECT_EQ(a->x_px(), (c == 0 || c == 3) ? 64 : c == 4 ? 72 : 96) << int(c);
        for (int i = 0; i < 70; ++i) effects_run();  // animation steps of the first acts
        EXPECT_EQ(a->box_tables[4], console::Ref32<const uint32_t>::from_raw(boxes).get()[4]) << int(c);
    }
    EXPECT_NE(roll_body_boxes(0)[4], roll_body_boxes(1)[4]) << "each character its own boxes";
    table = saved;
}

TEST_F(RollObjectsTest, Characters1_8And11StartWithTheirOwnCompanionObjects) {
    struct Case {
        uint8_t c;
        uint8_t type;  // the spawned object's type, 0 a part
    };
    for (const Case k : {Case{1, 193}, Case{8, 0}, Case{11, 195}, Case{0, 0}}) {
        obj_pools_reset();
        EffectObject* a = ending_spawn(80, k.c, 0, 0);
        effects_run();
        const FighterRecord* self = reinterpret_cast<FighterRecord*>(a);
        int found = 0;
        for (const EffectObject& o : effect_pool) {
            if (!o.in_use || o.type < 193 || o.owner.get() != self) continue;
            ++found;
            EXPECT_EQ(o.type, k.type) << int(k.c);
            if (k.c == 1) { EXPECT_EQ(o.param, 1); }
            if (k.c == 11) {
                EXPECT_EQ(o.sub_type, 1);
                EXPECT_EQ(o.bank, 133);
                EXPECT_EQ(o.own_palette, 0);
                EXPECT_EQ(o.facing, a->facing);
            }
        }
        EXPECT_EQ(found, k.type != 0 ? 1 : 0) << int(k.c);
        const ObjectHead* part = a->parts[0].get();
        if (k.c == 8) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->in_use, 1);
            EXPECT_EQ(part->palette, 19);
            EXPECT_EQ(part->owner.get(), self);
        } else {
            EXPECT_EQ(part, nullptr) << int(k.c);
        }
        EXPECT_EQ(a->layer, k.c == 11 ? 6 : 7);
    }
}

TEST_F(RollObjectsTest, Character5sJumpsStopAtTheScreensEdges32PixelsIn) {
    const ScrollRecord saved = camera;
    camera.x = 0;
    EffectObject* a = nullptr;
    const std::vector<ActorFrame> run = act(5, a);
    camera = saved;
    ASSERT_EQ(a->state, 2) << "the script ends";
    int32_t lo = INT32_MAX, hi = INT32_MIN;
    for (const ActorFrame& f : run) lo = std::min(lo, f.x >> 16), hi = std::max(hi, f.x >> 16);
    EXPECT_EQ(lo, 32) << "the left edge, with a margin of 32";
    EXPECT_EQ(hi, 384 - 32) << "the right edge";
    EXPECT_EQ(a->y_px(), 40) << "landed";
    EXPECT_EQ(a->facing, 1);
}

TEST_F(RollObjectsTest, Character7RisesStraightUpThenFollowsTheMotionTableToTheGround) {
    EffectObject* a = nullptr;
    const std::vector<ActorFrame> run = act(7, a);
    ASSERT_EQ(a->state, 2);
    // The rise: vx 0, vy 1536 less 48 a frame, so 93 pixels up at its top
    // (the sum of 1536 - 48k for k = 1..32, in 8.8), and no sideways move.
    const size_t first = first_where(run, [](const ActorFrame& f) { return f.vy == 1536 - 48; });
    ASSERT_LT(first, run.size());
    int32_t top = 0;
    size_t i = first;
    for (; i < run.size() && run[i].vy >= 0; ++i) {
        EXPECT_EQ(run[i].x, run[first].x) << "frame " << i;
        top = std::max(top, run[i].y);
    }
    EXPECT_EQ(top - (40 << 16), 23808 << 8);
    // Then the table: the same step every frame down to the ground.
    ASSERT_LT(i + 2, run.size());
    const int32_t dx = run[i + 1].x - run[i].x, dy = run[i + 1].y - run[i].y;
    EXPECT_LT(dy, 0);
    EXPECT_EQ(run[i + 2].x - run[i + 1].x, dx);
    EXPECT_EQ(a->y_px(), 40);
}

TEST_F(RollObjectsTest, Character4sForwardMoveStopsWhenItsVelocityTurnsBack) {
    EffectObject* a = nullptr;
    const std::vector<ActorFrame> run = act(4, a);
    ASSERT_EQ(a->state, 2);
    // The jump (2816, 2304, 128, 96): vx 2816 less 128 a frame turns negative
    // on the 23rd frame, 115 pixels on (the sum of 2816 - 128k, k = 1..23).
    const size_t start = first_where(run, [](const ActorFrame& f) { return f.vx == 2816 - 128; });
    ASSERT_LT(start, run.size());
    const int32_t from = run[start].x - ((2816 - 128) << 8);
    const size_t stop = start + 22;  // the 23rd frame of the jump
    ASSERT_LT(stop, run.size());
    EXPECT_EQ(run[stop].vx, 0);
    EXPECT_EQ(run[stop].x - from, 29440 << 8);
    for (size_t i = stop; i < run.size() && run[i].vx > -900; ++i)
        EXPECT_EQ(run[i].x, run[stop].x) << "it stays there until the jump back, frame " << i;
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

TEST_F(RollObjectsTest, Character8RisesGlides16FramesAtItsTopAndComesDownToTheGround) {
    EffectObject* a = nullptr;
    const std::vector<ActorFrame> run = act(8, a);
    ASSERT_EQ(a->state, 2);
    // The rise: vy 1024 less 192 a frame turns negative on the 6th frame,
    // 2240 - 128 up (8.8); there vy and ay become 0 and it glides on at
    // vx 2304 for 16 frames at that height.
    const int32_t top = (40 << 16) + (2112 << 8);
    size_t glide = 0;
    while (glide < run.size() && !(run[glide].vy == 0 && run[glide].y == top)) ++glide;
    // At the top: the frame the rise ends, the 16 gliding frames, and the
    // frame whose move runs before the gravity comes back.
    size_t at_top = 0;
    while (glide + at_top < run.size() && run[glide + at_top].y == top) ++at_top;
    EXPECT_EQ(at_top, 18u);
    for (size_t i = glide + 1; i < glide + at_top; ++i) EXPECT_EQ(run[i].x - run[i - 1].x, 2304 << 8) << "frame " << i;
    EXPECT_EQ(a->y_px(), 40);
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

TEST_F(RollObjectsTest, AThrownObjectTakesItsBoxWordsAndMovesByItsMotionTableTowardItsFacing) {
    struct Case {
        uint8_t sub_type, facing;
        int step;  // pixels a frame
    };
    for (const Case k : {Case{0, 1, 4}, Case{0, 0, -4}, Case{2, 1, 5}, Case{2, 0, -5}}) {
        obj_pools_reset();
        EffectObject* companion = obj_alloc16();
        ASSERT_NE(companion, nullptr);
        companion->in_use = 1;
        EffectObject* p = ending_spawn(81, k.sub_type, 100, 40);
        p->facing = k.facing;
        p->owner = reinterpret_cast<FighterRecord*>(companion);
        effects_run();
        EXPECT_EQ(companion->owner.get(), reinterpret_cast<FighterRecord*>(p)) << "the companion owns it back";
        EXPECT_EQ(p->index, k.facing ^ 1);
        EXPECT_NE(p->box_tables[4], 0u) << "its box words";
        const int16_t x = p->x_px();
        effects_run();
        EXPECT_EQ(p->x_px() - x, k.step) << int(k.sub_type) << " facing " << int(k.facing);
        // Its table animation: its frames (two for sub-type 0, three for the
        // others) come in turn and loop, each naming attack box 1.
        std::set<uint16_t> images;
        for (int i = 0; i < 24 && p->in_use; ++i) {
            images.insert(p->image);
            EXPECT_EQ(p->anim.get()[kAttackBoxByte], 1) << int(k.sub_type);
            effects_run();
        }
        EXPECT_EQ(images.size(), k.sub_type == 0 ? 2u : 3u) << int(k.sub_type);
    }
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

// A vignette's objects run as the roll call's hold runs them: the companion
// (the 16-slot pool's breakable) breaks under the act's strike, or under the
// thrown object of characters 0 and 9; the even kind lets the caption's three
// pieces rise out of it, which report the caption (signal 1) before the
// closing pose ends (-1); the odd kind falls apart in twenty pieces and the
// pose's end is the only signal.
TEST_F(RollObjectsTest, TheCompanionBreaksUnderTheActAndTheEvenKindGivesTheCaption) {
    struct Case {
        uint8_t character;
        bool thrower;
    };
    FighterTable& table = fighter_table(0);
    const FighterTable saved = table;
    for (const Case k : {Case{2, false}, Case{3, false}, Case{0, true}, Case{9, true}, Case{6, false}}) {
        obj_pools_reset();
        roll_call.position = uint8_t(k.character == 9 ? 10 : k.character);  // character 9's place is 10
        roll_call.character = k.character;
        roll_call.done = 0;
        roll_scene_spawn();
        const bool even = k.character % 2 == 0;
        EffectObject* companion = nullptr;
        for (EffectObject& o : screen_pool)
            if (o.in_use && o.type == 10) companion = &o;
        ASSERT_NE(companion, nullptr) << int(k.character);
        int broke_at = -1, captions = 0, most_debris = 0, bursts = 0, caption_at = -1, pose_end_at = -1;
        std::vector<int> caption_subtypes;
        for (int frame = 0; frame < 1500 && pose_end_at < 0; ++frame) {
            roll_scene_objects();
            if (broke_at < 0 && companion->in_use && companion->sub_state != 0) broke_at = frame;
            int now = 0, debris = 0;
            for (const EffectObject& o : effect_pool) {
                if (!o.in_use) continue;
                now += o.type == 82;
                debris += o.type == 192;
                if (o.type == 32 && o.sub_type == 4) ++bursts;
            }
            captions = std::max(captions, now);
            most_debris = std::max(most_debris, debris);
            if (caption_at < 0 && roll_call.done == 1) {
                caption_at = frame;
                for (const EffectObject& o : effect_pool)
                    if (o.in_use && o.type == 82) caption_subtypes.push_back(o.sub_type);
            }
            if (roll_call.done == -1) pose_end_at = frame;
        }
        EXPECT_GE(broke_at, 0) << int(k.character) << ": the companion breaks";
        EXPECT_GE(pose_end_at, 0) << int(k.character) << ": the closing pose ends";
        if (even) {
            EXPECT_EQ(captions, 3) << int(k.character);
            // Each piece takes the place's caption sub-type (character 2's place: 2).
            EXPECT_EQ(caption_subtypes.size(), 3u) << int(k.character);
            for (int s : caption_subtypes) EXPECT_EQ(s, k.character == 2 ? 2 : k.character == 6 ? 1 : 0) << int(k.character);
            EXPECT_GE(caption_at, 0) << int(k.character) << ": the caption reports";
            EXPECT_LT(caption_at, pose_end_at) << int(k.character);
            EXPECT_EQ(most_debris, 2) << int(k.character) << ": the two large pieces";
        } else {
            EXPECT_EQ(captions, 0) << int(k.character);
            EXPECT_EQ(caption_at, -1) << int(k.character);
            EXPECT_EQ(most_debris, 20) << int(k.character);
        }
        EXPECT_EQ(bursts > 0, k.thrower) << int(k.character) << ": the thrown object bursts on the companion";
    }
    table = saved;
}

}  // namespace
}  // namespace galvo
