// The stage script, the pace and the wave spawner: the parser's commands and
// chunks, the request list it leaves, the stages' scripts found through the
// stage table and their section marks, the two allocators, the spawner's
// limit and pause, an empty chunk, the squadrons of every variant, and the
// pace table's loop.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

// Brings the globals the parser writes to a known start before a case. The request list is filled
// with 0xAA rather than 0, so a case can tell an entry the parser wrote from one it left alone.
void script_state_clear() {
    max_live_enemies = max_live_shots = shot_type = 0;
    formation_state = formation_param = formation_type = 0;
    stream_target = stream_count = stream_pending = 0;
    large_bomber_state = large_bomber_mark = giant_state = 0;
    squadron_state = squadron_param = 0;
    extra_life_shown = 0;
    retreat = 0;
    takeoff_running = 0;
    second_option_byte = 0;
    play_flags = 0;
    std::memset(request_list, 0xAA, sizeof request_list);
}

// Takes seven bytes, more than the longest case here writes, so a comparison also covers the
// untouched 0xAA bytes behind the list's end.
Bytes requests() { return Bytes(request_list, request_list + 7); }

// One parse: before, where given, changes the cleared state and runs ahead of the parser; check
// gets the script's first byte, so that it can compare script_pointer as an offset into the
// script.
struct ParseCase {
    const char* what;
    Bytes script;
    void (*before)();
    void (*check)(const uint8_t* script);
};

const ParseCase kParses[] = {
    {"enemy and shot limits, with 2 more shots at the lower game levels", {0x83, 0xC5, 254}, nullptr,
     [](const uint8_t*) {
         EXPECT_EQ(max_live_enemies, 3);
         // The low bits of 0xC5 give 5, and 2 are added because second_option_byte is 0 after the
         // clear. The next case sets that byte to 0x40 and gets the plain 5.
         EXPECT_EQ(max_live_shots, 7);
         EXPECT_EQ(shot_type, 0);
     }},
    {"no more shots at the higher levels; the shot type", {0xE5, 254}, [] { second_option_byte = 0x40; },
     [](const uint8_t*) {
         EXPECT_EQ(max_live_shots, 5);
         // 0xE5 differs from the 0xC5 above only in bit 5: the limit part stays 5 and the type
         // goes from 0 to 2. The take-off case parses the same byte and gets 1.
         EXPECT_EQ(shot_type, 2);
     }},
    {"while the take-off runs the shot type is one lower", {0xE5, 254}, [] { takeoff_running = 1; },
     [](const uint8_t*) { EXPECT_EQ(shot_type, 1); }},
    {"single requests fill the list, each followed by its end", {0x01, 0x10, 0x22, 0x05, 254}, nullptr,
     [](const uint8_t* s) {
         // A request is a pair of bytes. The 255 written after the first pair is overwritten by
         // the second pair's 0x22, so one end is left, at index 4.
         EXPECT_EQ(requests(), (Bytes{0x01, 0x10, 0x22, 0x05, 255, 0xAA, 0xAA}));
         EXPECT_EQ(request_count, 2);
         EXPECT_EQ(script_pointer, s + 5) << "after the chunk's end";
     }},
    {"a group command keeps its place in the list", {0x03, 0x45, 0x01, 0x10, 254}, nullptr,
     [](const uint8_t*) {
         // The group's pair uses up two bytes of the list: its first is set to 255, its second is
         // not written, and the single request lands at index 2. Only that single request is
         // counted.
         EXPECT_EQ(requests(), (Bytes{255, 0xAA, 0x01, 0x10, 255, 0xAA, 0xAA}));
         EXPECT_EQ(request_count, 1);
         EXPECT_EQ(formation_state, 0x01);
         EXPECT_EQ(formation_param, 0x45);
     }},
    {"an empty chunk leaves the list ended at once", {254}, nullptr,
     [](const uint8_t*) {
         EXPECT_EQ(request_list[0], 255);
         EXPECT_EQ(request_count, 0);
     }},
    {"the script's end stays where it is", {0x83, 255, 0x84}, nullptr,
     [](const uint8_t* s) {
         // The pointer rests on the 255 itself, not behind it, so a second parse meets the end
         // again. If it moved on, the 0x84 would make the limit 4 instead of 3.
         EXPECT_EQ(script_pointer, s + 1);
         stage_script_parse();
         EXPECT_EQ(script_pointer, s + 1);
         EXPECT_EQ(max_live_enemies, 3);
     }},
    {"retreat and a section mark", {252, 253, 0x82, 254}, nullptr,
     [](const uint8_t*) {
         // Neither 252 nor the mark 253 ends a chunk: the 0x82 behind them is still parsed in the
         // same call and sets the limit to 2.
         EXPECT_EQ(retreat, 1);
         EXPECT_EQ(max_live_enemies, 2);
     }},
    {"a formation stream", {0x04, 0x23, 254}, nullptr,
     [](const uint8_t*) {
         // 0x23 splits into type 2 (high four bits) and target 3 (low four bits). With no stream
         // flowing, the count and the pending number start at the target as well.
         EXPECT_EQ(formation_type, 2);
         EXPECT_EQ(stream_target, 3);
         EXPECT_EQ(stream_count, 3);
         EXPECT_EQ(stream_pending, 3);
     }},
    {"a stream already flowing only changes its target", {0x04, 0x05, 254}, [] { stream_count = stream_pending = 2; },
     [](const uint8_t*) {
         EXPECT_EQ(stream_target, 5);
         EXPECT_EQ(stream_count, 2);
         EXPECT_EQ(stream_pending, 2);
     }},
    {"a stream stopped", {0x04, 0x43, 254}, [] { stream_target = 4; }, [](const uint8_t*) { EXPECT_EQ(stream_target, 0); }},
    {"a large bomber", {0x48, 0x00, 254}, nullptr,
     [](const uint8_t*) {
         // The state and the mark get the same value. The mark is what the next case sets
         // beforehand to keep a second bomber from starting.
         EXPECT_EQ(large_bomber_state, 0x82);
         EXPECT_EQ(large_bomber_mark, 0x82);
     }},
    {"no second large bomber while one is marked", {0x68, 0x00, 254}, [] { large_bomber_mark = 0x81; },
     [](const uint8_t*) { EXPECT_EQ(large_bomber_state, 0); }},
    {"a giant bomber", {0x29, 0x01, 254}, nullptr, [](const uint8_t*) { EXPECT_EQ(giant_state, 0x89); }},
    {"a squadron", {0x10, 0x62, 254}, nullptr,
     [](const uint8_t*) {
         // The low four bits of 0x62 are the variant, stored with bit 7 set: 0x82. The whole byte
         // is kept as the parameter, whose high bits give the size (0x60 is ten, as in the builder
         // test below).
         EXPECT_EQ(squadron_state, 0x82);
         EXPECT_EQ(squadron_param, 0x62);
     }},
    {"the extra-life squadron once its item showed", {0x10, 0x04, 254}, [] { extra_life_shown = 4; },
     [](const uint8_t*) { EXPECT_EQ(squadron_state, 0); }},
    {"no second squadron while one is pending", {0x10, 0x03, 254}, [] { squadron_state = 0x81; },
     [](const uint8_t*) { EXPECT_EQ(squadron_state, 0x81); }},
};

// Each case starts from the cleared state, then its own changes, then the parse; before must
// follow the clear or its values would be lost.
TEST(StageScript, ParsesCommandsAndChunks) {
    for (const ParseCase& c : kParses) {
        SCOPED_TRACE(c.what);
        script_state_clear();
        if (c.before != nullptr) c.before();
        script_pointer = c.script.data();
        // Set to 1 first, so that the 0 expected after the parse shows that the parser cleared it.
        pace_tick = 1;
        stage_script_parse();
        EXPECT_EQ(pace_tick, 0);
        c.check(c.script.data());
    }
}

TEST(StageScript, EveryStageHasAScriptThroughTheTableWithItsSectionsInOrder) {
    const uint8_t* end = data::kStageTable + data::kStageImageSize;
    for (int stage = 0; stage < 32; ++stage) {
        SCOPED_TRACE(stage);
        const uint8_t* start = stage_script_locate(stage, 0);
        ASSERT_GE(start, data::kStageTable);
        ASSERT_LT(start, end);
        const uint8_t* previous = start;
        for (int section = 1; section <= 9; ++section) {
            const uint8_t* p = stage_script_locate(stage, section);
            // This must stop the test on failure: p being past an earlier pointer into the image
            // is what makes reading p[-1] valid below.
            ASSERT_GT(p, previous) << "section " << section;
            EXPECT_EQ(p[-1], 253) << "just past a section mark";
            previous = p;
        }
        // The script runs to its end byte within the image.
        const uint8_t* q = start;
        while (q < end && *q != 255) q += (*q < 0x80) ? 2 : 1;
        // The walk steps two bytes over a command below 0x80 and one over the others, so a
        // parameter byte that happens to be 255 is not taken for the end. Reaching the image's end
        // without a 255 fails here.
        EXPECT_LT(q, end);
    }
}

TEST(Allocators, TakeTheFirstFreeEntryOfARangeAndFallBackToTheGeneralOne) {
    // A result of 0 means an entry was found and 1 that none was; entry is compared only for 0,
    // hence the -1 in the full case.
    struct Case {
        const char* what;
        std::vector<int> taken;
        int range;
        int result;
        int entry;
    };
    // Range 1 is tried at 24 and 25, range 2 at 16 and 17, and both go on from entry 4. In the
    // last case 24 and 25 are free, yet a request for range 2 fails: it does not borrow from range
    // 1.
    const Case cases[] = {
        {"range 1", {}, 1, 0, 24},
        {"range 1 with 24 taken", {24}, 1, 0, 25},
        {"range 1 full goes on in range 3", {24, 25}, 1, 0, 4},
        {"range 2", {}, 2, 0, 16},
        {"range 2 full", {16, 17}, 2, 0, 4},
        {"range 3 skips what is taken", {4, 5, 7}, 3, 0, 6},
        {"everything full", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 2, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
        for (int e : c.taken) sprite_slot_used[e] = 0x80;
        uint8_t entry = 0xEE;
        EXPECT_EQ(sprite_slot_alloc(c.range, &entry), c.result);
        if (c.result == 0) {
            EXPECT_EQ(entry, c.entry);
            EXPECT_EQ(sprite_slot_used[c.entry], 0x80);
        }
    }
    std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
    sprite_slot_used[15] = 0x80;
    uint8_t high = 0;
    EXPECT_EQ(sprite_slot_alloc_high(&high), 0);
    EXPECT_EQ(high, 14) << "from 15 down";

    // A reserved record counts as taken just like an active one, so the first free row is 2. The
    // allocator reserves it itself, which keeps a second call from handing out the same row before
    // the object becomes active.
    for (EnemyObject& o : enemy_objects) o = EnemyObject{};
    enemy_objects[0].status = kObjActive;
    enemy_objects[1].status = kObjReserved;
    int row = -1;
    EXPECT_EQ(object_slot_alloc(&row), 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(enemy_objects[2].status, kObjReserved);
    for (EnemyObject& o : enemy_objects) o.status = kObjActive;
    EXPECT_EQ(object_slot_alloc(&row), 1);
    for (EnemyObject& o : enemy_objects) o = EnemyObject{};
}

// A squadron of five or ten of every variant, built a record or a sprite a
// call: its members launched together, each at a place of its own, a
// squadron of ten from its table of ten (in a line down from the top or the
// bottom, in two rows from the side).
TEST(SquadronBuilder, LaunchesEveryMemberOfEveryVariantAtAPlaceOfItsOwn) {
    for (const uint8_t param : {uint8_t{0x20}, uint8_t{0x60}}) {
        const int size = param == 0x60 ? 10 : 5;
        for (int variant = 0; variant < 16; ++variant) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", variant " << variant);
            // Records and sprite entries of the variant before would still be held, and would both
            // use up the room and be counted as members, so everything is emptied for each
            // variant.
            for (EnemyObject& o : enemy_objects) o = EnemyObject{};
            std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
            builders_clear();
            squadron_param = param;
            squadron_state = static_cast<uint8_t>(0x80 | variant);
            // Each member needs a record and a sprite, one a call, which makes 10 calls for five
            // members and 20 for ten; the bound allows one more. It also ends the loop if the
            // squadron never launches, and the assertion below then reports it.
            for (int call = 0; call < 2 * size + 1 && squadron_state != 0; ++call) squadron_build();
            ASSERT_EQ(squadron_state, 0) << "launched";
            std::set<std::pair<int, int>> places;
            std::set<int> xs, ys;
            int members = 0;
            for (const EnemyObject& o : enemy_objects) {
                // Only launched members have exactly this status, so a record that was reserved
                // but not launched leaves the count short of the size.
                if (o.status != 0x11) continue;
                ++members;
                EXPECT_EQ(o.group & 0xF0, param);
                places.insert({o.sprite.x, o.sprite.y});
                xs.insert(o.sprite.x);
                ys.insert(o.sprite.y);
            }
            EXPECT_EQ(members, size);
            EXPECT_EQ(places.size(), static_cast<size_t>(size)) << "a place each";
            // One x shared by all ten is the line from the top or the bottom; exactly two
            // different y values are the two rows from the side.
            if (size == 10) {
                EXPECT_TRUE(xs.size() == 1 || ys.size() == 2) << "a line or two rows";
            }
        }
    }
    for (EnemyObject& o : enemy_objects) o = EnemyObject{};
    std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
    builders_clear();
    squadron_state = squadron_param = 0;
}

// The spawner with a chunk's requests, its limits and nothing else going on.
void spawner_ready(const Bytes& chunk, uint8_t limit) {
    // Static because script_pointer goes on pointing into it after this function returns, while
    // the spawner's task runs.
    static Bytes script;
    script = chunk;
    script_state_clear();
    for (EnemyObject& o : enemy_objects) o = EnemyObject{};
    std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
    builders_clear();
    live_enemy_count = 0;
    stage_index = 0;
    script_pointer = script.data();
    stage_script_parse();
    // Set after the parse, since script_state_clear zeroes the limit and a chunk may carry a limit
    // command of its own.
    max_live_enemies = limit;
    wave_pause = 0;
    pace_stop = 0;
    // No pace task runs in these tests, so the timing it would supply is fixed here by hand.
    spawn_interval = 4;
    spawn_countdown = 1;
    wave_pause_length = 64;
}

TEST(WaveSpawner, StartsSinglesUpToTheLimitThenPauses) {
    // The chunk holds two requests and the limit is 3, so the spawner has to go through the list
    // again to reach the limit.
    spawner_ready({0x01, 0x10, 0x01, 0x11, 254}, 3);
    vantrel_test::run_tasks(60, [] { task_create(3, wave_spawner_task); });
    EXPECT_EQ(live_enemy_count, 3) << "no more than the limit";
    int started = 0;
    for (const EnemyObject& o : enemy_objects)
        if ((o.status & kObjActive) != 0) ++started;
    EXPECT_EQ(started, 3);
    EXPECT_EQ(wave_pause, 1) << "the wave's last start pauses the spawner";
    // The pause counts down from 64, so a value above 34 means that fewer than 30 steps of it have
    // passed when the run ends.
    EXPECT_GT(wave_pause_count, 64 - 30);
    EXPECT_LE(wave_pause_count, 64);
}

TEST(WaveSpawner, AnEmptyChunkStartsNoSingleEnemy) {
    // A limit of 5 and 200 frames leave both room and time for a start, so the empty list alone
    // holds the spawner back.
    spawner_ready({254}, 5);
    vantrel_test::run_tasks(200, [] { task_create(3, wave_spawner_task); });
    EXPECT_EQ(live_enemy_count, 0);
    for (const EnemyObject& o : enemy_objects) EXPECT_EQ(o.status, 0);
}

TEST(PaceTask, WalksTheTableASecondAnEntryAndLoopsOverItsSecondHalf) {
    pace_index = 0;
    script_pointer = nullptr;
    // At 60 frames an entry, 7680 frames make 128 steps: 127 of them lead from 0 to 127 and the
    // last one to 64. The other 61 frames give one more step, to 65.
    const console::RunResult r = vantrel_test::run_tasks(128 * 60 + 61, [] { task_create(9, pace_task); });
    // A run that ended early would make the index below meaningless, so its end is checked first.
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_EQ(pace_index, 65) << "127 is followed by 64";
    EXPECT_GE(spawn_interval, 4) << "base 4";
    EXPECT_LE(spawn_interval, 4 + 7) << "plus a random part under mask 7";
    EXPECT_EQ(wave_pause_length, 64);
}

}  // namespace
