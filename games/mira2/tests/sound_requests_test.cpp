// The request rings (64 slots, 255 free, a full ring drops the new code) and
// the frame's sound step: at most two different requests a frame, a request
// equal to the one just taken consumed without starting again, codes 18-32
// dropped, effects and music handed to the sound back end.
#include <gtest/gtest.h>

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/tests/sound_pads_fixture.h"

namespace {

using namespace mira2;
using mira2_test::SoundPadsTest;

// Checks the two request rings and the frame step that empties the sound ring. The ring tests push
// codes and read the slots and indexes straight from game_state, without a console run. The step
// tests push in the same way inside run_with_sound, call sound_requests_start once for each frame
// they stand for, then read the voices, their owners and the logs. The fixture resets both rings
// before each test, so slot numbers count from 0.
class SoundRings : public SoundPadsTest {};

// A read-only view for the checks; a test that plays the consumer writes through game_state
// itself.
const SoundPadState& rings() { return game_state.sound_pads; }

TEST_F(SoundRings, AFullRingDropsTheNextCodeUntilTheSlotAtTheWriteIndexIsFreed) {
    // The codes run from 100 to 149 and start over, so slot 50 holds 100 again. None is 255, which
    // would leave its slot looking free.
    for (int i = 0; i < 64; ++i) sound_request(100 + i % 50);
    EXPECT_EQ(rings().sound_write, 0) << "64 pushes fill the ring and wrap the index";
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rings().sound_ring[i], 100 + i % 50) << i;
    // With 64 codes waiting both indexes stand at 0, just as in an empty ring, so they can't tell
    // full from empty. The code still in slot 0 is what turns this push away.
    sound_request(7);
    EXPECT_EQ(rings().sound_ring[0], 100) << "the 65th push is dropped";
    EXPECT_EQ(rings().sound_write, 0);

    // The consumer frees slot 0: the next push goes there.
    game_state.sound_pads.sound_ring[0] = kRequestRingFree;
    game_state.sound_pads.sound_read = 1;
    sound_request(7);
    EXPECT_EQ(rings().sound_ring[0], 7);
    EXPECT_EQ(rings().sound_write, 1);
}

TEST_F(SoundRings, PushesKeepTheLowByteAndTheStopCodesPushTheirNumbers) {
    // Each push must fill one slot and move the write index by one. 0x151 and 0x0751 both land as
    // 0x51 (81), and code 0 is a real entry because only 255 marks a free slot.
    const struct {
        const char* name;
        void (*push)();
        uint8_t code;
    } cases[] = {
        {"sound_request 0 takes a slot", [] { sound_request(0); }, 0},
        {"sound_request keeps the low byte", [] { sound_request(0x151); }, 0x51},
        {"sound_request_b keeps the low byte", [] { sound_request_b(0x0751); }, 0x51},
        {"sound_ring_push", [] { sound_ring_push(65); }, 65},
        {"240", sound_cmd_240, 240}, {"241", sound_cmd_241, 241}, {"242", sound_cmd_242, 242},
        {"244", sound_cmd_244, 244}, {"245", sound_cmd_245, 245}, {"246", sound_cmd_246, 246},
        {"247", sound_cmd_247, 247},
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.push();
        EXPECT_EQ(rings().sound_ring[slot], c.code);
        EXPECT_EQ(rings().sound_write, slot + 1);
        ++slot;
    }
    for (uint8_t b : rings().score_ring) EXPECT_EQ(b, kRequestRingFree) << "the score ring is untouched";
}

TEST_F(SoundRings, TheScoreRingIsARingOfItsOwn) {
    score_request(0x43);  // player 2, kind 3
    EXPECT_EQ(rings().score_ring[0], 0x43);
    EXPECT_EQ(rings().score_write, 1);
    EXPECT_EQ(rings().sound_write, 0);
    // One 0x43 and 63 times 0x83 make 64 entries, which brings the write index back to 0; the 0x01
    // after them finds slot 0 taken.
    for (int i = 1; i < 64; ++i) score_request(0x80 | 3);
    score_request(0x01);
    EXPECT_EQ(rings().score_ring[0], 0x43) << "full: dropped";
    EXPECT_EQ(rings().score_write, 0);

    request_rings_reset();
    for (uint8_t b : rings().score_ring) EXPECT_EQ(b, kRequestRingFree);
    for (uint8_t b : rings().sound_ring) EXPECT_EQ(b, kRequestRingFree);
    EXPECT_EQ(rings().score_write + rings().score_read + rings().sound_write + rings().sound_read, 0);
}

class SoundStep : public SoundPadsTest {};

TEST_F(SoundStep, TwoDifferentRequestsAFrameAndRepeatsConsumed) {
    run_with_sound([] {
        // An effect's code is its number plus 33, so 40 is effect 7 and 41 is effect 8. The first
        // 40 starts, the next two are consumed as repeats and 41 is the second different request:
        // one step empties four slots.
        for (int code : {40, 40, 40, 41}) sound_request(code);
        console::test::keep_logs(true);
        sound_requests_start();
        // Effect 7 on voice 14 (no owner), effect 8 on voice 23 (its owner).
        EXPECT_EQ(se_voice(14).effect, 7);
        EXPECT_EQ(se_voice(23).effect, 8);
        EXPECT_EQ(key_ons(14), 1);
        EXPECT_EQ(key_ons(23), 1);
        EXPECT_EQ(game_state.sound_pads.voice_owner[14], 0);
        EXPECT_EQ(game_state.sound_pads.voice_owner[23], 8);
        for (uint8_t b : game_state.sound_pads.sound_ring) EXPECT_EQ(b, kRequestRingFree) << "the ring is empty";
        EXPECT_EQ(game_state.sound_pads.sound_read, 4);
        // Counting over all voices also catches a start on a voice not named above.
        int ons = 0;
        for (const auto& e : console::test::sas_voice_log()) ons += e.call == "key_on" ? 1 : 0;
        EXPECT_EQ(ons, 2) << "nothing else keyed on";
    });
}

TEST_F(SoundStep, DroppedCodesStartNothingAndTheThirdRequestWaitsForTheNextFrame) {
    run_with_sound([] {
        console::test::keep_logs(true);
        sound_request(20);
        sound_request(20);
        sound_requests_start();
        EXPECT_EQ(game_state.sound_pads.sound_ring[0], kRequestRingFree);
        EXPECT_EQ(game_state.sound_pads.sound_ring[1], kRequestRingFree);
        EXPECT_EQ(game_state.sound_pads.sound_read, 2);

        sound_request(34);  // effect 1, voice 15
        sound_request(81);  // effect 48, voice 18
        sound_request(37);  // effect 4, voice 23
        sound_requests_start();
        EXPECT_EQ(se_voice(15).effect, 1);
        EXPECT_EQ(se_voice(18).effect, 48);
        EXPECT_EQ(key_ons(23), 0) << "the third request waits";
        // The three codes went into slots 2, 3 and 4. Two were taken, so the read index is 4 and
        // still points at 37.
        EXPECT_EQ(game_state.sound_pads.sound_ring[game_state.sound_pads.sound_read], 37);
        sound_requests_start();
        EXPECT_EQ(se_voice(23).effect, 4);
        sound_requests_start();  // an empty ring costs nothing
        int ons = 0;
        for (const auto& e : console::test::sas_voice_log()) ons += e.call == "key_on" ? 1 : 0;
        EXPECT_EQ(ons, 3);
        EXPECT_EQ(tracks_started(), 0) << "codes 18-32 start no music";
    });
}

// A repeat is swallowed only within one step; what the last frame took doesn't count against the
// next. The log runs on across both steps, so the second start brings the count to 2.
TEST_F(SoundStep, TheSameEffectTwiceInAFrameStartsOnce) {
    run_with_sound([] {
        console::test::keep_logs(true);
        sound_request(81);
        sound_request(81);
        sound_requests_start();
        EXPECT_EQ(key_ons(18), 1) << "effect 48 plays on voice 18";
        EXPECT_EQ(se_voice(18).effect, 48);
        EXPECT_EQ(game_state.sound_pads.voice_owner[18], 48);
        // In the next frame the same request starts again.
        sound_request(81);
        sound_requests_start();
        EXPECT_EQ(key_ons(18), 2);
    });
}

TEST_F(SoundStep, MusicRequestsStartTrackCodePlusTwo) {
    run_with_sound([] {
        sound_request(3);
        sound_requests_start();
        // music_track is set within the step, but the music thread takes the track up in its own
        // time, so that side is polled.
        EXPECT_EQ(music_track, 5);
        EXPECT_EQ(track_taken_up(), 5);
    });
}

}  // namespace
