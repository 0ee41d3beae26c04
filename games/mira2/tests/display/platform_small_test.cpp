// The module's small platform members: the voice start answers 0 whatever
// the voice and leaves the effect volume at full (127), the stored master
// volume is 1.0 at start, and the absolute value of a 32-bit integer.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/mira2/display/platform_small.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "testing/harness/run_console.h"

namespace {

TEST(PlatformSmall, TheVoiceStartAnswers0AndSetsTheEffectVolumeTo127) {
    harness::run_console([] {
        sound_api_se_volume(127);
        const int full = se_output_volume();
        for (const int voice : {0, 5, 23, -1, 1000}) {
            sound_api_se_volume(20);
            const int low = se_output_volume();
            ASSERT_NE(low, full);
            EXPECT_EQ(psx_voice_key_on(voice, 3, 1, 2, 60, 0, 10, 10), 0) << "voice " << voice;
            EXPECT_EQ(se_output_volume(), full) << "voice " << voice;
        }
    });
}

TEST(PlatformSmall, TheStoredMasterVolumeIs1AtStart) {
    harness::run_console([] { EXPECT_FLOAT_EQ(mira2::sound_master_volume_get(), 1.0f); });
}

TEST(PlatformSmall, IntAbs) {
    const struct {
        int32_t value, expected;
    } cases[] = {{0, 0}, {5, 5}, {-5, 5}, {INT32_MAX, INT32_MAX}, {-INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(mira2::int_abs(c.value), c.expected) << c.value;
}

}  // namespace
