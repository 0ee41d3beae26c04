// The throws, victories and special ends of the first edition's human-player
// modules: character 4's throws and projectile on the module it shares with
// character 0, word 8 of characters 1, 2 and 3 (the round winner's sequence,
// with character 2's and 3's parts in the ending), character 3's standing
// throws with the hold that charges special A, and character 7's specials
// after their release.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-record.h"
#include "games/galvo/engine/pending_f-run.h"
#include "games/qv2/program/characters/hum0_pad.h"
#include "games/qv2/tests/characters/human_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using namespace human_fixture;

// Keeps beside the human-player fixture what the throws and victories write:
// the projectile and effect pools, the victory's flag and the ending's
// signal and stage mark.
class HumanThrows : public HumanModules {
protected:
    void SetUp() override {
        HumanModules::SetUp();
        kept_.keep(projectile_pool);
        kept_.keep(projectile_free);
        kept_.keep(effect_pool);
        kept_.keep(effect_free);
        kept_.keep(win_pose_flag);
        kept_.keep(flow_signal);
        kept_.keep(run_last_stage);
    }
};

// Runs side 0's frames with nothing held until `done` or `most` frames.
template <class Done>
int frames_until(FighterRecord& f, int most, Done done) {
    int n = 0;
    for (; n < most && !done(); ++n) frame(f, 0);
    return n;
}

// Characters 0 and 4 share one module; its throws take character 4's form
// for character 4: the kick throw hops backward (4.5 pixels a frame back,
// 2 up, -0.125 a frame), throws in the air and turns at its end; the punch
// throws and character 0's kick throw stay where they seized.
TEST_F(HumanThrows, CharacterFoursKickThrowHopsBackward) {
    const struct {
        int character;
        uint8_t variant;  // 0 punch throw, 1 kick throw
        bool hops;
    } rows[] = {{4, 1, true}, {4, 0, false}, {0, 1, false}, {0, 0, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint8_t facing : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << " variant " << int(row.variant)
                                                << " facing " << int(facing));
                FighterRecord& f = fighter_start(row.character);
                frame(f, 0);
                caught_in(f, 3, row.variant);
                f.facing = facing;
                const int x0 = f.x_px();
                EXPECT_EQ(run_move(f, 1), 1);
                if (row.hops) {
                    const int32_t vx = hum0_work(f).base.move_vx, vy = hum0_work(f).base.move_vy;  // packed
                    const int32_t ay = hum0_work(f).base.move_ay;
                    EXPECT_EQ(vx, facing == 1 ? -0x48000 : 0x48000);
                    EXPECT_EQ(vy, 0x20000);
                    EXPECT_EQ(ay, -0x2000);
                }
                EXPECT_LT(run_move(f, 300), 300);
                EXPECT_NE(f.action(), 5);
                EXPECT_LE(f.thrower, 0) << "the opponent is thrown";
                EXPECT_EQ(f.facing, facing ^ 1) << "turned at the end";
                if (row.hops) {
                    EXPECT_EQ(f.x_px() < x0, facing == 1) << "hopped back from " << x0 << " to " << f.x_px();
                    EXPECT_NE(f.x_px(), x0);
                    EXPECT_EQ(f.y_px(), 40) << "landed";
                } else {
                    EXPECT_EQ(f.x_px(), x0);
                }
            }
        }
    });
}

// Special 0 of characters 0 and 4 throws the character's own projectile
// type (0 and 5), whose routine the module's init put in its slot, so the
// projectile runs and the next one can follow.
TEST_F(HumanThrows, CharactersZeroAndFourThrowTheirOwnProjectileTypes) {
    const struct {
        int character;
        uint8_t type;
    } rows[] = {{0, 0}, {4, 5}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.character);
            for (ProjectileRoutine& r : projectile_routine_table) r = nullptr;
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            frame(f, kRawDown);
            frame(f, uint16_t(kRawDown | 0x2000));
            frame(f, uint16_t(0x2000 | kLP));
            ASSERT_EQ(f.action(), 6);
            ASSERT_EQ(char0_work(f).special_kind, 0);
            frames_until(f, 120, [&] { return f.own_projectile.get() != nullptr; });
            const EffectObject* shot = f.own_projectile.get();
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->type, row.type);
            EXPECT_NE(projectile_routine_table[row.type], nullptr) << "its slot runs it";
            for (int type = 0; type < kProjectileTypes; ++type) {
                if (type != row.type) {
                    EXPECT_EQ(projectile_routine_table[type], nullptr) << type;
                }
            }
        }
    });
}

}  // namespace
}  // namespace qv2
