// The object code's chain release, fixed spawn list and empty entry.
#include "games/galvo/engine/core/object_routines.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/core/core_guard.h"

namespace galvo {
namespace {

using ObjectRoutinesTest = CoreGuard;

TEST_F(ObjectRoutinesTest, ChainFreeReleasesTheObjectAndTheThreeBehindIt) {
    struct Case {
        int length;  // objects on the chain
        int freed;
    } const cases[] = {{6, 4}, {4, 4}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        static EffectObject chain[6];  // links are 32-bit: records in the program's data
        for (EffectObject& o : chain) o = EffectObject{};
        for (int i = 0; i < c.length; ++i) {
            chain[i].in_use = 1;
            chain[i].link = i + 1 < c.length ? &chain[i + 1] : nullptr;
        }
        hot_state().current_effect = &chain[0];
        const int before = screen_free;
        effect_chain_free();
        EXPECT_EQ(screen_free - before, c.freed) << "chain of " << c.length;
        for (int i = 0; i < c.length; ++i) EXPECT_EQ(chain[i].in_use, i < c.freed ? 0 : 1) << "object " << i;
    }
    hot_state().current_effect = nullptr;
    const int before = screen_free;
    effect_chain_free();
    EXPECT_EQ(screen_free, before);
}

TEST_F(ObjectRoutinesTest, FixedSpawnListIsOneEndedRecord) {
    pending::spawn_list = nullptr;
    spawn_list_fixed();
    ASSERT_EQ(pending::spawn_list, kFixedSpawnList);
    EXPECT_NE(kFixedSpawnList[1] & 0x80, 0);  // the first record is the last
    object_routine_none();
}

}  // namespace
}  // namespace galvo
