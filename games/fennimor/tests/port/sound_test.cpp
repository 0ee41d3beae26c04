// The port's sound: the bank check that refuses a damaged bank with its
// reason, the start-up without a bank, the effect hooks' voices and tones (and
// nothing without a bank), and the volume levels with their tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/fennimor/data/sound_bank.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

// Stores the low 16 bits of `v`, low byte first, so 300 (0x012C) goes in as 0x2C, 0x01. There is
// no bounds check: `at + 1` must lie inside the vector.
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

TEST(FennimorSoundBank, OnlyAWholeBankIsTaken) {
    const std::vector<uint8_t> good = sound_bank_file();
    std::string error;
    // The undamaged bank has to pass first; otherwise the refusals below could come from the bank
    // itself and not from the damage.
    ASSERT_TRUE(sound_bank_check(good, error)) << error;
    struct Case {
        const char* name;
        void (*damage)(std::vector<uint8_t>&);
        const char* says;
    };
    // Each damage changes one thing, so the reason found belongs to it. Cutting 16 bytes leaves
    // the header untouched, and its size then disagrees with the file. A count of 100 programs
    // must get past the count check and fail on the room its tone records need, while 0 programs
    // and 300 samples are refused with the count in the message.
    const Case cases[] = {
        {"too short", [](std::vector<uint8_t>& b) { b.resize(100); }, "too short"},
        {"not a bank", [](std::vector<uint8_t>& b) { b[0] = 'x'; }, "not a bank"},
        {"another version", [](std::vector<uint8_t>& b) { b[4] = 6; }, "not a bank"},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 16); }, "header says"},
        {"no programs", [](std::vector<uint8_t>& b) { put16(b, 18, 0); }, "0 programs"},
        {"too many samples", [](std::vector<uint8_t>& b) { put16(b, 22, 300); }, "300 samples"},
        {"tone records past its end", [](std::vector<uint8_t>& b) { put16(b, 18, 100); }, "do not fit"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bank = good;
        c.damage(bank);
        // A reason left by the previous case could otherwise satisfy the search below.
        error.clear();
        EXPECT_FALSE(sound_bank_check(bank, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

// A console run with the port's sound started as at power-on.
void with_sound(const std::function<void()>& body) {
    // The order matters: a run that stops after port_reset has `sound_bank` at -1, so the sound is
    // started after it, and the body finds a bank registered and volumes applied.
    in_console([&] {
        program_start();
        port_reset();
        sound_init();
        sound_volume_apply();
        body();
    });
}

TEST(FennimorSound, EffectHooksPlayTheirTonesOnTheirVoices) {
    struct Case {
        const char* name;
        void (*hook)();
        uint8_t remixed;
        int voice, tone;
        bool stops_voice_0;
    };
    // Hook 7 appears twice because `remix` moves it from voice 7, tone 7 to voice 11, tone 11.
    // Hooks 4 and 7 share voice 7 but differ in tone.
    const Case cases[] = {
        {"0", effect_hook_0, 0, 0, 0, false},  {"1", effect_hook_1, 0, 0, 1, false},
        {"2", effect_hook_2, 0, 0, 2, false},  {"3", effect_hook_3, 0, 3, 3, true},
        {"4", effect_hook_4, 0, 7, 4, true},   {"5", effect_hook_5, 0, 5, 5, true},
        {"6", effect_hook_6, 0, 6, 6, false},  {"7", effect_hook_7, 0, 7, 7, false},
        {"7 remixed", effect_hook_7, 1, 11, 11, false}, {"9", effect_hook_9, 0, 9, 9, true},
        {"10", effect_hook_10, 0, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_sound([&] {
            ASSERT_GE(sound_bank, 0);
            remix = c.remixed;
            Z80Memory[kGameMode] = 3;
            // Voice 0 is made busy first, so finding it free afterwards shows that the hook under
            // test stopped it.
            effect_hook_2();  // a tone on voice 0
            c.hook();
            EXPECT_EQ(se_voice(c.voice).effect, c.tone);  // the tone's sample
            // Checked in both directions: hook 3 must free voice 0, hook 6 must leave it sounding.
            // Hooks 0 to 2 play on voice 0 themselves, so the question does not arise for them.
            if (c.voice != 0) {
                EXPECT_EQ(se_voice(0).state == kSeVoiceFree, c.stops_voice_0) << "voice 0 keyed off";
            }
        });
    }
    // The throw's vibration and its hold; the jump's vibration.
    with_sound([] {
        Z80Memory[kGameMode] = 3;
        effect_hook_1();
        EXPECT_EQ(vib_timer_b[0], 8);
        EXPECT_EQ(vib_hold, 1);
        effect_hook_10();
        EXPECT_EQ(vib_timer_a[0], 16);
    });
}

TEST(FennimorSound, WithoutABankNoEffectPlays) {
    in_console([] {
        program_start();
        port_reset();  // no bank registered
        // Confirms the precondition, as sound_init is left out here on purpose.
        ASSERT_EQ(sound_bank, -1);
        for (void (*hook)() : {effect_hook_0, effect_hook_3, effect_hook_7, effect_hook_10}) hook();
        // Twelve voices take in voice 11, the highest one the hooks above use.
        for (int voice = 0; voice < 12; ++voice) EXPECT_EQ(se_voice_busy(voice), 0) << voice;
    });
}

TEST(FennimorSound, LevelsGiveTheVolumesOfTheirTables) {
    struct Case {
        uint8_t music, effect;
        int music_volume, sequence_volume, effect_volume;
        uint8_t music_after;
    };
    // Music and sequence volumes come from the same level but differ: level 3 gives 39 and 78. In
    // the last row both 9 and 200 fall back to level 4, and the music level itself is rewritten to
    // 4.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {3, 5, 39, 78, 62, 3},
        {8, 8, 127, 127, 127, 8},
        {9, 200, 55, 105, 41, 4},  // past 8: level 4
    };
    for (const Case& c : cases) {
        with_sound([&] {
            music_level = c.music;
            effect_level = c.effect;
            // with_sound has already applied the starting levels, so the new ones need a second
            // call to reach the volumes.
            sound_volume_apply();
            EXPECT_EQ(music_volume, c.music_volume) << int(c.music);
            EXPECT_EQ(sequence_volume, c.sequence_volume) << int(c.music);
            EXPECT_EQ(effect_volume, c.effect_volume) << int(c.effect);
            EXPECT_EQ(music_level, c.music_after);
            EXPECT_EQ(bgm_stored_volume(), c.music_volume);  // the shell's music volume
        });
    }
}

}  // namespace
