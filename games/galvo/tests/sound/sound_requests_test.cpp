// Game codes through the code map, the bank entries and the voice tables into
// the queue, and the queue played once a frame.
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {
namespace {

// Kind 5 (slot 0, standard set) starts at effect 102, kind 6 (slot 1) at 134.
constexpr int32_t kBase5 = 102, kBase6 = 134;

TEST_F(SoundTest, CommonBankCodeKeysItsEffectOnTheTableVoice) {
    load_common_banks();
    sound_play(0, 87, 0);  // game code 87 is effect code 6
    const auto q = queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].code, 6);
    EXPECT_EQ(q[0].voice, 22) << "kind 1's voice of effect code 6";
    EXPECT_EQ(q[0].slot, 0);
    EXPECT_EQ(q[0].delay, 1);
    // The tone record of entry 6 (program 0, tone 6): note 60, fine tune 6.
    EXPECT_EQ(q[0].note, 60);
    EXPECT_EQ(q[0].fine, 6);
    sound_queue_run();
    EXPECT_EQ(engine_voice_key_ons(), 0) << "an ordinary code waits one frame";
    sound_queue_run();
    EXPECT_EQ(engine_voice_key_ons(), 1);
    // Program 0, tone 6: sample number 7, effect 102 + 7 - 1.
    EXPECT_EQ(engine_voice_effect(22), kBase5 + 6);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SoundTest, SideOneUsesAVoiceFourLowerUnlessTheVoiceIsFixed) {
    struct Case {
        int32_t game_code, side, voice;
    };
    const Case kCases[] = {
        {87, 0, 22}, {87, 1, 18},   // effect 6, voice 22
        {133, 0, 23}, {133, 1, 19}, // effect 63, voice 23
        {32, 0, 20}, {32, 1, 20},   // effect 0: fixed voice 20
        {84, 1, 16},                // effect 36: fixed voice 16
        {57, 1, 15},                // effect 20: fixed voice 15
    };
    load_common_banks();
    for (const Case& c : kCases) {
        sound_queue_clear();
        sound_play(0, c.game_code, c.side);
        const auto q = queued();
        ASSERT_EQ(q.size(), 1u) << "game code " << c.game_code;
        EXPECT_EQ(q[0].voice, c.voice) << "game code " << c.game_code << " side " << c.side;
    }
}

TEST_F(SoundTest, CodesPastTheFirstSlotUseTheSecondSlotsEntries) {
    load_common_banks();
    sound_play(0, 133, 0);  // effect 63: slot 1's entry 31 (program 1, tone 15)
    sound_queue_run();
    sound_queue_run();
    // Slot 1's kind 6 keys program 1 as program 3: block 3, tone 15 has
    // sample number 1 + 48 + 15.
    EXPECT_EQ(engine_voice_effect(23), kBase6 + 16 * 3 + 15);
}

TEST_F(SoundTest, GrabCodeQueuesTwoVoicesUnlessTheSecondIsMarked) {
    struct Case {
        bool single;
        int32_t side;
        std::vector<int> voices;
    };
    const Case kCases[] = {
        {false, 0, {23, 22}},
        {false, 1, {19, 18}},
        {true, 0, {23}},
        {true, 1, {19}},
    };
    load_common_banks();
    for (const Case& c : kCases) {
        sound_queue_clear();
        if (c.single)
            grab_sound_single(c.side);
        else
            grab_sound(c.side);
        const auto q = queued();
        ASSERT_EQ(q.size(), c.voices.size());
        for (size_t i = 0; i < q.size(); ++i) {
            EXPECT_EQ(q[i].code, 66);
            EXPECT_EQ(q[i].voice, c.voices[i]);
            EXPECT_EQ(q[i].delay, 0) << "code 66 plays in the frame it was asked";
        }
    }
    sound_queue_clear();
    grab_sound(0);
    sound_queue_run();
    EXPECT_EQ(engine_voice_key_ons(), 2);
    EXPECT_NE(engine_voice_effect(23), -1);
    EXPECT_NE(engine_voice_effect(22), -1);
}

TEST_F(SoundTest, NoGrabSoundOnSpecialStages) {
    load_common_banks();
    run_state.special_stage = 1;
    grab_sound(0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SoundTest, ChangingTheSoundSetDropsEveryQueuedEffect) {
    load_common_banks();
    sound_play(0, 87, 0);
    sound_play(0, 143, 0);  // effect 14 asks for music number 19 when dropped
    grab_sound(0);
    sound_state.set_byte[0] = 0x21;
    on_console([] { sound_queue_run(); });
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(engine_voice_key_ons(), 0);
    EXPECT_EQ(music_state.track, 52) << "music number 19 is track 32 + 20 in the standard set";
    EXPECT_EQ(sound_state.prev_set_byte, 0x21);
}

TEST_F(SoundTest, DroppedRequests) {
    load_common_banks();
    sound_play(0, 0, 0);      // no effect for game code 0
    sound_play(0, 200, 0);    // outside the map
    sound_play_code(0, 73, 0);
    sound_play_code(0, -1, 0);
    sound_request(105, 0, 180);  // past slot 1's 41 entries
    EXPECT_TRUE(queued().empty());
    // Codes 69 and 67 are left out in the training kind's first sub-kind.
    play_kind = 3;
    sound_play(0, 69, 0);
    sound_play(0, 67, 0);
    EXPECT_TRUE(queued().empty());
    play_sub_kind = 1;
    sound_play(0, 69, 0);
    EXPECT_EQ(queued().size(), 1u);
}

TEST_F(SoundTest, AFullQueueDropsTheRequest) {
    load_common_banks();
    for (int i = 0; i < kSoundQueueEntries + 3; ++i) sound_play(0, 87, 0);
    EXPECT_EQ(queued().size(), size_t(kSoundQueueEntries));
}

TEST_F(SoundTest, StopAllEmptiesTheQueue) {
    load_common_banks();
    sound_play(0, 87, 0);
    sound_stop_all_alias();
    EXPECT_TRUE(queued().empty());
}

// Entries whose tone record lies past what the load filled, or that name a
// slot other than 0 and 1, queue nothing; without a bank of kind 1 or 2 in
// slot 0 no table applies.
TEST_F(SoundTest, EntriesThatNameNothingQueueNothing) {
    load_common_banks();
    sound_state.slot0_entries[6] = {0, 9, 0, 0};     // program 9: past the six blocks
    sound_state.slot0_entries[7] = {0x05, 0, 0, 0};  // slot 5
    sound_state.slot0_entries[8] = {0x81, 0, 2, 0};  // slot 1 through the override's low bits
    sound_request(6, 0, 180);
    sound_request(7, 0, 180);
    EXPECT_TRUE(queued().empty());
    sound_request(8, 0, 180);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0].slot, 1);
    sound_queue_clear();
    sound_state.set_byte[0] = 0x13;
    sound_request(8, 0, 180);
    sound_state.set_byte[0] = 0;
    sound_request(8, 0, 180);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SoundTest, SelectBankKindHasSixteenVoices) {
    load_common_banks();
    sound_state.set_byte[0] = 0x12;
    struct Case {
        int32_t code, side, voice;  // voice -1: not queued
    };
    const Case kCases[] = {{5, 1, 18}, {6, 1, 16}, {15, 1, 20}, {0, 1, 20}, {16, 0, -1}, {31, 0, -1}};
    for (const Case& c : kCases) {
        sound_queue_clear();
        sound_request(c.code, c.side ? 4 : 0, 180);
        const auto q = queued();
        if (c.voice < 0) {
            EXPECT_TRUE(q.empty()) << "code " << c.code;
        } else {
            ASSERT_EQ(q.size(), 1u) << "code " << c.code;
            EXPECT_EQ(q[0].voice, c.voice) << "code " << c.code;
        }
    }
}

TEST_F(SoundTest, VoiceGroupsStartOnTheGroupVoiceAndPassOtherVoices) {
    struct Case {
        int32_t voice, code, result;
    };
    const Case kCases[] = {{16, 1, 16}, {18, 1, 18}, {20, 1, 20}, {22, 6, 22}, {19, 1, 19}, {5, 1, 5}, {23, 1, 23}};
    for (const Case& c : kCases) EXPECT_EQ(voice_rotate(c.voice, c.code), c.result) << "voice " << c.voice;
    EXPECT_EQ(voice_rotate_col(23, 1), 23);
    EXPECT_EQ(voice_rotate_col(22, 1), 22);
}

}  // namespace
}  // namespace galvo
