// Every list-C type and the rising emitter made with arbitrary parameter
// bytes, delays and owner links (none, a live owner of any type, a player
// record, an address of no slot), run for many frames beside players: none
// writes outside its slot's pool, the lists' pools stay whole, and the types
// that end on their own all end.
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

class MissilesLifeTest : public MissilesTest {
public:
    uint32_t seed = 12345;
    uint32_t next() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    }
    // Each type in the half its makers take: the types that free into the
    // lower half from it, four of those that free into their own half from
    // the upper (list C's lower half has 20 slots).
    static bool upper(uint16_t type) { return type == 60 || type == 68 || type == 88 || type == 92; }
    uint32_t link(uint32_t owner) {
        switch (next() % 4) {
        case 0: return 0;
        case 1: return owner;
        case 2: return a5_address(0x9500);
        default: return next();
        }
    }
};

TEST_F(MissilesLifeTest, ArbitraryFieldsOfEveryTypeRunWithoutHarmAndThePoolsStayWhole) {
    for (int round = 0; round < 40; ++round) {
        obj_pools_init_all();
        player_in_play(0, 200, 100);
        player_in_play(1, 260, 90);
        const uint32_t owner = spawn_a(static_cast<uint16_t>(4 * (next() % 35)), 0, 220, 100);
        obj_set_w(owner, obj::vitality, static_cast<uint16_t>(next() % 3));
        obj_set_w(owner, obj::anim_signal, static_cast<uint16_t>(next()));
        obj_set_b(owner, obj::routine, static_cast<uint8_t>(2 * (next() % 4)));
        obj_set_b(owner, obj::sub_state, static_cast<uint8_t>(next() % 4));
        for (uint16_t type = 0; type <= 92; type += 4) {
            const uint32_t o = make_c(type, static_cast<uint8_t>(next()), static_cast<int16_t>(100 + next() % 300),
                                      static_cast<int16_t>(next() % 120), static_cast<int16_t>(60 + next() % 80),
                                      upper(type));
            for (uint32_t f : {96u, 98u, 100u, 112u}) obj_set_l(o, f, link(owner));
            for (uint32_t f : {72u, 104u, 114u}) obj_set_b(o, f, static_cast<uint8_t>(next() % 40));
            obj_set_b(o, obj::flip, (next() & 1) ? 32 : 0);
            obj_set_b(o, obj::direction, static_cast<uint8_t>(next() % 32));
            if (type == 84) {  // as its spawner leaves it
                obj_set_w(o, obj::vy, 768);
                obj_set_w(o, obj::ay, static_cast<uint16_t>(-48));
            }
        }
        const uint32_t e = make_b(8, static_cast<uint8_t>(next() & 1));
        obj_set_l(e, 98, link(owner));
        for (int f = 0; f < 400; ++f) {
            frame();
            if (f % 50 == 0) obj_set_w(owner, obj::anim_signal, static_cast<uint16_t>(next()));
        }
        // Whatever still runs holds a slot; every other slot is back in its pool.
        int live_c = 0;
        for (int i = 0; i < 40; ++i) live_c += obj_b(a5_address(kListCSlots) + kObjectBytes * i, obj::active) != 0;
        EXPECT_EQ(pool_free(kPoolCLow) + pool_free(kPoolCHigh) + live_c, 40) << round;
        int live_f = 0;
        for (int i = 0; i < 50; ++i) live_f += obj_b(a5_address(kListFSlots) + kObjectBytes * i, obj::active) != 0;
        EXPECT_EQ(pool_free(kPoolF) + live_f, 50) << round;
        int live_b = 0;
        for (int i = 0; i < 16; ++i) live_b += obj_b(a5_address(kListBSlots) + kObjectBytes * i, obj::active) != 0;
        EXPECT_EQ(pool_free(kPoolB) + live_b, 16) << round;
        // The types that end on their own (those that wait for no owner) have ended.
        // (An eruption's chain may be up to 255 members long, 9 frames apart.)
        for (uint16_t type : {0, 4, 8, 12, 20, 24, 28, 32, 40, 44, 56, 68, 72, 80, 84, 88, 92}) {
            for (uint32_t s : list_c(type)) {
                ADD_FAILURE() << "type " << type << " round " << round << " routine " << int(obj_b(s, 4)) << " sub "
                              << int(obj_b(s, 5)) << " x " << px(s) << " y " << py(s) << " vx " << obj_ws(s, obj::vx)
                              << " ax " << obj_ws(s, obj::ax) << " vy " << obj_ws(s, obj::vy) << " ay "
                              << obj_ws(s, obj::ay) << " dir " << int(obj_b(s, obj::direction));
            }
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
