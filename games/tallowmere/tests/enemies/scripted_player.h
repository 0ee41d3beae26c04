// The scripted player of the enemies' fights: standing in play, he strikes
// the enemy with an attack of `power` when it comes within 80 pixels, every
// `period` frames, the blow lasting up to 6 frames; whatever the enemy does
// to him is noted and undone after each frame.
#pragma once
#include <cstdlib>

#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {

struct ScriptedPlayer {
    uint32_t record;
    int period = 24;
    int16_t power = 8;
    int strikes = 0, blows_taken = 0, blow_frames = 0;
    void before_frame(int frame, uint32_t enemy) {
        if (blow_frames > 0 && --blow_frames == 0) EnemiesTest::attack_clear();
        const int16_t ex = obj_ws(enemy, obj::x_pixel);
        if (frame % period == 0 && std::abs(ex - obj_ws(record, obj::x_pixel)) <= 80) {
            EnemiesTest::attack_at(ex, obj_ws(enemy, obj::z_pixel), 1, power, 0);
            blow_frames = 6;
            ++strikes;
        }
    }
    void after_frame() {
        if (obj_ws(record, obj::vitality) < 100) ++blows_taken;
        obj_set_w(record, obj::vitality, 100);
        obj_set_b(record, obj::routine, 2);
        obj_set_b(record, obj::sub_state, 0);
        obj_set_b(record, 52, 0);
        obj_set_w(record, 92, 0);
    }
};

}  // namespace tallowmere_test
