// Damaged bytes: a grappler, an acrobat and each list-B part whose state
// bytes, own fields and pointers are overwritten with arbitrary values run
// on without reading or writing outside the image and its tables (the
// sanitizer build watches), and the list's pool stays whole.
#include <gtest/gtest.h>

#include <random>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using DamagedBytes = EnemiesTest;

// The fields a damaged slot gets arbitrary values in: state bytes and the
// type's own bytes from +54 and +88 on (pointers among them); the animation
// pointers the set-up wrote stay.
void scramble(uint32_t o, std::mt19937& rng) {
    for (uint32_t f : {4u, 5u, 6u, 7u, 54u, 55u}) obj_set_b(o, f, rng() & 0xFF);
    for (uint32_t f = 88; f < 128; ++f) obj_set_b(o, f, rng() & 0xFF);
    if ((rng() & 1) != 0) obj_set_b(o, obj::routine, (rng() & 3) * 2);  // often a routine the type has
}

TEST_F(DamagedBytes, ListAEnemiesWithDamagedBytesRunOn) {
    std::mt19937 rng(1234);
    for (uint16_t type : {12, 16}) {
        SCOPED_TRACE(type);
        for (int round = 0; round < 40; ++round) {
            obj_pools_init_all();
            player_in_play(0, 150, 40);
            const uint32_t o = spawn_a(type, static_cast<uint8_t>(rng() & 6), 200, 40);
            frame();
            scramble(o, rng);
            for (int f = 0; f < 30 && obj_b(o, obj::active) != 0; ++f) frame();
            obj_set_b(o, obj::active, 0);
        }
    }
    EXPECT_TRUE(type_standin_log().empty());
}

TEST_F(DamagedBytes, ListBPartsWithDamagedBytesRunOn) {
    std::mt19937 rng(99);
    for (uint16_t type : {0, 4, 12, 16, 20, 24, 28, 32, 36, 40}) {
        SCOPED_TRACE(type);
        for (int round = 0; round < 40; ++round) {
            obj_pools_init_all();
            player_in_play(0, 150, 40);
            const uint32_t p = spawn_a(52, 0, 200, 40);
            obj_set_b(p, obj::routine, 2);
            obj_set_w(p, obj::vitality, 50);
            obj_alloc_b();
            const uint32_t o = M68kRegs.A1;
            obj_set_b(o, obj::active, 1);
            obj_set_w(o, obj::type, type);
            obj_set_l(o, part::parent, p);
            obj_set_l(o, part::parent2, p);
            objects_run_b();
            scramble(o, rng);
            // Half the rounds keep a good parent; the parent's bytes vary too.
            if ((rng() & 1) != 0) {
                obj_set_l(o, part::parent, p);
                obj_set_l(o, part::parent2, p);
            }
            for (uint32_t f : {48u, 49u, 109u, 110u, 115u}) obj_set_b(p, f, rng() & 0xFF);
            for (int f = 0; f < 30 && obj_b(o, obj::active) != 0; ++f) {
                draw_lists_reset_all();
                objects_run_b();
                a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
            }
            obj_set_b(p, obj::active, 0);
        }
    }
    EXPECT_TRUE(type_standin_log().empty());
}

}  // namespace
}  // namespace tallowmere_test
