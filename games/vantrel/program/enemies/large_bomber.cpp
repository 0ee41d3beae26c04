// The large bomber: its rise, the weave and swing modes along its speed
// scripts, its parts and sprite phases, its fall and big explosion.
#include "games/vantrel/program/enemies/large_bomber.h"

#include <cstring>

#include "games/vantrel/data/enemy_looks.h"
#include "games/vantrel/data/large_bomber_data.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/giant_bomber.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

// Flies a bomber built from a body sprite and three parts that follow it at fixed offsets.
// large_bomber_step passes giant bombers on, and otherwise goes from start to rise to
// large_bomber_mode, which runs the flight as a chain of modes. Two speed scripts, one per axis,
// set how fast it moves, while the weave bits set the direction. When it is shot down,
// large_bomber_destroy_run plays the first explosion and then returns it to the mode chain for the
// fall, the big explosion and the score. The parts and the phase are shared variables, so one
// large bomber can exist at a time.
SpriteSlot large_bomber_parts[3] = {{kNoSprite, 0, 0, 0, 0}, {kNoSprite, 0, 0, 0, 0}, {kNoSprite, 0, 0, 0, 0}};
uint8_t large_bomber_phase = 0;
uint8_t large_bombers_shot = 0;

namespace {

// The order matters: a retreat applies to modes up to kSwing, and the destroy-all item skips
// values above 4.
enum Mode : uint8_t { kRising, kWeave, kSecondWeave, kSwing, kLeaving, kGoingDown, kBigExplosion, kScoreShown };

constexpr uint8_t kSwingCounts[3] = {1, 2, 4};
constexpr uint8_t kExplosionPhases[8] = {8, 9, 10, 8, 9, 10, 11, 12};
constexpr uint16_t kSwingTime = 6 * 60;
// Bits 0 and 1 are opposites, as are bits 2 and 3, so XOR with 0x03 reverses x and with 0x0C
// reverses y. Starting from 9 (right, up), 0x0C gives 5 (right, down).
constexpr uint8_t kWeaveRight = 0x01, kWeaveLeft = 0x02, kWeaveDown = 0x04;

// The same byte is the delay counter while the bomber is being destroyed, so it holds a mode only
// outside that time.
uint8_t& mode_of(EnemyObject& o) { return o.c21; }
uint8_t& weave_of(EnemyObject& o) { return o.c23; }
int pattern_of(const EnemyObject& o) { return o.path_id % 3; }

uint8_t with_palette(uint8_t attr, int palette) { return static_cast<uint8_t>((attr & 0xF0) | (palette & 15)); }

// A speed script: a first duration, then (speed, next duration) pairs; a
// next duration of 0 keeps the last speed. `at` is the current pair.
void speed_begin(console::Ref32<const uint8_t>& at, uint8_t& count, const uint8_t* script) {
    count = script[0];
    at = script + 1;
}

// Counts the step down: 1 when the script has come to its end.
int speed_advance(console::Ref32<const uint8_t>& at, uint8_t& count) {
    // For a script of 10, 40, 5, 80, 0 the speed is 40 for 10 calls and 80 for 5, then 1 is
    // returned. The count is left at 0, so further calls wrap it to 255 and the last speed holds.
    if (--count != 0) return 0;
    const uint8_t* pair = at.get();
    if (pair[1] == 0) return 1;
    count = pair[1];
    at = pair + 2;
    return 0;
}

void weave_scripts(EnemyObject& o, int x_entry, int y_entry) {
    speed_begin(o.path, o.c22, kLargeSwings[x_entry]);
    speed_begin(o.script, o.c25, kLargeSwings[y_entry]);
}

// The first weave uses scripts 0-2 for x and 3-5 for y; the second uses 7, 9 or 11 for x and 6, 8
// or 10 for y.
void first_weave(EnemyObject& o) { weave_scripts(o, pattern_of(o), pattern_of(o) + 3); }
void second_weave(EnemyObject& o) { weave_scripts(o, 7 + 2 * pattern_of(o), 6 + 2 * pattern_of(o)); }

// Moves one axis by 2 x speed / 256 pixels a frame.
int speed_step(uint8_t& fraction, uint8_t speed) {
    // Speed 200 adds 400: from a fraction of 0 it moves 1 pixel and keeps 144, then 544 moves 2
    // and keeps 32.
    const unsigned sum = fraction + 2u * speed;
    fraction = static_cast<uint8_t>(sum);
    return static_cast<int>(sum >> 8);
}

void big_explosion_start(EnemyObject& o) {
    mode_of(o) = kBigExplosion;
    o.c24 = 7;
    o.c30 = 0;
    sprite_hide(large_bomber_parts[2]);
    large_bomber_parts[1].code = kBigExplosionPairs[0][0];
    large_bomber_parts[0].code = kBigExplosionPairs[0][1];
    for (int i = 0; i < 2; ++i) {
        SpriteSlot& p = large_bomber_parts[i];
        p.attr = static_cast<uint8_t>(0x60 | (p.attr & kAttrY8) | ((o.colour + 6) & 15));
    }
    // Part 1 normally sits 16 to the left; here it is lined up with part 0, so the two pictures
    // stand one above the other.
    large_bomber_parts[1].x = large_bomber_parts[0].x;
}

void big_explosion(EnemyObject& o) {
    if (--o.c24 != 0) return;
    o.c24 = 7;
    // Ten picture pairs of 7 frames each take 70 frames before the score picture replaces them.
    if (++o.c30 < 10) {
        large_bomber_parts[1].code = kBigExplosionPairs[o.c30][0];
        large_bomber_parts[0].code = kBigExplosionPairs[o.c30][1];
        return;
    }
    // The score picture: part 0 and the body beside it.
    const LargeScoreLook& look = kLargeScoreLooks[large_bombers_shot > 14 ? 14 : large_bombers_shot];
    SpriteSlot& p0 = large_bomber_parts[0];
    p0.code = look.left;
    p0.attr = with_palette(p0.attr, 14);
    o.sprite.code = look.right;
    // The body takes part 0's upper attribute bits, including bit 8 of y, so both halves of the
    // score stand on the same line.
    o.sprite.attr = with_palette(static_cast<uint8_t>((o.sprite.attr & 0x0F) | (p0.attr & 0xF0)), 14);
    o.sprite.x = static_cast<uint8_t>(p0.x + 16);
    o.sprite.y = p0.y;
    sprite_hide(large_bomber_parts[1]);
    o.c24 = 64;
    // Raised after the look was chosen, so the first bomber shows entry 0. It stops at 14.
    if (large_bombers_shot < 14) ++large_bombers_shot;
    mode_of(o) = kScoreShown;
}

void going_down(EnemyObject& o) {
    if (--o.c24 == 0) {
        // The fall starts in phase 2 with 8 frames left, then shows phases 3 to 6 for 22 frames
        // each: 96 frames, sinking one line in each, before the big explosion.
        if (++large_bomber_phase <= 6) {
            o.c24 = 22;
            large_bomber_set_phase(o);
        } else {
            big_explosion_start(o);
        }
    }
    large_bomber_set_y(o, (object_y9(o) - 1) & 0x1FF);
    // The highest part is 48 lines above the body, so at 64 lines down even that part has passed
    // the edge.
    if (object_y_signed(o) < -64) {  // the whole bomber is below the bottom edge
        large_bomber_free(o);
        return;
    }
    large_bomber_draw(o);
}

}  // namespace

// The bonus stops growing at 14: a count of 3 gives 3500, and 14 or more gives 9000.
uint32_t large_bomber_points(int shot_before) { return 2000 + 500u * static_cast<uint32_t>(shot_before > 14 ? 14 : shot_before); }

void large_bomber_step(int row) {
    EnemyObject& o = enemy_objects[row];
    if ((o.family & kGiantBomber) != 0) {
        giant_step(row);
        return;
    }
    switch (o.state & 3) {
    case 0: large_bomber_start(o); break;
    case 1: large_bomber_rise(o); break;
    default:
        // Hit tests begin in state 2, so the bomber is not tested while it rises in from below the
        // edge.
        large_bomber_body_hit_test(o);
        shot_hit_test(o);
        large_bomber_mode(o);
        break;
    }
    // The mode may just have freed the bomber, and its sprites must then be left alone.
    if ((o.status & kObjActive) == 0) return;
    o.blink ^= 1;
    if ((o.blink & 1) == 0) large_bomber_parts[1].attr ^= 1;
    if ((o.blink & 2) != 0) {
        // The top three bits of blink count 0 to 6, so while bit 1 is set the palette bit of all
        // four sprites flips every 7 frames.
        int timer = (o.blink >> 5) + 1;
        if (timer >= 7) {
            timer = 0;
            o.sprite.attr ^= 2;
            for (SpriteSlot& p : large_bomber_parts) p.attr ^= 2;
        }
        o.blink = static_cast<uint8_t>((o.blink & 0x1F) | (timer << 5));
    }
}

void large_bomber_start(EnemyObject& o) {
    large_bomber_phase = 0;
    o.hits = 0;
    o.group = 0;
    o.blink = 0;
    std::memset(award_digits, 0, sizeof award_digits);
    count_appeared();
    large_bomber_set_phase(o);
    large_bomber_set_x(o, static_cast<uint8_t>(48 + (frame_counter & 127)));
    // 448 is 64 lines below the wrap at 512, which puts the whole bomber just under the bottom
    // edge.
    large_bomber_set_y(o, 448);
    play_sound(1);
    large_bomber_draw(o);
    o.c29 = kLargeStopHeights[(stage_index / 2) & 31];
    // Patterns 0, 1 and 2 come from the counter's low two bits; 3 is turned into 0, so pattern 0
    // takes two of the four values.
    o.path_id = static_cast<uint8_t>((frame_counter & 3) == 3 ? 0 : frame_counter & 3);
    o.b36 = o.b37 = kSwingCounts[pattern_of(o)];
    o.fire_timer = 1;
    mode_of(o) = kRising;
    o.burst = 0;
    o.state = 1;
    o.timer16 = kSwingTime;
}

void large_bomber_rise(EnemyObject& o) {
    large_bomber_set_y(o, (object_y9(o) + 1) & 0x1FF);
    large_bomber_draw(o);
    // One line a frame from 448 brings the body to 0 after 64 frames. The mode is still kRising,
    // so the climb goes on in large_bomber_mode up to the stop height.
    if (!below_bottom(o) && (large_bomber_parts[2].attr & kAttrY8) == 0) {
        o.state = 2;
        weave_of(o) = 0;
        o.c22 = 0;
    }
}

void large_bomber_mode(EnemyObject& o) {
    uint8_t& mode = mode_of(o);
    // Modes past kLeaving are left alone, so a bomber already going down finishes its explosion
    // and score.
    if (retreat != 0 && mode <= kSwing) mode = kLeaving;
    uint8_t& weave = weave_of(o);
    switch (mode) {
    case kRising:
        large_bomber_set_y(o, (object_y9(o) + 1) & 0x1FF);
        if (!below_bottom(o) && o.sprite.y > o.c29) {
            // From the right half it heads left (10) and from the left half right (9), towards the
            // farther side.
            weave = o.sprite.x >= 112 ? 10 : 9;
            o.family |= 0x80;
            first_weave(o);
            mode = kWeave;
            o.status &= static_cast<uint8_t>(~kObjFlag4);
        }
        break;
    case kWeave:
        large_bomber_fire(o);
        // The turn depends on x alone. The script ends are ignored here, so the last speeds hold
        // until the bomber passes 151 or 72.
        if (((weave & kWeaveRight) != 0 && o.sprite.x > 151) || ((weave & kWeaveRight) == 0 && o.sprite.x < 72)) {
            weave ^= 0x0C;
            second_weave(o);
            mode = kSecondWeave;
        } else {
            large_bomber_move(o);
            speed_advance(o.path, o.c22);
            speed_advance(o.script, o.c25);
        }
        break;
    case kSecondWeave:
        large_bomber_fire(o);
        large_bomber_move(o);
        speed_advance(o.path, o.c22);
        if (speed_advance(o.script, o.c25) != 0) {
            weave ^= 0x03;
            second_weave(o);
            mode = kSwing;
        }
        break;
    case kSwing:
        large_bomber_fire(o);
        large_bomber_move(o);
        // Each end of the x script uses up one of b36's 1, 2 or 4 runs, and x reverses at the last
        // one. y reverses at every end of its own script.
        if (speed_advance(o.path, o.c22) != 0) {
            speed_begin(o.path, o.c22, kLargeSwings[pattern_of(o)]);
            if (--o.b36 == 0) {
                o.b36 = o.b37;
                weave ^= 0x03;
            }
        }
        if (speed_advance(o.script, o.c25) != 0) {
            speed_begin(o.script, o.c25, kLargeSwings[pattern_of(o) + 3]);
            weave ^= 0x0C;
        }
        if (--o.timer16 == 0) mode = kLeaving;
        break;
    case kLeaving:
        large_bomber_set_y(o, (object_y9(o) + 1) & 0x1FF);
        // Climbing past 255 sets bit 8 as well, so the low byte tells top from bottom: the flight
        // begins at 448, whose low byte is 192.
        if (below_bottom(o) && o.sprite.y < 192) {  // past the top
            large_bomber_free(o);
            return;
        }
        break;
    // The fall draws or frees the bomber itself, so it must not reach the shared draw below.
    case kGoingDown: going_down(o); return;
    case kBigExplosion: big_explosion(o); break;
    default:
        if (--o.c24 == 0) {
            sprite_hide(o.sprite);
            sprite_hide(large_bomber_parts[0]);
            large_bomber_free(o);
            return;
        }
        break;
    }
    large_bomber_draw(o);
}

void large_bomber_set_phase(EnemyObject& o) {
    const uint8_t* record = kLargePhases[large_bomber_phase % kLargePhaseCount];
    o.sprite.code = record[0];
    // The low five bits, palette and bit 8 of y, are kept, so a phase change alters neither colour
    // nor height.
    o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & 0x1F) | record[1]);
    for (int i = 0; i < 3; ++i) {
        SpriteSlot& p = large_bomber_parts[i];
        p.code = record[2 + 2 * i];
        p.attr = static_cast<uint8_t>((p.attr & 0x1F) | record[3 + 2 * i]);
    }
}

void large_bomber_set_x(EnemyObject& o, uint8_t x) {
    o.sprite.x = x;
    large_bomber_parts[0].x = x;
    large_bomber_parts[1].x = static_cast<uint8_t>(x - 16);
    large_bomber_parts[2].x = static_cast<uint8_t>(x + 8);
}

void large_bomber_set_y(EnemyObject& o, unsigned y9) {
    object_set_y9(o, y9 & 0x1FF);
    for (int i = 0; i < 3; ++i) {
        SpriteSlot& p = large_bomber_parts[i];
        // Bit 8 is worked out for each part, so the bomber can straddle the edge: with the body at
        // 500 the parts are at 4, 20 and 36.
        const unsigned y = (y9 + 16u * (i + 1)) & 0x1FF;
        p.y = static_cast<uint8_t>(y);
        p.attr = static_cast<uint8_t>((p.attr & ~kAttrY8) | ((y & 0x100) != 0 ? kAttrY8 : 0));
    }
}

void large_bomber_draw(EnemyObject& o) {
    sprite_put(o.sprite);
    for (const SpriteSlot& p : large_bomber_parts) sprite_put(p);
}

// Needs both scripts to have been started, since it reads the current speeds through them. The
// direction comes from bits 1 and 2 of the weave; bit 0 plays no part here.
void large_bomber_move(EnemyObject& o) {
    const uint8_t weave = weave_of(o);
    const int dx = speed_step(o.x_frac, o.path.get()[0]);
    large_bomber_set_x(o, static_cast<uint8_t>(o.sprite.x + ((weave & kWeaveLeft) != 0 ? -dx : dx)));
    const int dy = speed_step(o.y_frac, o.script.get()[0]);
    large_bomber_set_y(o, (object_y9(o) + ((weave & kWeaveDown) != 0 ? -dy : dy)) & 0x1FF);
}

void large_bomber_free(EnemyObject& o) {
    sprite_clear_and_free(o.sprite);
    for (SpriteSlot& p : large_bomber_parts) sprite_clear_and_free(p);
    o.status = 0;
    large_bomber_mark = 0;
    play_sound(11);
}

void large_bomber_destroy_start(EnemyObject& o) {
    o.sprite.attr = with_palette(o.sprite.attr, o.colour + 6);
    for (SpriteSlot& p : large_bomber_parts) p.attr = with_palette(p.attr, o.colour + 6);
    // A phase other than 0 takes the bomber out of the hit and ramming tests during the explosion.
    large_bomber_phase = 7;
    large_bomber_set_phase(o);
    large_bomber_draw(o);
    // Writes over the mode with a delay of 5; large_bomber_destroy_run sets a mode again when the
    // explosion ends.
    o.c21 = 5;
    if (player_dying == 0) {
        play_sound(11);
        play_sound(2);
    }
}

void large_bomber_destroy_run(EnemyObject& o) {
    if (--o.c21 != 0) return;
    o.c21 = 7;
    // With c30 starting at 0, eight phases follow at 7-frame steps after the first 5, and the fall
    // begins on call 61.
    if (o.c30 < 8) {
        large_bomber_phase = kExplosionPhases[o.c30++];
        large_bomber_set_phase(o);
        large_bomber_draw(o);
        return;
    }
    // Burnt out, it goes down.
    for (int i = 0; i < 2; ++i) large_bomber_parts[i].attr = with_palette(large_bomber_parts[i].attr, 2 * o.colour);
    large_bomber_phase = 2;
    large_bomber_set_phase(o);
    large_bomber_draw(o);
    o.status = static_cast<uint8_t>((o.status & ~(kObjHit | kObjDestroying)) | kObjFlag3 | kObjFlag4);
    weave_of(o) = kWeaveDown;
    o.c24 = 8;
    // Replaces the delay of 7 just stored in the same byte, which would otherwise be read as
    // kScoreShown.
    mode_of(o) = kGoingDown;
    o.state = 2;
}

}  // namespace vantrel
