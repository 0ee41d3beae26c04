// The flight of path planes by path type, and the turn scripts that steer
// path planes of types 3 and 4 and swooping planes toward the player.
#include <algorithm>
#include <cstdlib>

#include "games/vantrel/data/enemy_paths.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

// These are bits of motion, beside bits 0-1, which hold the run: 0 right, 1 left, 2 down, 3 up.
// The signs of a running turn's steps come from the run and mirror bits, so neither may change
// before its script ends.
constexpr uint8_t kTurnRunning = 0x04;
constexpr uint8_t kMirrored = 0x08;
constexpr uint8_t kAfterTurn = 0x20;

// Which run of the plane points toward the player, by its mirror bit, the
// player's side and level.
constexpr uint8_t kTowardQuadrant[8] = {0, 2, 3, 1, 3, 0, 1, 2};

// The fixed steps (dy, dx) of type 1 and 2 planes by motion bit 6 and bits 0-1.
constexpr int8_t kFixedSteps[2][4][2] = {{{2, 0}, {-2, -2}, {0, 2}, {0, -2}}, {{1, -2}, {-1, -1}, {-2, 1}, {-2, 0}}};

void set_code(EnemyObject& o) { o.sprite.code = heading_sprite_code(o); }

// object_move returns 1 both for a freed plane and for one that just came up from below the bottom
// edge. The status test tells them apart: the first gives 1 here, the second only stays undrawn
// for this frame.
int draw_unless_gone(EnemyObject& o, int moved) {
    if ((o.status & kObjActive) == 0) return 1;
    if (moved == 0) sprite_put(o.sprite);
    return 0;
}

int8_t neg(int8_t v) { return static_cast<int8_t>(-v); }

// The heading turns one frame within its group of eight.
uint8_t turn_frame(uint8_t h, bool up) { return static_cast<uint8_t>((h & ~7) | ((h + (up ? 1 : 7)) & 7)); }

// A step of a turn script of types 3 and 4 and of swooping planes, with its
// signs from the quadrant and mirror bits.
int turn_move(EnemyObject& o, const uint8_t* step) {
    auto dy = static_cast<int8_t>(step[0]);
    auto dx = static_cast<int8_t>(step[1]);
    const int q = o.motion & 3;
    // A script step of dy 2, dx 1 becomes -2, -1 on run 2 unmirrored and -2, 1 on run 2 mirrored.
    // script_heading turns the headings by the same cases, so a change to one needs the same
    // change in the other.
    if ((o.motion & kMirrored) == 0) {
        if ((q & 1) == 0) {
            dx = neg(dx);
            dy = neg(dy);
        }
    } else if (q == 1 || q == 2) {
        dy = neg(dy);
    } else {
        dx = neg(dx);
    }
    return object_move(o, dx, dy);
}

// A type 0 plane approaches on a slant, makes a scripted turn near the player, then flies the
// other way up or down for 32 frames before it asks for the next segment.
void type0_flight(EnemyObject& o) {
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    int moved = 0;
    if ((o.motion & kTurnRunning) != 0) {
        const uint8_t* step = o.script.get();
        auto dy = static_cast<int8_t>(step[0]);
        auto dx = static_cast<int8_t>(step[1]);
        if ((o.motion & kMirrored) != 0) dy = neg(dy);
        if ((o.family & 0x10) != 0) dx = neg(dx);
        moved = object_move(o, dx, dy);
        if ((o.status & kObjActive) == 0) return;
        // A script entry is dy, dx, then the duration and heading of the entry after it; a
        // duration of 0 ends the turn.
        if (--o.c24 == 0) {
            if (step[2] == 0) {
                // Flipping bit 0 reverses the vertical direction: motion 6 becomes 2, then 11, and
                // 43 with the after-turn bit.
                o.motion = static_cast<uint8_t>(((o.motion & ~kTurnRunning) ^ 0x09) | kAfterTurn);
                o.c24 = 32;
            } else {
                o.c24 = step[2];
                uint8_t h = step[3];
                // Mirrored, headings 16 and 20 change places, while 17 becomes 21.
                if ((o.motion & kMirrored) != 0) h = (h + 4) % 8 == 0 ? static_cast<uint8_t>(h - 4) : static_cast<uint8_t>(h + 4);
                o.heading = h;
                set_code(o);
                o.script = step + 4;
            }
        }
        draw_unless_gone(o, moved);
        return;
    }
    const uint8_t approach = o.family & 7;
    const int8_t dy = (o.motion & 1) != 0 ? 2 : -2;
    int8_t dx = 0;
    if (approach != 4) {
        o.c25 ^= 1;
        // Odd approach codes drift a pixel every frame, even ones every second frame; bit 1 sends
        // the drift left.
        if ((approach & 1) != 0 || o.c25 != 0) dx = (approach & 2) != 0 ? -1 : 1;
    }
    moved = object_move(o, dx, dy);
    if ((o.status & kObjActive) == 0) return;
    if ((o.motion & kAfterTurn) != 0) {
        // When no segment follows, the plane flies on as it is and asks again after 255 frames.
        if (--o.c24 == 0 && path_next_segment(o) == 0) o.c24 = 255;
    } else if (!below_bottom(o)) {
        const int line = o.sprite.y & 248;
        const bool down = (o.motion & 1) == 0;
        // With the player at y 100 a descending plane turns once its y is 119 or less (112 <= 96 +
        // 20), a climbing one from y 88 up.
        const bool at_line = down ? line <= (player_y & 248) + 20 : line >= (player_y & 248) - 8;
        const bool near = std::abs(o.sprite.x - (player_x + 8)) < 48 && std::abs(o.sprite.y - player_y) < 88;
        if (at_line || near) {
            const uint8_t* turn;
            bool mirror_x;
            if (approach == 4) {
                turn = kType0Turns[0];
                mirror_x = player_x < o.sprite.x;
            } else {
                turn = kType0Turns[(approach & 1) + 1];
                mirror_x = (approach & 2) != 0;
            }
            o.family = static_cast<uint8_t>((o.family & ~0x10) | (mirror_x ? 0x10 : 0));
            o.motion |= kTurnRunning;
            o.c24 = turn[0];
            o.heading = turn[1];
            set_code(o);
            o.script = turn + 2;
        }
    }
    draw_unless_gone(o, moved);
}

void type12_flight(EnemyObject& o) {
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    int moved;
    if ((o.motion & kTurnRunning) == 0) {
        if ((o.motion & 0x40) == 0) {
            // The unsigned difference drops planes lower than the player: 90 - 100 wraps to 65526
            // and fails the test, while 180 - 100 = 80 passes.
            const unsigned above = static_cast<unsigned>(object_y9(o) - player_y) & 0xFFFF;
            if (above < 88 && std::abs(o.sprite.x - (player_x + 8)) < 64) {
                const bool right = o.sprite.x > player_x + 8;
                o.motion = static_cast<uint8_t>((o.motion & 3) | kTurnRunning | (right ? kMirrored : 0));
                o.heading = right ? 33 : 39;
                o.sprite.code = o.heading;
                o.c23 = 0;
                o.c24 = kType12Turn[0];
                o.script = kType12Turn + 2;
            }
        }
        const int8_t* step = kFixedSteps[(o.motion & 0x40) != 0 ? 1 : 0][o.motion & 3];
        moved = object_move(o, step[1], step[0]);
    } else {
        const uint8_t* step = o.script.get();
        auto dx = static_cast<int8_t>(step[1]);
        if ((o.motion & kMirrored) != 0) dx = neg(dx);
        moved = object_move(o, dx, static_cast<int8_t>(step[0]));
        if ((o.status & kObjActive) == 0) return;
        if (--o.c24 == 0) {
            ++o.c23;
            // c23 counts finished steps, and the picture turns at the 13th: 33 to 34 when
            // mirrored, 39 to 38 when not.
            if (o.c23 == 13 || o.c23 == 0) {
                o.heading = turn_frame(o.heading, (o.motion & kMirrored) != 0);
                set_code(o);
            }
            if (step[2] == 0) {
                o.c24 = 255;
            } else {
                o.c24 = step[2];
                o.script = step + 4;
            }
        }
    }
    draw_unless_gone(o, moved);
}

void type34_flight(EnemyObject& o) {
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    if ((o.motion & kTurnRunning) != 0) {
        turn_pair_step(o, false);
        return;
    }
    // Family bit 2 is set by turn_pair_step when a turn ends on target. The next segment also
    // waits for heading 8, straight down.
    if ((o.family & 0x04) != 0 && o.heading == 8 && retreat == 0 && path_next_segment(o) != 0) {
        sprite_put(o.sprite);
        return;
    }
    const int across = std::abs(o.sprite.x - (player_x + 8));
    const int y = object_y_signed(o);
    const int up_down = below_bottom(o) ? player_y - y : std::abs(y - player_y);
    const int d = std::max(across, up_down);
    // The farther the player, the later the pair: a distance of 100 gives 12 - 5 = 7, made even 6,
    // so pair 3. Below 40, or when flying away from the player, it is pair 0.
    int index = 0;
    if (flies_toward_player(o)) {
        if ((o.family & 0x04) != 0 || d >= 120)
            index = 10;
        else if (d >= 40)
            index = (d / 8 - 5) & 254;
    }
    turn_pair_begin(o, kTurnPairs[index / 2]);
}

void type5_flight(EnemyObject& o) {
    if (--o.c23 == 0) {
        o.c23 = 4;
        o.heading = turn_frame(o.heading, (o.motion & 0x10) == 0);
        set_code(o);
    }
    int8_t dx, dy;
    run_step(o, &dx, &dy);
    const int moved = object_move(o, dx, dy);
    if ((o.status & kObjActive) == 0) return;
    // The heading comes back to a multiple of 8 once a roll, so a segment lasts at least one whole
    // roll.
    if ((o.heading & 7) == 0) path_next_segment(o);
    draw_unless_gone(o, moved);
}

}  // namespace

void run_step(const EnemyObject& o, int8_t* dx, int8_t* dy) {
    const auto s = static_cast<int8_t>(o.speed);
    *dx = 0;
    *dy = 0;
    switch (o.motion & 3) {
    case 0: *dx = s; break;
    case 1: *dx = neg(s); break;
    case 2: *dy = neg(s); break;
    default: *dy = s; break;
    }
}

void path_flight(EnemyObject& o) {
    switch (o.path_type) {
    case 0: type0_flight(o); break;
    case 1:
    case 2: type12_flight(o); break;
    case 3:
    case 4: type34_flight(o); break;
    default: type5_flight(o); break;
    }
}

// Headings run in sixteenths of a circle: 0 up, 4 left, 8 down, 12 right. Unmirrored even runs add
// half a circle; mirrored runs reflect, so 4 becomes 12 on run 0 and stays 4 on run 2.
uint8_t script_heading(const EnemyObject& o, uint8_t h) {
    const int q = o.motion & 3;
    if ((o.motion & kMirrored) != 0) {
        const bool odd = q == 1 || q == 2;
        return static_cast<uint8_t>((odd ? 8 - h : -h) & 15);
    }
    return (o.motion & 1) != 0 ? h : static_cast<uint8_t>((h + 8) & 15);
}

bool flies_toward_player(const EnemyObject& o) {
    // Unmirrored with the player to the left and lower, the index is 2 + 1 = 3, and only run 1,
    // left, counts as toward.
    const int index = ((o.motion & kMirrored) != 0 ? 4 : 0) + (player_x + 8 < o.sprite.x ? 2 : 0) +
                      (player_y < object_y_signed(o) ? 1 : 0);
    return (o.motion & 3) == kTowardQuadrant[index];
}

void turn_pair_begin(EnemyObject& o, const uint8_t* const* pair) {
    int c = o.motion & 3;
    if (c == 0 || c == 3) c ^= 3;  // even parity: its inverse
    if ((o.motion & kMirrored) != 0 && (c & 2) == 0) c |= 2;
    // Runs 0 and 1, across, end with an odd c and take the second script; runs 2 and 3 take the
    // first.
    const uint8_t* script = pair[(c & 1) != 0 ? 1 : 0];
    o.c23 = 0;
    o.c24 = script[0];
    o.heading = script_heading(o, script[1]);
    set_code(o);
    o.script = script + 2;
    o.motion |= kTurnRunning;
    // c29 holds the quarter heading a later turn must end on to be on target. An aligned start
    // sets it only while family bit 0 is clear, so it lasts over further turns; a start between
    // quarters replaces it at once.
    if ((o.heading & 3) != 0) {
        o.c29 = o.heading & 12;
        o.family |= 0x02;
    } else if ((o.family & 0x01) == 0) {
        o.c29 = o.heading & 12;
        o.family = static_cast<uint8_t>((o.family & ~0x02) | 0x01);
    }
    draw_unless_gone(o, turn_move(o, o.script.get()));
}

void turn_pair_step(EnemyObject& o, bool heading_down_ends) {
    const uint8_t* step = o.script.get();
    const int moved = turn_move(o, step);
    if ((o.status & kObjActive) == 0) return;
    // In a retreat the countdown stops, so the plane repeats its present step until it leaves the
    // playfield.
    if (retreat == 0 && --o.c24 == 0) {
        if (step[2] != 0) {
            o.c24 = step[2];
            o.heading = script_heading(o, step[3]);
            if ((o.heading & 3) != 0) o.family |= 0x02;
            set_code(o);
            o.script = step + 4;
        } else {
            const bool on_target = heading_down_ends ? o.heading == 8 : o.heading == o.c29;
            if (on_target) o.family = static_cast<uint8_t>((o.family | 0x04) & ~0x01);
            // The heading's quadrant, with up and right exchanged, is the new run.
            uint8_t q = o.heading & 12;
            if (q == 0)
                q = 12;
            else if (q == 12)
                q = 0;
            // Heading 0 gives run 3, 4 gives 1, 8 gives 2 and 12 gives 0. The mirror bit stays for
            // the next turn.
            o.motion = static_cast<uint8_t>((o.motion & ~(3 | kTurnRunning)) | (q >> 2));
            o.family &= static_cast<uint8_t>(~0x02);
        }
    }
    draw_unless_gone(o, moved);
}

}  // namespace vantrel
