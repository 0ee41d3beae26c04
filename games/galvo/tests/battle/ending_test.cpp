// The ending scene and the staff roll: the scene's 900 frames from its set-up
// to the fade and the flow's next sub-step, its objects (the two pictures,
// the pose with its two companions), the pose's last frame signalled once,
// the companions' places; the roll: an empty script ends after 24 frames,
// lines rise one row every 3 frames and are freed above row 8, the commands'
// glyphs and attributes, a script without its end mark ends at its end, and
// a full text layer drops glyphs instead of writing past entry 399.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

// Fixture for the ending scene and the staff roll, on top of the flow fixture that lets a test run
// code as a task. It saves the globals the ending writes, starts from empty roll text with no
// script, and offers helpers to load a script and look at the glyphs it wrote.
class EndingTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The saving comes before the reset below, which already changes some of these values.
        kept_.keep(ending_state), kept_.keep(staff_roll), kept_.keep(text_roll_done), kept_.keep(ending_character);
        kept_.keep(flow_signal), kept_.keep(palette_fade_running), kept_.keep(hot_state());
        ending_text_reset();
        staff_roll.script = nullptr;
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // The roll set up on `script`.
    void roll_on(const std::string& script) {
        // The roll is given a raw pointer, so the text is copied into a member that lives as long
        // as the test; callers pass temporaries.
        script_ = script;
        // The first step is spent on the roll's own set-up and the script follows it. The frame
        // counts in the tests begin after this step.
        staff_roll_step();
        staff_roll_script_set(reinterpret_cast<const uint8_t*>(script_.data()), script_.size());
    }
    // Counts from entry 0 and not from the roll's first entry, so a glyph put too low would upset
    // the count as well.
    static int roll_entries() {
        int n = 0;
        for (int i = 0; i < kTextEntries; ++i) n += staff_roll.used[i];
        return n;
    }
    // Finds the lowest used entry in a column, or null. It cannot tell two lines apart, so a test
    // should ask for a column that only one glyph occupies.
    static const TextEntry* roll_entry_at(int16_t x) {
        for (int i = kRollFirstEntry; i < kTextEntries; ++i)
            if (staff_roll.used[i] && text_entries[i].x == x) return &text_entries[i];
        return nullptr;
    }
    Kept kept_;
    std::string script_;
};

// A command padded to the 30 bytes of its command.
std::string padded(const std::string& command) { return command + std::string(kRollCommandBytes - command.size(), ' '); }

TEST_F(EndingTest, TheSceneLastsNineHundredFramesThenFadesAndEnds) {
    run_flow([&] {
        ending_character = 7;
        // The task's lambda captures nothing and can only hand its results out through statics.
        // They outlive a run, hence the clearing on the next line.
        static int set_up_objects, ending_frames, fade_frames, sub_step;
        set_up_objects = ending_frames = fade_frames = 0;
        run_as_task(
            [] {
                game_flow = GameFlowState{};
                // This first step is the set-up and is not one of the 900. The effects are not run
                // here, so the pose has not yet spawned its companions and only three objects are
                // in use.
                ending_scene_step();
                for (const EffectObject& o : effect_pool) set_up_objects += o.in_use != 0;
                while (game_flow.detail == 1) {
                    ending_scene_step();
                    ++ending_frames;
                    task_sleep(1);
                }
                // The test plays the fade itself: while the flag is up the scene may not go on,
                // and the first step after it drops ends the scene.
                palette_fade_running = 1;
                for (int i = 0; i < 3; ++i) {
                    ending_scene_step();
                    ++fade_frames;
                }
                palette_fade_running = 0;
                ending_scene_step();
                sub_step = game_flow.sub_step;
                task_end();
            },
            1200);
        EXPECT_EQ(set_up_objects, 3) << "two pictures and the pose";
        EXPECT_EQ(ending_frames, 900);
        EXPECT_EQ(fade_frames, 3) << "the step waits for the fade";
        EXPECT_EQ(sub_step, 1);
        EXPECT_EQ(game_flow.detail, 0);
    });
}

TEST_F(EndingTest, ThePoseSpawnsItsCompanionsAndSignalsItsLastFrameOnce) {
    run_flow([&] {
        static int companions;
        static int8_t signal_after_setup;
        companions = 0;
        ending_character = 9;
        ending_state = EndingState{};
        run_as_task(
            [] {
                obj_pools_reset();
                EffectObject* pose = obj_alloc();
                pose->in_use = 1, pose->type = kTypeEndingPose, pose->sub_type = 9, pose->state = 0;
                flow_signal = 0;
                EffectTypes table{};
                // Every other type gets a routine that does nothing, so only the pose and its
                // companions act in the two passes.
                for (auto& r : table.routines) r = effect_none;
                table.routines[kTypeEndingPose] = ending_effect87;
                table.routines[kTypeEndingCompanion] = ending_effect88;
                // Two passes are enough for the companions to exist and stand in their places,
                // while the pose's wait has hardly begun.
                effects_run_table(table);
                effects_run_table(table);
                signal_after_setup = flow_signal;
                for (const EffectObject& o : effect_pool)
                    if (o.in_use && o.type == kTypeEndingCompanion) ++companions;
                task_end();
            },
            20);
        EXPECT_EQ(companions, 2);
        EXPECT_EQ(signal_after_setup, 0) << "the pose waits its 120 frames first";
        // Character 9's companions: picture 3 at (278, 80) on the right, 1 at
        // (151, 87) on the left.
        for (const EffectObject& o : effect_pool) {
            if (!o.in_use || o.type != kTypeEndingCompanion) continue;
            // Variant 1 is the right-hand companion. The cast is there because effect_fields wants
            // a pointer it may write through.
            const bool right = effect_fields(const_cast<EffectObject*>(&o)).variant == 1;
            EXPECT_EQ(o.x_px(), right ? 278 : 151);
            EXPECT_EQ(o.y_px(), right ? 80 : 87);
            EXPECT_EQ(o.facing, right ? 1 : 0);
        }
        FighterRecord& f = ending_fighter();
        EXPECT_EQ(f.character, 9);
        EXPECT_EQ(f.pad_driven, 0);
        EXPECT_EQ(f.scroll_layer, 255);
    });
    // The last frame, met twice: the signal once.
    run_flow([&] {
        // The event routines work on the current fighter, so it must be set before any of them is
        // called.
        hot_state().current_fighter = &ending_fighter();
        FighterRecord& f = ending_fighter();
        ending_state.last_seen = 0;
        flow_signal = 0;
        // The top bit of the flag word, negative as an int16_t, marks the last frame of the pose.
        f.frame_flags() = int16_t(0x8000);
        ending_pose_event('A');
        EXPECT_EQ(flow_signal, -1);
        // Put back to 0 so that a second signal would show. last_seen is left as the first call
        // made it, and that is what keeps the second call quiet.
        flow_signal = 0;
        ending_pose_event('A');
        EXPECT_EQ(flow_signal, 0) << "only the first time";
    });
}

TEST_F(EndingTest, EventRoutinesFAndEPlaySoundSeventyFourOnce) {
    run_flow([&] {
        hot_state().current_fighter = &ending_fighter();
        FighterRecord& f = ending_fighter();
        ending_state.pending_sound = 0;
        f.frame_flags() = 5;
        // The sound goes through two routines: F only notes it as pending when the event byte is
        // set, and E takes the note away again, even with the event byte at 0.
        ending_pose_event('F');
        EXPECT_EQ(ending_state.pending_sound, 1);
        f.frame_flags() = 0;
        ending_pose_event('F');
        EXPECT_EQ(ending_state.pending_sound, 1) << "no event byte: nothing";
        ending_pose_event('E');
        EXPECT_EQ(ending_state.pending_sound, 0);
    });
}

TEST_F(EndingTest, EventRoutineDBobsOnFlagWordsOf256AndTurnsOnEvents) {
    run_flow([&] {
        hot_state().current_fighter = &ending_fighter();
        FighterRecord& f = ending_fighter();
        // The phase is advanced before the table is read: from 7 the first call uses entry 8,
        // which is 0, and the second entry 9, which is -43 and reaches y times 256.
        ending_state.bob_phase = 7;
        f.y = 0, f.facing = 0;
        f.frame_flags() = 256;
        ending_pose_event('D');
        EXPECT_EQ(ending_state.bob_phase, 8);
        EXPECT_EQ(f.y, 0) << "entry 8 of the bob is 0";
        ending_pose_event('D');
        EXPECT_EQ(f.y, -43 * 256);
        // A word other than 256 is an event: the fighter turns round, here from 0 to 1.
        f.frame_flags() = 3;
        ending_pose_event('D');
        EXPECT_EQ(f.facing, 1);
        // The bob swings like a cosine: 224 at entry 0, 0 at 8, -224 at 16 and nearly back at the
        // top with 219 at 31.
        EXPECT_EQ(kEndingBob[0], 224);
        EXPECT_EQ(kEndingBob[31], 219);
        EXPECT_EQ(kEndingBob[16], -224);
    });
}

TEST_F(EndingTest, AnEmptyScriptEndsTheRollAfterTwentyFourFrames) {
    roll_on("@");
    // The roll reads its script once in 24 frames, which is 8 rows at 3 frames a row. The end mark
    // must therefore go unnoticed for 23 frames and be met on the 24th.
    for (int frame = 1; frame < 24; ++frame) {
        staff_roll_step();
        ASSERT_EQ(text_roll_done, 0) << frame;
    }
    staff_roll_step();
    EXPECT_EQ(text_roll_done, 1);
    EXPECT_EQ(staff_roll.sub_state, 1);
    staff_roll_step();
    EXPECT_EQ(staff_roll.sub_state, 1) << "the roll stands";
}

TEST_F(EndingTest, ALineRisesOneRowEveryThreeFramesAndIsFreedAboveRowEight) {
    // The blank lines keep the end mark away while the first line climbs: the test runs 768
    // frames, 32 reads, and there are 40 of them.
    roll_on("AB C/" + std::string(40, '/') + "@");
    for (int i = 0; i < 24; ++i) staff_roll_step();
    ASSERT_EQ(roll_entries(), 3) << "the space only advances";
    const TextEntry* a = roll_entry_at(72);
    // Columns are 8 apart starting at 72, and C is the fourth character: 72 + 3 x 8. The space
    // uses up a column but no entry.
    const TextEntry* c = roll_entry_at(72 + 24);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    // The glyph code is the character less 48, so A is 65 - 48 = 17.
    EXPECT_EQ(a->code, 'A' - 48);
    EXPECT_EQ(a->y, 255) << "written at 256, risen once in the same frame";
    EXPECT_NE(a->page, 0);
    EXPECT_EQ(a - text_entries, kRollFirstEntry) << "the first free entry from 31";
    for (int i = 0; i < 3; ++i) staff_roll_step();
    EXPECT_EQ(a->y, 254);
    // 255 - 8 = 247 rows more to below 8.
    for (int i = 0; i < 3 * 246; ++i) staff_roll_step();
    EXPECT_EQ(a->y, 8);
    EXPECT_EQ(roll_entries(), 3);
    // Row 8 itself is still shown; the next rise, 3 frames on, passes it and frees all three
    // entries.
    for (int i = 0; i < 3; ++i) staff_roll_step();
    EXPECT_EQ(roll_entries(), 0);
    EXPECT_EQ(a->page, 0) << "hidden and freed";
}

TEST_F(EndingTest, TheCommandsSetTheAttributeAndWriteTheirBlocks) {
    // Five reads, each 24 frames long: the attribute, a line of text, the special glyphs, the
    // header and the end mark. The text rises only 8 rows between reads, so nothing is freed
    // meanwhile and the entry counts add up.
    const std::string script = padded("*15") + "!-./" + padded("^") + padded("$") + "@";
    roll_on(script);
    for (int i = 0; i < 24; ++i) staff_roll_step();
    // The two digits are read as tens and units and added to 32, giving 47. The command writes no
    // glyph, but the line after it carries the attribute.
    EXPECT_EQ(staff_roll.attribute, 10 * 1 + 5 + 32);
    EXPECT_EQ(roll_entries(), 0);
    for (int i = 0; i < 24; ++i) staff_roll_step();
    ASSERT_EQ(roll_entries(), 3);
    EXPECT_EQ(roll_entry_at(72)->code, 124);
    EXPECT_EQ(roll_entry_at(80)->code, 130);
    EXPECT_EQ(roll_entry_at(88)->code, 94);
    EXPECT_EQ(roll_entry_at(72)->attribute, 47);
    for (int i = 0; i < 24; ++i) staff_roll_step();
    EXPECT_EQ(roll_entries(), 3 + 8) << "the eight special glyphs";
    // The eight glyphs stand 16 apart from 128, so the last is at 240. They use attribute 32 and
    // not the 47 set before.
    const TextEntry* last = roll_entry_at(128 + 16 * 7);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->code, 94);
    EXPECT_EQ(last->attribute, 32);
    for (int i = 0; i < 24; ++i) staff_roll_step();
    int header = 0;
    // Header cells of 254 and 255 write nothing; each lower value takes one entry.
    for (int i = 0; i < kRollHeaderCells; ++i) header += staff_roll_header[i] < 254;
    EXPECT_EQ(roll_entries(), 11 + header);
    EXPECT_EQ(text_roll_done, 0);
    for (int i = 0; i < 24; ++i) staff_roll_step();
    EXPECT_EQ(text_roll_done, 1);
}

TEST_F(EndingTest, AScriptWithoutItsEndMarkEndsAtItsEnd) {
    // Three ways to run out of script: in the middle of a line, inside a command cut to 2 of its
    // 30 bytes, and right after a line break. The read position may reach the size but not pass
    // it.
    for (const std::string& script : {std::string("ABC"), padded("*1").substr(0, 2), std::string("/")}) {
        ending_text_reset();
        roll_on(script);
        // 72 frames allow three reads.
        for (int i = 0; i < 3 * 24 && !text_roll_done; ++i) staff_roll_step();
        EXPECT_EQ(text_roll_done, 1) << script;
        EXPECT_LE(staff_roll.at, staff_roll.size) << script;
    }
}

TEST_F(EndingTest, AFullTextLayerDropsTheGlyphs) {
    // An entry counts as taken when its page is not 0. All but one are filled that way, so the
    // first glyph must land in entry 36 and the second finds no room.
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) text_entries[i].page = 1;
    text_entries[kRollFirstEntry + 5].page = 0;
    EXPECT_TRUE(staff_roll_glyph(10, 200, 17, 40, 27));
    EXPECT_EQ(text_entries[kRollFirstEntry + 5].code, 17);
    EXPECT_FALSE(staff_roll_glyph(10, 200, 18, 40, 27)) << "entries 31-399 all taken: nothing is written";
    // The pages are cleared by hand because text_entries is not among the values this fixture
    // saves.
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) text_entries[i].page = 0;
}

TEST_F(EndingTest, OurScriptRunsToItsEnd) {
    roll_on(std::string(reinterpret_cast<const char*>(staff_roll_script()), staff_roll_script_bytes()));
    int frames = 0;
    // The bound keeps a roll that does not end from hanging the test. The lower limit further
    // down, 480 frames or 20 reads, catches one that stops almost at once.
    while (!text_roll_done && frames < 100000) {
        staff_roll_step();
        ++frames;
    }
    EXPECT_EQ(text_roll_done, 1);
    EXPECT_GT(frames, 24 * 20);
}

}  // namespace
}  // namespace galvo
