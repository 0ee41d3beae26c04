// The object code's chain release, fixed spawn list and empty entry.
#include "games/galvo/engine/core/object_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/tests/core/core_guard.h"

namespace galvo {
namespace {

using ObjectRoutinesTest = CoreGuard;

// The release follows the links from the running object and stops after four records or at a null
// link, whichever comes first. With six linked, records 0 to 3 lose in_use and screen_free rises
// by 4, while 4 and 5 stay in use; with two linked it rises by 2.
TEST_F(ObjectRoutinesTest, ChainFreeReleasesTheObjectAndTheThreeBehindIt) {
    struct Case {
        int length;  // objects on the chain
        int freed;
    } const cases[] = {{6, 4}, {4, 4}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        static EffectObject chain[6];  // links are 32-bit: records in the program's data
        // The array is static, so the flags and links left by the previous case are wiped first.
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
    // With no running object, nothing is released and the count stays put.
    hot_state().current_effect = nullptr;
    const int before = screen_free;
    effect_chain_free();
    EXPECT_EQ(screen_free, before);
}

TEST_F(ObjectRoutinesTest, FixedSpawnListIsOneEndedRecordOfTheScreenPool) {
    EXPECT_NE(kFixedSpawnList[1] & 0x80, 0);  // the first record is the last
    // CoreGuard keeps the free count but not the pool's records, so these are copied here and put
    // back below.
    std::vector<EffectObject> kept(std::begin(screen_pool), std::end(screen_pool));
    const uint8_t kept_free = screen_free;
    // Flags and count are set together so that both describe an empty pool before the spawn.
    for (EffectObject& o : screen_pool) o.in_use = 0;
    screen_free = kScreenCount;
    spawn_list_fixed();
    const EffectObject& top = screen_pool[kScreenCount - 1];
    EXPECT_EQ(screen_free, kScreenCount - 1);
    EXPECT_EQ(top.in_use, 1) << "the 16-slot pool's top free record";
    EXPECT_EQ(top.type, 0);
    EXPECT_EQ(top.x_px(), 0);
    std::copy(kept.begin(), kept.end(), screen_pool);
    screen_free = kept_free;
    object_routine_none();
}

}  // namespace
}  // namespace galvo
