// Two-sprite bombers: the start after its delay, the scripted and straight
// phases of the descending variant, the climb of the other, the second
// sprite and the blink and hit flash of both.
#include "games/vantrel/program/enemies/bomber.h"

#include "games/vantrel/data/bomber_scripts.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

constexpr uint8_t kClimber = 0x80;  // group bit 7: variant 1
constexpr uint8_t kStartCodes[4] = {62, 58, 130, 0};

uint8_t g_random_x_side = 0;

bool climber(const EnemyObject& o) { return (o.group & kClimber) != 0; }

// The 9-bit y moves by the 8.8 speed; a carry or borrow turns bit 8.
void move_y(EnemyObject& o, unsigned speed, bool down) {
    // The fraction counts distance covered, whichever way it goes: a y_frac of 0xC0 plus speed 384
    // (1.5 pixels) makes 0x240, so y moves by 2 and 0x40 stays. Going down lowers y.
    const unsigned sum = o.y_frac + speed;
    o.y_frac = static_cast<uint8_t>(sum);
    const int step = static_cast<int>(sum >> 8);
    object_set_y9(o, static_cast<unsigned>(object_y9(o) + (down ? -step : step)) & 0x1FF);
    bomber_second_sprite_follow(o);
}

void draw_both(EnemyObject& o) {
    sprite_put(o.sprite2);
    sprite_put(o.sprite);
}

void free_both(EnemyObject& o) {
    object_free_second_sprite(o);
    object_free(o);
}

// Bit 0 of blink flips attribute bit 0 of both sprites every second call. While bit 1 is set, the
// top three bits count from 1 to 7, and attribute bit 1 flips each time that count wraps.
void blink_and_flash(EnemyObject& o) {
    if ((o.status & kObjActive) == 0) return;
    o.blink ^= 1;
    if ((o.blink & 1) == 0) {
        o.sprite.attr ^= 1;
        o.sprite2.attr ^= 1;
    }
    if ((o.blink & 2) == 0) return;
    int timer = (o.blink >> 5) + 1;
    if (timer > 7) {
        timer = 1;
        o.sprite.attr ^= 2;
        o.sprite2.attr ^= 2;
    }
    o.blink = static_cast<uint8_t>((o.blink & 0x1F) | (timer << 5));
}

// c21 holds the phase: 0 straight for 48 steps, 1 script, 2 straight for 80, 3 script, 4 straight
// until the bomber is gone. Even phases count down c25, odd ones count down c24 for the current
// script entry.
void descend_flight(EnemyObject& o) {
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    uint8_t& phase = o.c21;
    if (phase == 1 || phase == 3) {
        bomber_script_move(o);
        if (--o.c24 == 0) {
            // Entries are four bytes long; a first byte of 0 ends the script and is not loaded as
            // a count.
            const uint8_t* next = o.path.get() + 4;
            if (next[0] == 0) {
                o.c25 = phase == 1 ? 80 : 255;
                ++phase;
            } else {
                bomber_step_script(o, next);
            }
        }
    } else {
        bomber_descend(o, retreat != 0 ? 320 : 384);
        // While retreat is set c25 stands still, so a straight phase does not turn into a script.
        if (retreat == 0 && --o.c25 == 0) {
            o.family |= 0x10;
            if (phase < 4) {
                ++phase;
                bomber_step_script(o, kBomberScript);
            } else {
                o.c25 = 255;
            }
        }
    }
    // The test has freed both sprites when it returns 1, so they must not be drawn after it.
    if (bomber_gone_test(o) == 0) draw_both(o);
}

void climb_flight(EnemyObject& o) {
    enemy_fire(o, bomber_fire_interval, static_cast<uint8_t>(o.sprite.x + 16), static_cast<uint8_t>(o.sprite.y + 8));
    bomber_climb(o, retreat != 0 ? 384 : 128);
    if (below_bottom(o) && o.sprite.y < 224)
        free_both(o);
    else
        draw_both(o);
}

}  // namespace

void bomber_step(int row) {
    EnemyObject& o = enemy_objects[row];
    bomber_body_hit_test(o);
    // Until bomber_start raises state, the bomber gets no shot test and does not move; the body
    // test runs regardless.
    if ((o.state & 3) == 0) {
        bomber_start(o);
    } else {
        shot_hit_test(o);
        bomber_fly(o);
    }
    blink_and_flash(o);
}

void bomber_start(EnemyObject& o) {
    if (o.c22 != 0) {
        --o.c22;
        return;
    }
    o.blink = 1;
    o.c21 = 0;
    o.hits = 0;
    o.y_frac = 0;
    o.x_frac = 0;
    if (!climber(o)) {
        o.sprite.code = 162;
        o.sprite2.code = 160;
        o.heading = 8;
    } else {
        o.sprite.code = kStartCodes[(o.group >> 3) & 3];
        o.sprite2.code = static_cast<uint8_t>(o.sprite.code - 2);
        o.heading = 0;
    }
    count_appeared();
    // The frame counter varies the wait before the first shot: at 70 it gives 16 + (24 | 1) = 41.
    o.fire_timer = static_cast<uint8_t>(16 + (((frame_counter & 7) << 2) | (frame_counter >> 6)));
    ++o.state;
    if (!climber(o)) {
        bomber_step_script(o, kBomberScript);
        o.c25 = 48;
    } else if ((o.motion & 7) == 5) {
        o.sprite.x = bomber_random_x();
    }
    bomber_second_sprite_follow(o);
}

void bomber_fly(EnemyObject& o) {
    if (climber(o))
        climb_flight(o);
    else
        descend_flight(o);
}

void bomber_step_script(EnemyObject& o, const uint8_t* entry) {
    o.path = entry;
    o.c24 = entry[0];
    o.heading = entry[1];
    o.sprite.code = static_cast<uint8_t>(4 * entry[1] + 130);
    o.sprite2.code = static_cast<uint8_t>(4 * entry[1] + 128);
}

void bomber_script_move(EnemyObject& o) {
    const uint8_t* entry = o.path.get();
    const uint8_t dy = entry[2], dx = entry[3];
    // The upper six bits are the speed and bit 0 the direction: 65 gives 64 * 4 = 256, one pixel
    // down per step.
    move_y(o, (dy & 252) * 4u, (dy & 1) != 0);
    const unsigned sum = o.x_frac + (dx & 252) * 4u;
    o.x_frac = static_cast<uint8_t>(sum);
    bool left = (dx & 1) != 0;
    if ((o.motion & 0x20) != 0) left = !left;
    const int step = static_cast<int>(sum >> 8);
    o.sprite.x = static_cast<uint8_t>(o.sprite.x + (left ? -step : step));
    // move_y has already placed the second sprite, but with the old x.
    bomber_second_sprite_follow(o);
}

void bomber_climb(EnemyObject& o, uint16_t speed) { move_y(o, speed, false); }

void bomber_descend(EnemyObject& o, uint16_t speed) { move_y(o, speed, true); }

void bomber_second_sprite_follow(EnemyObject& o) {
    o.sprite2.x = o.sprite.x;
    o.sprite2.y = static_cast<uint8_t>(o.sprite.y + 16);
    // From y 240 on, adding 16 wraps the byte (240 becomes 0), so the second sprite needs the
    // opposite ninth y bit.
    o.sprite2.attr = o.sprite.y >= 240 ? static_cast<uint8_t>(o.sprite.attr ^ kAttrY8) : o.sprite.attr;
}

int bomber_gone_test(EnemyObject& o) {
    const bool gone = (below_bottom(o) && o.sprite.y >= 2 && o.sprite.y <= 223) || o.sprite.x == 240 || o.sprite.x == 241;
    if (!gone) return 0;
    free_both(o);
    return 1;
}

uint8_t bomber_random_x() {
    g_random_x_side ^= 1;
    const int base = g_random_x_side != 0 ? 24 : 72;
    const int v = (frame_counter + random_pool[kRequestPickByte] + mix_byte) & 0xFF;
    const int r = ++random_pool[0];
    // The low seven bits spread x over 24 to 151 or 72 to 199, the two bases taking turns. With v
    // 130 and r 20 the sum is 20 - 2 - 520 = -502, whose low seven bits are 10, so base 24 gives x
    // 34.
    return static_cast<uint8_t>(base + ((r - ((v / 64) & 3) - 4 * v) & 127));
}

}  // namespace vantrel
