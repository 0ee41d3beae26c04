// Formation flyers: their entry from the side, the move tables, the 16
// steering rules by heading and the stream's count.
#include "games/vantrel/program/enemies/formation.h"

#include <cstdlib>

#include "games/vantrel/data/formation_tables.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

namespace {

// Brings a flyer in from a side, steers it toward the player at intervals and keeps the stream's
// count when it goes. formation_start sets the heading and counters, formation_enter moves without
// steering until c21 runs out, and formation_fly then fires, moves and at each interval calls
// formation_steer. A decision compares quadrant and distances with the present heading and ends in
// one turn, or none. Once timer16 is 0 the heading no longer changes.
constexpr uint8_t kSteeringInterval[3] = {12, 12, 14};
constexpr uint16_t kFormationTime[32] = {360, 480, 540, 600, 480, 540, 540, 600, 540, 540,  600,
                                         600, 600, 660, 720, 780, 540, 540, 600, 660, 600,  720,
                                         840, 960, 720, 840, 960, 1200, 840, 1200, 1920, 1920};
// 1 turns to heading + 1, 2 to heading - 1.
constexpr uint8_t kTurnTable[32] = {1, 2, 1, 2, 2, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2,
                                    1, 2, 2, 1, 2, 2, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1};

int pattern_of(const EnemyObject& o) { return o.c24 % 3; }

// One decision: the flyer's quadrant against the player (bit 0 right of
// him, bit 1 above him) and the distances across and up or down, in 16-pixel
// steps.
struct Steer {
    // Every decision must end in exactly one call of turn or straight, since both draw the sprite
    // and formation_fly does not draw after steering.
    EnemyObject& o;
    int t;  // the turn table's offset for this heading
    int q;
    int dx, dy;

    void turn(int i) { formation_turn(o, kTurnTable[(t + i) & 31]); }
    // Turning the same way as last time keeps a flyer that faces away from the player circling,
    // rather than swinging back and forth.
    void repeat() { formation_turn(o, o.b37); }
    void straight() { sprite_put(o.sprite); }
    // The bit changes every 128 frames, so flyers deciding close together tend to turn the same
    // way.
    void random_turn() { formation_turn(o, (frame_counter & 0x80) != 0 ? 1 : 2); }
    // Each quadrant has two entries in the turn table, the second for when the up or down distance
    // is at least the one across.
    void pair(int qq, int ddx, int ddy) { turn((ddy >= ddx ? 1 : 0) + 2 * qq); }
    void pair(int qq) { pair(qq, dx, dy); }
    // Goes straight while neither distance is much over twice the other. With dx 96 and dy 80, the
    // halves are 48 and 32 and no turn follows; with dy 32, the half 48 is larger and the flyer
    // turns.
    void halving(int qq) {
        const int h = (dx / 2) & 240;
        if (dy == h) return straight();
        if (h >= dy) return pair(qq, h, dy);
        const int dy2 = (dy / 2) & 240;
        if (dx < dy2) return pair(qq, dx, dy2);
        straight();
    }
};

// straight_q is the quadrant in which this heading points at the player, and repeat_q the opposite
// one. The repeat applies only when the distances are equal; otherwise the table decides.
void steer_diagonal(Steer& s, int straight_q, int repeat_q) {
    if (s.dy == s.dx) {
        if (s.q == straight_q) return s.straight();
        if (s.q == repeat_q) return s.repeat();
        return s.pair(s.q);
    }
    if (s.q == straight_q) return s.halving(s.q);
    s.pair(s.q);
}

// Each rule has one quadrant that repeats the last turn whatever the distances are. Under rule A,
// quadrant 0 goes straight while dy is at least dx, and the remaining cases use the table.
void steer_odd(Steer& s, char rule, int q) {
    switch (rule) {
    case 'A':
        if (q == 3) return s.repeat();
        if (q != 0 || s.dy < s.dx) return s.pair(q);
        return s.straight();
    case 'B':
        if (q == 1) return s.repeat();
        if (q == 2 || s.dx < s.dy) return s.pair(q);
        return s.straight();
    case 'C':
        if (q == 0) return s.repeat();
        if (q == 1 || q == 2 || s.dy < s.dx) return s.pair(q);
        return s.straight();
    default:
        if (q == 2) return s.repeat();
        if (q == 1 && s.dx >= s.dy) return s.straight();
        return s.pair(q);
    }
}

}  // namespace

void formation_start(int row) {
    EnemyObject& o = enemy_objects[row];
    const uint8_t c = random_pool[kRequestPickByte];
    // Must be set before pattern_of, which reads it.
    o.c24 = formation_type;
    const FormationStart& start = kFormationStarts[pattern_of(o)];
    const uint8_t offset = start.stages[stage_index & 31][0];
    const uint8_t base = start.stages[stage_index & 31][1];
    if ((c & 4) != 0) {
        o.sprite.x = 1;
        // Gives the mirror image of the four headings used from the right: with offset 3 those are
        // 3 to 6, and these are 10 to 13.
        o.heading = static_cast<uint8_t>(((c & 3) - offset + 13) & 15);
    } else {
        o.sprite.x = 239;
        o.heading = static_cast<uint8_t>(((c & 3) + offset) & 15);
    }
    o.c22 = o.heading;
    object_set_y9(o, static_cast<uint8_t>(((frame_counter + offset) & start.y_mask) + base));
    o.timer16 = kFormationTime[stage_index & 31];
    o.c21 = static_cast<uint8_t>(16 + (c & 15));
    o.sprite.code = heading_sprite_code(o);
    o.state = 1;
    sprite_put(o.sprite);
}

void formation_enter(int row) {
    EnemyObject& o = enemy_objects[row];
    const int left = formation_move(o);
    // The move can end the flyer, so the stream must be told here, before any drawing or change of
    // state.
    if ((o.status & kObjActive) == 0) {
        formation_gone();
        return;
    }
    if (--o.c21 == 0) o.state = 2;
    if (left == 0) sprite_put(o.sprite);
}

int formation_move(EnemyObject& o) {
    // Odd and even headings have separate tables: heading 5 is row 2 of set 1. Two steps alternate
    // by frame, so steps of 1 and 2 pixels would average 1.5.
    const int set = o.c22 & 1;
    ++o.c23;
    const int8_t* step = kFormationMoves[pattern_of(o)][set][(o.c22 / 2) & 7][(o.c23 & 1) != 0 ? 0 : 1].data();
    return object_move(o, step[1], step[0]);
}

void formation_fly(int row) {
    EnemyObject& o = enemy_objects[row];
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    const int moved = formation_move(o);
    if ((o.status & kObjActive) == 0) {
        formation_gone();
        return;
    }
    if (o.timer16 != 0) {
        --o.timer16;
        // formation_enter leaves c21 at 0, so the first frame of this state decides at once. While
        // retreat is set or the flyer is below the bottom, the interval still restarts but nothing
        // is steered.
        if (o.c21 == 0 || --o.c21 == 0) {
            o.c21 = kSteeringInterval[pattern_of(o)];
            if (retreat == 0 && !below_bottom(o)) {
                formation_steer(o);
                return;
            }
        }
    }
    if (moved == 0) sprite_put(o.sprite);
}

void formation_turn(EnemyObject& o, uint8_t turn) {
    // Adding 15 modulo 16 is one step back, so 0 goes to 15. Any turn value other than 1 does
    // this.
    o.heading = static_cast<uint8_t>((o.heading + (turn == 1 ? 1 : 15)) & 15);
    // formation_move reads c22, not heading, so the two must stay equal.
    o.c22 = o.heading;
    o.b37 = turn;
    o.sprite.code = heading_sprite_code(o);
    sprite_put(o.sprite);
}

void formation_gone() {
    if (stream_count > 0) --stream_count;
    if (stream_count < stream_target) {
        // The replacements are counted as soon as they are asked for: with a target of 6, a loss
        // takes the count to 5, sets one pending and puts the count back to 6.
        stream_pending = static_cast<uint8_t>(stream_target - stream_count);
        stream_count = stream_target;
    }
}

void formation_steer(EnemyObject& o) {
    const int ax = player_x + 8;
    const int q = (o.sprite.x > ax ? 1 : 0) | (o.sprite.y > player_y ? 2 : 0);
    // Distances under 16 pixels become 0, which the straight headings take as being in line with
    // the player.
    Steer s{o, 0, q, std::abs(o.sprite.x - ax) & 240, std::abs(o.sprite.y - player_y) & 240};
    const int h = o.heading & 15;
    switch (h) {
    case 0:
        s.t = 8;
        if (s.dx != 0) {
            // The flyer holds its course while the distance across is at most half the height, in
            // 16-pixel steps: with dy 80 the half is 32, so dx 32 goes straight and dx 48 turns.
            // Headings 4, 8 and 12 apply the same test along their own axes.
            if ((q & 2) != 0 || ((s.dy / 2) & 240) < s.dx) return s.turn(q);
            return s.straight();
        }
        return (q & 2) != 0 ? s.repeat() : s.straight();
    case 4:
        s.t = 4;
        if (s.dy != 0) {
            if ((q & 1) == 0 || ((s.dx / 2) & 240) < s.dy) return s.turn(q);
            return s.straight();
        }
        return (q & 1) != 0 ? s.straight() : s.repeat();
    case 8:
        s.t = 0;
        if (s.dx != 0) {
            if ((q & 2) == 0 || ((s.dy / 2) & 240) < s.dx) return s.turn(q);
            return s.straight();
        }
        return (q & 2) != 0 ? s.straight() : s.random_turn();
    case 12:
        s.t = 12;
        if (s.dy != 0) {
            if ((q & 1) != 0 || ((s.dx / 2) & 240) < s.dy) return s.turn(q);
            return s.straight();
        }
        return (q & 1) != 0 ? s.repeat() : s.straight();
    case 2: s.t = 17; return steer_diagonal(s, 1, 2);
    case 6: s.t = 2; return steer_diagonal(s, 3, 0);
    case 10: s.t = 23; return steer_diagonal(s, 2, 1);
    case 14: s.t = 10; return steer_diagonal(s, 0, 3);
    default: break;
    }
    // The odd headings: those of the first column look at the quadrant with
    // its sides exchanged.
    static constexpr struct {
        int t;
        bool exchange;
        char rule;
    } kOdd[16] = {{}, {2, true, 'A'},   {}, {17, false, 'D'}, {}, {17, true, 'B'}, {}, {2, false, 'C'},
                  {}, {10, true, 'C'},  {}, {23, false, 'B'}, {}, {23, true, 'D'}, {}, {10, false, 'A'}};
    s.t = kOdd[h].t;
    // Headings h and 16 - h share a rule, with left and right exchanged for one of them. At
    // heading 1, a flyer right of and below the player has q 1, which becomes 0; with dx 64 and dy
    // 32, rule A reads turn entry 2 and the heading becomes 2.
    steer_odd(s, kOdd[h].rule, kOdd[h].exchange ? q ^ 1 : q);
}

}  // namespace vantrel
