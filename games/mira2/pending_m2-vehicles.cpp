// Stand-ins for pending_m2-vehicles.h. The map probes read plane A's window
// as the collision map does, with the two shapes our tests use: 0 (open) and
// 1 (solid); the contact search follows its rule; the rest do nothing.
#include "games/mira2/pending_m2-vehicles.h"

#include <cstdlib>
#include <cstring>

#include "games/mira2/framework/flow_words.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/renderer/planes.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/vehicles/vehicle_weapons.h"

namespace mira2 {

namespace {

// The cell is 16 pixels square: a sum of 428 gives cell 26. The attribute word is the second of
// the cell's two words, hence the + 2.
uint16_t attributes_at(const ObjectHead& h, int16_t dx, int16_t dy) {
    const uint16_t px = static_cast<uint16_t>(whole_pixels(h.x) + dx + whole_pixels(game_state.world.plane_a.x) + 64);
    const uint16_t py = static_cast<uint16_t>(whole_pixels(h.y) + dy + whole_pixels(game_state.world.plane_a.y));
    uint16_t a;
    std::memcpy(&a, &plane_a_window[plane_a_cell_offset(px >> 4, py >> 4) + 2], sizeof a);
    return a;
}

bool solid(uint16_t attributes) { return (attributes >> 10 & 31) == 1; }

// Bits 10-14 hold the shape and bit 15 the bank: 0x0400 returns 0x88 with out 0, 0x8400 returns 0
// with out 0x88.
uint8_t block(uint16_t attributes, uint8_t& out) {
    out = 0;
    if (!solid(attributes)) return 0;
    if (!(attributes & 0x8000)) return kGameTrue;
    out = kGameTrue;
    return 0;
}

// w and h are the sums of both boxes' extents from their centres, and the comparison is strict:
// with 8 + 8, a distance of 15 touches and 16 does not.
bool overlap(int w, int h, const ObjectHead& a, int adx, int ady, const ObjectHead& b, int bdx, int bdy) {
    const int16_t dx = static_cast<int16_t>(whole_pixels(a.x) + adx - (whole_pixels(b.x) + bdx));
    const int16_t dy = static_cast<int16_t>(whole_pixels(a.y) + ady - (whole_pixels(b.y) + bdy));
    return w != 0 && std::abs(dx) < w && std::abs(dy) < h;
}

}  // namespace

int8_t map_solid_at(const GameObject& a) { return solid(attributes_at(a.head, a.probe_dx, a.probe_dy)) ? 1 : 0; }
uint8_t map_block_at(const GameObject& a, uint8_t& out) { return block(attributes_at(a.head, a.probe_dx, a.probe_dy), out); }
uint8_t map_block_at(const PlayerState& a, uint8_t& out) {
    return block(attributes_at(a.head, a.probe_dx, a.probe_dy), out);
}
// Needs no shape check of its own, as solid() already takes shapes 25-31 as open.
uint8_t map_block_at_low(const GameObject& a, uint8_t& out) { return map_block_at(a, out); }

// Players are searched before objects and the first overlap wins, so a player hides any object
// touched at the same time.
uint8_t box_find_contact(GameObject& a, ObjectHead*& out) {
    for (PlayerState& p : game_state.players) {
        if (p.head.state < 64 || p.touch_w == 0) continue;
        if (overlap(a.block_w + p.touch_w, a.block_h + p.touch_h, a.head, a.touch_dx, a.touch_dy, p.head, p.touch_dx,
                    p.touch_dy)) {
            out = &p.head;
            return 1;
        }
    }
    const uint8_t state = a.head.state;
    // State 0 makes the search skip a itself when it sits in pool A; each way out below must put
    // the state back.
    a.head.state = 0;
    for (GameObject& o : game_state.objects.pool_a) {
        // Two objects that both carry kObjCountedEnemy do not block each other.
        if (o.head.state < 64 || o.block_w == 0 || (a.flags & o.flags & kObjCountedEnemy)) continue;
        if (overlap(a.block_w + o.block_w, a.block_h + o.block_h, a.head, a.touch_dx, a.touch_dy, o.head, o.touch_dx,
                    o.touch_dy)) {
            a.head.state = state;
            out = &o.head;
            return state;
        }
    }
    a.head.state = state;
    out = nullptr;
    return 0;
}

uint8_t map_block_at_low(const PlayerShot& s, uint8_t& out) {
    // Only x and y are read through the cast, so PlayerShot must keep them where ObjectHead has
    // them.
    return block(attributes_at(*reinterpret_cast<const ObjectHead*>(&s), s.probe_dx, s.probe_dy), out);
}
uint8_t map_block_at(const PlayerShot& s, uint8_t& out) { return map_block_at_low(s, out); }

namespace {

PlayerShot shot_records[3][kShotsPerPlayer];

ShotHandler handler_of(uint32_t id) {
    const uint32_t i = id & kRoutineIndexMask;
    return id >> kRoutineSegmentShift == kSegmentVehicles && i < vehicles_shot_routines.handler_count
               ? vehicles_shot_routines.handlers[i]
               : nullptr;
}

}  // namespace

PlayerShot* player_shots(int player_index) { return shot_records[player_index % 3]; }

// Position, velocity, sprite and owner are left as they were in the record.
void shot_init(PlayerShot& s, const ShotTemplate& t) {
    s.state = t.state;
    s.countdown = t.countdown;
    s.damage = t.damage;
    s.template3 = t.template3;
    s.layer = t.layer;
    s.mode = t.mode;
    s.box_dx = t.box_dx;
    s.box_dy = t.box_dy;
    s.box_w = t.box_w;
    s.box_h = t.box_h;
    s.handler_active = t.handler_active;
    s.handler_other = t.handler_other;
    s.step = t.step;
}

// Any state but kShotLive takes handler_other; an id outside the vehicles' table frees the shot.
void shot_run(PlayerShot& s) {
    const ShotHandler h = handler_of(s.state == kShotLive ? s.handler_active : s.handler_other);
    if (h)
        h(s);
    else
        shot_free(s);
}

void shot_anim_step(PlayerShot& s) {
    // A countdown of 1 runs the script now; 0 wraps to 255 and lasts 256 steps. The script's frame
    // record moves the shot itself, so this path returns before the move below.
    if (--s.countdown == 0) {
        shot_script_exec(s, s.step);
        return;
    }
    // The shift goes through unsigned to keep the sign without shifting a negative: vx -1 adds
    // -256.
    s.x += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(s.vx)) << 8);
    s.y += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(s.vy)) << 8);
}

// pos holds the block in its upper half and a byte offset in the lower: 0x0003000A is word 5 of
// block 3. Gotos are followed until a frame record or call; an end mark, a bad position, a cut-off
// record or 64 gotos in a row free the shot, so a looping script cannot hang the frame.
void shot_script_exec(PlayerShot& s, ScriptPos pos) {
    for (int walk = 0; walk < 64; ++walk) {
        const ScriptBlock* b = script_block_lookup(pos >> 16);
        const uint32_t at = (pos & 0xFFFF) / 2;
        if (!b || at >= b->count) break;
        const int16_t* w = b->words + at;
        if (w[0] == kScriptEnd) break;
        if (w[0] == kScriptGoto || w[0] == kScriptCall) {
            if (b->count - at < 3) break;
            const uint32_t target = static_cast<uint16_t>(w[1]) | static_cast<uint32_t>(static_cast<uint16_t>(w[2])) << 16;
            if (w[0] == kScriptGoto) {
                pos = target;
                continue;
            }
            const uint32_t i = target & kRoutineIndexMask;
            if (target >> kRoutineSegmentShift != kSegmentVehicles || i >= vehicles_shot_routines.call_count) break;
            // The routine gets the position of the call word itself and step is not advanced, so
            // going on is left to the routine.
            vehicles_shot_routines.calls[i](s, pos);
            return;
        }
        if (b->count - at < 5) break;
        s.countdown = static_cast<uint8_t>(w[0]);
        s.sprite = w[1];
        s.frame_attr = static_cast<uint16_t>(w[2]);
        // 255 in the x word keeps both velocities, and the y word is then ignored.
        if (w[3] != kShotKeepVelocity) {
            s.vx = w[3];
            s.vy = w[4];
        }
        // Five words are 10 bytes, so step names the record after this one.
        s.step = pos + 10;
        s.x += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(s.vx)) << 8);
        s.y += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(s.vy)) << 8);
        return;
    }
    shot_free(s);
}

void shot_free(PlayerShot& s) { s.state = 0; }

void player_weapon_step(PlayerState&, PlayerShot*) {}
void mega_crash_check(PlayerState&) {}
void player_entry_point_set(int16_t, int16_t) {}

}  // namespace mira2
