// The escorts: placed when the power-up is taken, they fly in from the top
// of the playfield beside the ship, settle by two short paths of offsets and
// attach; attached they follow the ship and copy its bank; hit, they explode.
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/save/play_recorder.h"

namespace vantrel {

// Runs each escort through a life held in its flags: waiting for a sprite entry, joining,
// attached, exploding, and back to 0. escorts_place reserves the sprite entries; escorts_step,
// which the player task calls just before it, drives the rest. While the leaving or rejoining flag
// is set, the tasks of slot 2 own the y of an attached escort and escort_step sets its x alone.
Escort escort_left = {};
Escort escort_right = {};
uint8_t escort_pending = 0;
uint8_t powerup_taken = 0;
uint8_t powered_shot = 0;
uint8_t rejoin_target_y = 0;

const uint8_t kEscortBankCodes[7] = {0x07, 0x24, 0x43, 0x00, 0x34, 0x2B, 0x01};
// Pairs of (frames, code) ended by a 0 count: 3 frames, then nine times 5, make 48 in all.
const uint8_t kEscortExplosion[21] = {3, 0xD8, 5, 0xD9, 5, 0xDA, 5, 0xDB, 5, 0xDC, 5,
                                      0xD9, 5, 0xDA, 5, 0xDB, 5, 0xDC, 5, 0xDD, 0};

namespace {

// Joining paths of (frames, y offset), a 0 count ending each.
constexpr int8_t kPathA[] = {1, 14, 1, 12, 1, 10, 0};
constexpr int8_t kPathB[] = {1, 10, 1, 9, 1, 8, 1, 6, 1, 4, 1, 3, 1, 2, 1, 1, 1, 0, 0};
constexpr uint8_t kAnimCodes[8] = {0x00, 0x40, 0x41, 0x42, 0x10, 0x44, 0x45, 0x46};

void animate(Escort& e) {
    e.anim = (e.anim + 1) & 7;
    e.code = kAnimCodes[e.anim];
}

// Loads entry `step` of a path; false past its end.
bool path_entry(Escort& e, const int8_t* path) {
    const int8_t frames = path[2 * e.step];
    // The end mark leaves timer and offset as they were, so after path B the escort rests at the
    // last offset, 0.
    if (frames == 0) return false;
    e.timer = static_cast<uint8_t>(frames);
    e.offset = path[2 * e.step + 1];
    return true;
}

// Counts the entry down; at 0 the next one. false when the path is done.
bool path_step(Escort& e, const int8_t* path) {
    if (e.timer != 0 && --e.timer != 0) return true;
    ++e.step;
    return path_entry(e, path);
}

void at_offset(Escort& e) {
    e.y = static_cast<uint8_t>(player_y + e.offset);
    e.attr &= static_cast<uint8_t>(~0x10);
    e.x = escort_x(e);
}

void explosion_step(Escort& e) {
    if (e.timer != 0 && --e.timer != 0) return;
    ++e.step;
    const uint8_t frames = kEscortExplosion[2 * e.step];
    if (frames != 0) {
        e.timer = frames;
        e.code = kEscortExplosion[2 * e.step + 1];
        escort_sprite_put(e);
        return;
    }
    // The sprite is moved away before its entry is released, because the entry may then go to
    // another object.
    e.attr = 16;
    e.x = 0;
    e.y = 0;
    escort_sprite_put(e);
    object_slot_release(e.sprite_slot);
    e.flags = 0;
    // Bit 0 of powerup_taken lasts as long as one of the two escorts is still present.
    if ((escort_left.flags & kEscortPresent) == 0 && (escort_right.flags & kEscortPresent) == 0)
        powerup_taken &= static_cast<uint8_t>(~1);
}

void joining_step(Escort& e) {
    switch (e.state) {
        case 0:
            e.x = escort_x(e);
            // With bit 4 of attr set below, y 0 stands for 256, just above the playfield.
            e.y = 0;
            e.attr = 18;
            e.code = 32;
            e.blink = 2;
            e.anim = 8;
            e.state = 1;
            escort_sprite_put(e);
            break;
        case 1: {
            e.x = escort_x(e);
            const int y = y9_get(e);
            // With the ship at y 40 the escort falls by 4 from 256 to 64, then by 2 to 54, the
            // first value under 56, where path A takes over.
            y9_set(e, y - (player_y + 24 < y ? 4 : 2));
            animate(e);
            const int now = y9_get(e);
            if (now < 256 && now < player_y + 16) {
                e.step = 0;
                path_entry(e, kPathA);
                e.state = 2;
            }
            escort_sprite_put(e);
            break;
        }
        case 2:
            animate(e);
            // path_step moves on before at_offset places the escort, so the first offset, 14, is
            // not used: state 1 has just ended there. With the ship at 40 the y values are 52 and
            // 50 from path A, then 50, 49, 48, 46, 44, 43, 42, 41 and 40 from path B.
            if (!path_step(e, kPathA)) {
                e.state = 3;
                e.step = 0;
                path_entry(e, kPathB);
            }
            at_offset(e);
            escort_flip(e);
            break;
        case 3:
            animate(e);
            if (!path_step(e, kPathB)) e.state = 4;
            at_offset(e);
            escort_flip(e);
            break;
        default:
            animate(e);
            e.x = escort_x(e);
            e.y = player_y;
            // Attaching waits until the turn comes round to code 0, which is also the level code
            // of kEscortBankCodes, so the picture does not jump. A hit marked while joining is
            // dropped here.
            if (e.anim == 0) {
                e.flags = static_cast<uint8_t>((e.flags & ~(kEscortHit | kEscortExploding)) | kEscortAttached);
            }
            at_offset(e);
            escort_flip(e);
            break;
    }
}

void escort_step(Escort& e) {
    if (e.flags == 0) return;
    if ((e.flags & kEscortAttached) != 0) {
        if ((e.flags & kEscortExploding) != 0) {
            explosion_step(e);
        } else if ((e.flags & kEscortHit) != 0) {
            recorder_note_miss();
            e.step = 0;
            e.flags |= kEscortExploding;
            e.code = 216;
            e.attr = 14;
            e.timer = kEscortExplosion[0];
            e.code = kEscortExplosion[1];
            escort_sprite_put(e);
        } else {
            e.x = escort_x(e);
            // During a movement script the escort keeps its height and follows the ship sideways
            // only.
            if ((e.flags & (kEscortLeaving | kEscortRejoining)) == 0 && (manoeuvre & 1) == 0) {
                e.y = player_y;
                e.attr &= static_cast<uint8_t>(~0x10);
            }
            escort_flip(e);
        }
    } else if ((e.flags & kEscortPresent) != 0) {
        joining_step(e);
    }
}

}  // namespace

// A player_x of 112 gives 99 and 141, the x values escort_rejoin_task starts from. The left limit
// of 30 beside an escort keeps the subtraction from wrapping.
uint8_t escort_x(const Escort& e) {
    return static_cast<uint8_t>((e.flags & kEscortRight) != 0 ? player_x + 29 : player_x - 13);
}

int y9_get(const Escort& e) { return ((e.attr & 0x10) != 0 ? 256 : 0) + e.y; }

// Values wrap at 512: -2 becomes 510, stored as y 254 with the ninth bit set.
void y9_set(Escort& e, int value) {
    value &= 511;
    e.y = static_cast<uint8_t>(value);
    e.attr = static_cast<uint8_t>((e.attr & ~0x10) | (value >= 256 ? 0x10 : 0));
}

void escort_sprite_put(const Escort& e) { sprite_put(SpriteSlot{e.sprite_slot, e.code, e.attr, e.x, e.y}); }

// blink must not be 0 on entry, or it would wrap to 255 and hold up the flip; the joining and the
// rejoin both start it at 2.
void escort_flip(Escort& e) {
    if (--e.blink == 0) {
        e.blink = 2;
        e.attr ^= 1;
    }
    escort_sprite_put(e);
}

void escorts_step() {
    escort_step(escort_left);
    escort_step(escort_right);
}

void escorts_place() {
    Escort* const escorts[2] = {&escort_left, &escort_right};
    for (int i = 0; i < 2; ++i) {
        Escort& e = *escorts[i];
        if ((escort_pending & (1 << i)) == 0 || (e.flags & kEscortPlaced) != 0) continue;
        uint8_t entry = 0;
        // Without a free entry the pending bit stays set, and the next frame tries again.
        if (sprite_slot_alloc(3, &entry) != 0) continue;
        e.sprite_slot = static_cast<uint8_t>(entry * 4);
        e.flags = kEscortPlaced;
        e.state = 0;
        escort_pending &= static_cast<uint8_t>(~(1 << i));
    }
    // An escort that got its entry first waits until the other has one too, so that both start in
    // the same frame.
    if ((escort_left.flags & kEscortPlaced) != 0 && (escort_right.flags & kEscortPlaced) != 0 && escort_pending == 0) {
        escort_left.flags |= 0x80;
        escort_right.flags |= 0xC0;
    }
}

// Takes away an escort that is still joining; an attached one keeps its flags and its entry.
void escort_remove_unattached(Escort& e) {
    if ((e.flags & kEscortPresent) == 0 || (e.flags & kEscortAttached) != 0) return;
    e.x = 0;
    e.attr = 0;
    escort_sprite_put(e);
    object_slot_release(e.sprite_slot);
    e.flags = 0;
}

}  // namespace vantrel
