// Flank planes: the start at a side, the eleven states of their script
// chain, the dives and the rolls.
#include "games/vantrel/program/enemies/flank.h"

#include <algorithm>
#include <cstdlib>

#include "games/vantrel/data/flank_scripts.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

// Flies one plane from its entry at a side through a chain of scripts, one state handler a frame.
// The high variant goes from state 1 to a dive in state 9 and a roll in state 10; the low one
// passes through states 2 to 4 and then either joins that dive or goes on through 5 to state 6, or
// to 7 and 8. States 6, 8 and 10 are final. A script is a row of four-byte steps (frames, heading,
// dy, dx) ended by a zero count, with path and c22 marking the place in it.
constexpr uint8_t kMirrored = 0x08;
constexpr uint8_t kLowVariant = 0x80;

bool mirrored(const EnemyObject& o) { return (o.motion & kMirrored) != 0; }

// The player lies on the side the plane came in from.
bool player_behind(const EnemyObject& o) {
    return mirrored(o) ? player_x >= o.sprite.x : player_x < o.sprite.x;
}

void set_code(EnemyObject& o) { o.sprite.code = heading_sprite_code(o); }

void fire(EnemyObject& o) { enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y); }

// Expects d already rounded down to a multiple of 16, so the table index runs from 0 to 4; 176
// gives 2.
void further_dive(EnemyObject& o, int d) {
    if (d >= 224)
        flank_script_begin(o, kFlankI);
    else if (d < 144)
        flank_script_begin(o, kFlankJ);
    else
        flank_script_begin(o, kFlankFurtherDives[(d - 144) / 16]);
}

// This entry path has two-byte steps (frames, dx), so flank_script_step cannot play it. The height
// stays fixed, and retreat doubles the sideways speed.
void low_entry(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    int dx = static_cast<int8_t>(step[1]);
    if (mirrored(o)) dx = -dx;
    if (retreat != 0) dx *= 2;
    o.sprite.x = static_cast<uint8_t>(o.sprite.x + dx);
    if (--o.c22 != 0) return;
    if (step[2] == 0) {
        flank_script_begin(o, kFlankC);
        o.state = 2;
        return;
    }
    o.path = step + 2;
    o.c22 = step[2];
}

// State 3: the climb, drawn without the off-playfield test (1 when drawn).
int climb(EnemyObject& o) {
    o.sprite.y = static_cast<uint8_t>(o.sprite.y + o.speed);
    // The count left by state 2, 1 to 8 frames, starts running only at height 128, which spreads
    // out where the planes level off.
    if (o.sprite.y >= 128 && --o.c22 == 0) {
        if (retreat != 0) {
            object_draw_or_remove(o);
            return 1;
        }
        flank_script_begin(o, kFlankA);
        o.state = 4;
    }
    sprite_put(o.sprite);
    return 1;
}

// Must follow the start of the roll's script, because flank_script_begin writes a heading of 0-15
// over this one. A timer of 1 makes the next flank_roll_animate change the frame at once.
void roll_start(EnemyObject& o, uint8_t heading) {
    o.heading = heading;
    o.c24 = 1;
    set_code(o);
}

// State 10: the roll's step backwards.
void reverse_step(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    const auto dx = static_cast<int8_t>(step[3]);
    object_move_xy(o, mirrored(o) ? dx : static_cast<int8_t>(-dx), static_cast<int8_t>(-static_cast<int8_t>(step[2])));
    int ended = 0;
    if (--o.c22 == 0) {
        if (step[4] == 0) {
            ended = 1;
        } else {
            o.path = step + 4;
            o.c22 = step[4];
        }
    }
    flank_roll_animate(o, ended);
}

// One frame of states 1-10; 1 when the plane has been drawn already.
int run_state(EnemyObject& o) {
    switch (o.state & 15) {
    case 1:
        if ((o.motion & kLowVariant) != 0)
            low_entry(o);
        else if (flank_script_step(o) != 0)
            flank_dive_choose(o);
        return 0;
    case 2:
        if (flank_script_step(o) != 0) {
            o.c22 = static_cast<uint8_t>(1 + (frame_counter & 7));
            o.state = 3;
        }
        return 0;
    case 3: return climb(o);
    case 4:
        if (flank_script_step(o) != 0) {
            if (player_y < 112) {
                flank_dive_choose(o);
            } else {
                flank_script_begin(o, kFlankD);
                o.c21 = 2;
                o.state = 5;
            }
        }
        return 0;
    case 5:
        fire(o);
        if (flank_script_step(o) == 0) return 0;
        // c21 starts at 2, so kFlankD is followed by kFlankH once before the next state is chosen.
        if (--o.c21 != 0) {
            flank_script_begin(o, kFlankH);
            return 0;
        }
        o.state = 6;
        if (player_y < 112 || player_behind(o)) {
            flank_script_begin(o, kFlankI);
            o.c21 = 2;
        } else {
            const int d = std::max(std::abs(player_y - o.sprite.y) & 240, std::abs(player_x - o.sprite.x) & 240);
            further_dive(o, d);
            o.state = 7;
        }
        return 0;
    case 6:
        if (flank_script_step(o) != 0) {
            if (--o.c21 != 0)
                flank_script_begin(o, kFlankK);
            else
                o.c22 = 255;
        }
        return 0;
    case 7:
        fire(o);
        if (flank_script_step(o) != 0) {
            const uint8_t h = o.heading;  // the roll starts from the way it faces
            if (player_behind(o))
                flank_roll_choose(o, std::abs(player_x - o.sprite.x));
            else
                flank_script_begin(o, kFlankL);
            // The heading is rounded down to a quarter turn and moved into the roll frames: 13
            // gives 12 + 16 = 28.
            roll_start(o, static_cast<uint8_t>((h & 12) + 16));
            o.state = 8;
        }
        return 0;
    case 8:
        fire(o);
        flank_roll_animate(o, flank_script_step(o));
        return 0;
    case 9:
        fire(o);
        if (flank_script_step(o) != 0) {
            const uint8_t h = o.heading;
            if (player_y < o.sprite.y) {
                // The sides are the reverse of player_behind because state 10 plays the chosen
                // roll with its moves negated.
                if (mirrored(o) ? player_x < o.sprite.x : player_x >= o.sprite.x)
                    flank_roll_choose(o, std::abs(player_x - o.sprite.x));
                else
                    flank_script_begin(o, kFlankL);
            } else {
                flank_script_begin(o, kFlankM);
            }
            // Here the quarters lie eight frames apart, so heading 13 gives 2 * 12 + 16 = 40.
            roll_start(o, static_cast<uint8_t>(2 * (h & 12) + 16));
            o.state = 10;
        }
        return 0;
    case 10:
        fire(o);
        reverse_step(o);
        return 0;
    default: return 0;
    }
}

}  // namespace

void flank_step(int row) {
    EnemyObject& o = enemy_objects[row];
    if ((o.state & 15) == 0) {
        flank_start(row);
        return;
    }
    // climb draws for itself and returns 1, which prevents a second draw here. A plane that is no
    // longer active is not drawn either.
    if (run_state(o) == 0 && (o.status & kObjActive) != 0) object_draw_or_remove(o);
}

void flank_start(int row) {
    EnemyObject& o = enemy_objects[row];
    count_appeared();
    mix_byte = static_cast<uint8_t>(mix_byte + frame_counter);
    const bool right = (mix_byte & 4) != 0;
    o.sprite.x = right ? 239 : 1;
    const uint8_t r = object_random(row);
    const bool low = (o.colour & 1) != 0;
    if (!low) {
        o.heading = 0;
        o.sprite.code = 104;
        object_set_y9(o, 128 + (r & 31));
        o.motion = right ? 3 : 11;
        o.path = kFlankA;
    } else {
        object_set_y9(o, 8 + (r & 31));
        o.heading = right ? 4 : 12;
        o.sprite.code = right ? 108 : 100;
        // The mirror bit goes the other way round from the high variant: a low plane from the
        // right has it (137), one from the left does not (128).
        o.motion = right ? 137 : 128;
        o.c24 = 64;
        o.speed = 2;
        o.path = kFlankB;
    }
    o.c22 = o.path.get()[0];
    o.motion = static_cast<uint8_t>((o.motion & ~kLowVariant) | (low ? kLowVariant : 0));
    o.state = 1;
}

void flank_script_begin(EnemyObject& o, const uint8_t* script) {
    o.path = script;
    o.c22 = script[0];
    // Mirroring negates the heading modulo 16, so 4 becomes 12 while 0 and 8 stay.
    o.heading = mirrored(o) ? static_cast<uint8_t>(-script[1] & 15) : static_cast<uint8_t>(script[1] & 15);
    set_code(o);
}

void flank_script_move(EnemyObject& o, const uint8_t* step) {
    auto dx = static_cast<int8_t>(step[3]);
    if (mirrored(o)) dx = static_cast<int8_t>(-dx);
    object_move_xy(o, dx, static_cast<int8_t>(step[2]));
}

int flank_script_step(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    flank_script_move(o, step);
    // The move comes before the count, so a step of n frames moves n times. When 1 is returned,
    // path still points at the last step and c22 is 0, so the caller must begin another script or
    // reload the count.
    if (--o.c22 != 0) return 0;
    const uint8_t* next = step + 4;
    if (next[0] == 0) {
        if (retreat == 0) return 1;
        o.c22 = step[0];  // the last step goes on
        return 0;
    }
    o.path = next;
    o.c22 = next[0];
    // A rolling plane's frames are the roll's own.
    if (o.heading < 16) {
        o.heading = mirrored(o) ? static_cast<uint8_t>(-next[1] & 15) : static_cast<uint8_t>(next[1] & 15);
        set_code(o);
    }
    return 0;
}

// Only a player on the side that player_behind tests gives a distance; otherwise it stays -1 and
// kFlankE is taken. From 176 to 223 the table index is 0 to 2: 200 / 16 - 11 = 1.
void flank_dive_choose(EnemyObject& o) {
    int a = -1;
    if (mirrored(o) && player_x > o.sprite.x) a = player_x - o.sprite.x;
    if (!mirrored(o) && player_x < o.sprite.x) a = o.sprite.x - player_x;
    if (a < 0 || a < 176)
        flank_script_begin(o, kFlankE);
    else if (a >= 224)
        flank_script_begin(o, kFlankF);
    else
        flank_script_begin(o, kFlankDives[a / 16 - 11]);
    set_code(o);
    o.state = 9;
}

void flank_roll_choose(EnemyObject& o, int distance) {
    // Gives a column of 0 to 7; a distance of 150 rounds to 144, is capped at 112 and gives 7.
    const int across = std::min(distance & 240, 112) / 16;
    const int dy = std::abs(player_y - o.sprite.y);
    const int up_down = dy >= 128 ? 4 : dy / 16;
    flank_script_begin(o, kFlankRolls[across][up_down]);
}

void flank_roll_animate(EnemyObject& o, int ended) {
    if (ended != 0) o.c22 = 255;
    if (--o.c24 != 0) return;
    o.c24 = 2;
    const uint8_t h = o.heading;
    // Only the low three bits turn, so the plane stays within its group of eight frames. Adding 7
    // steps back by one: unmirrored, 28 goes to 27 and 24 wraps to 31.
    o.heading = static_cast<uint8_t>((h & ~7) | ((h + (mirrored(o) ? 1 : 7)) & 7));
    set_code(o);
}

}  // namespace vantrel
