// The giant bomber: its start below the bottom edge, the sixteen entries it
// writes, the speed lists it rises and falls by, its flash when nearly
// destroyed, the chain of explosions, the score and the final message.
#include "games/vantrel/program/enemies/giant_bomber.h"

#include "games/vantrel/data/giant_bomber_data.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/platform/game_interface.h"

namespace vantrel {

// Runs one large enemy drawn straight into sixteen sprite table entries around a 9-bit reference
// point. giant_step picks the work by state: 0 sets up, 1 flies and fires, higher values run the
// exit. Movement goes from a speed pair to the reference point and from there through giant_place
// to the entries, so nothing is seen to move until giant_place runs. Destruction takes its own
// path: giant_destroy_start begins the burst chain, giant_destroy_run advances it, and its end
// puts the object in state 2 for giant_exit. The flash and explosion progress sit in file-level
// variables, so one such enemy can run at a time.
TurretRecord giant_turrets[3] = {};
uint8_t giant_damage = 0;
uint8_t giant_destroyed = 0;

namespace {

constexpr int kEntries = 16;
constexpr uint16_t kFirstDrone = 224;
constexpr uint16_t kDroneInterval = 7812;
constexpr uint8_t kListBit = 0x02;  // family bit 1: the speed list in use

// The entries' places around the reference point.
constexpr int kPlaces[kEntries][2] = {{0, 0},    {-16, 16}, {0, 32},  {-16, 48}, {-80, 64}, {-48, 64},
                                      {-48, 80}, {0, 96},   {16, 0},  {16, 16},  {16, 32},  {16, 48},
                                      {16, 64},  {80, 64},  {16, 80}, {16, 96}};
// The flash's phases by damage: the flashed phase, then the normal one.
constexpr uint8_t kFlashFrames[2][2] = {{8, 4}, {4, 3}};
// The score sprites' entries.
constexpr int kScoreEntries[6] = {16, 17, 18, 24, 25, 26};

// Calls left in the current flash phase; 0 makes giant_flash switch phase at its next call.
uint8_t g_flash_timer = 0;
uint8_t g_flash_parity = 0;
// The next burst record: a count, the delay after the burst, then count pairs of signed y and x
// offsets. A count of 0 ends the list.
const uint8_t* g_explosion = nullptr;
uint8_t g_passes = 0;
uint8_t g_burst_timer = 0;

// Takes an index from 0 to 15 within the bomber, while hide_entry takes an absolute table index.
SpriteEntry& entry(int i) { return sprite_table[kGiantFirstEntry + i]; }

void hide_entry(int e) {
    sprite_table[e].attr = 0;
    sprite_table[e].x = 0;
}

// The speed list of the family's list bit, from its first pair.
void speed_list_begin(EnemyObject& o) {
    // A list is made of (frames, speed) pairs, and a frame count of 0 ends it. path_type holds the
    // first count, so it must be reloaded whenever path is.
    o.path = kGiantSpeedLists[(o.family & kListBit) != 0 ? 1 : 0];
    o.path_type = o.path.get()[0];
}

void explosion_done(EnemyObject& o) {
    // Every enemy shot goes with its sprite entry, and the sixteen entries
    // are free again; an object still on the playfield (an item, a bonus
    // plane) keeps its own entry.
    for (EnemyShot& s : enemy_shots) {
        // A shot's slot is its table entry times 4, so this test releases entries from 4 up and
        // leaves 0 to 3 marked as they are.
        if (s.status != 0 && s.sprite.slot >= 4 * 4) sprite_slot_free(s.sprite.slot);
        s = EnemyShot{};
    }
    // The records were wiped without counting down, so the count has to be zeroed with them.
    live_shot_count = 0;
    // This must come before the score is written, because the score entries 16-18 and 24-26 lie in
    // the range being hidden.
    for (int e = 0; e < 28; ++e) hide_entry(e);
    for (int e = kGiantFirstEntry; e < kGiantFirstEntry + kEntries; ++e) sprite_slot_used[e] &= 0x7F;
    // Eight stages share a look: stage_index 0-7 gives 0 and 24-31 gives 3.
    const GiantScoreSprite* look = kGiantScoreLooks[(stage_index >> 3) & 3];
    for (int i = 0; i < 6; ++i) {
        SpriteEntry& s = sprite_table[kScoreEntries[i]];
        s.code = look[i].code;
        s.attr = static_cast<uint8_t>(look[i].attr | (o.sprite.attr & kAttrY8));
        s.x = static_cast<uint8_t>(o.sprite2.x + look[i].dx);
        s.y = o.sprite2.y;
    }
    o.status = static_cast<uint8_t>((o.status & ~(kObjHit | kObjDestroying)) | kObjFlag4);
    o.c22 = 60;
    // The mode was 1 if the bomber had been firing; left so, giant_exit would go to the final
    // message at once instead of counting down c22.
    o.c21 = 0;
    o.state = 2;
    giant_bomber_on = 0;
    play_sound(11);
    play_sound(2);
}

}  // namespace

void giant_step(int row) {
    EnemyObject& o = enemy_objects[row];
    switch (o.state & 3) {
    case 0: giant_start(o); break;
    case 1:
        // The hit tests come before the flight, so they see the position drawn in the last frame.
        giant_bomber_body_hit_test(o);
        shot_hit_test(o);
        giant_fly(o);
        break;
    default: giant_exit(row); break;
    }
    if ((o.status & kObjActive) == 0 || (o.state & 3) >= 2) return;
    o.blink ^= 1;
    // blink's low bit changes each frame, so these two entries flip their lowest attribute bit
    // every second frame.
    if ((o.blink & 1) == 0) {
        entry(22 - kGiantFirstEntry).attr ^= 1;
        entry(30 - kGiantFirstEntry).attr ^= 1;
    }
}

void giant_start(EnemyObject& o) {
    giant_bomber_on = 1;
    const uint8_t palette = stage_index >= 30 ? 2 : 0;
    for (int i = 0; i < kEntries; ++i) {
        entry(i).code = kGiantLooks[i].code;
        entry(i).attr = static_cast<uint8_t>(kGiantLooks[i].high | palette | kAttrY8);
    }
    o.sprite2.x = 113;
    // With bit 8 set, the 9-bit start is 384 or 256. Rising counts up through 511 and wraps to 0
    // at the bottom edge.
    o.sprite2.y = (o.family & kListBit) != 0 ? 128 : 0;
    o.sprite.attr |= kAttrY8;
    // 48 is 32 + 16, and the 16 is the bit 8 flag of y. giant_place takes that flag from b36, so
    // b36 must be set before the call.
    o.b36 = static_cast<uint8_t>(o.colour + 48);
    giant_place(o);
    o.y_frac = 0;
    speed_list_begin(o);
    o.fire_timer = 1;
    for (int i = 0; i < 3; ++i) {
        giant_turrets[i] = TurretRecord{};
        giant_turrets[i].position = static_cast<uint8_t>(i);
        // Gives a first wait of 1 to 8 frames, never 0: a counter of 5 and a random 6 make 11,
        // masked to 3, plus 1 is 4.
        giant_turrets[i].timer = static_cast<uint8_t>(1 + ((frame_counter + random_pool[i]) & 7));
    }
    giant_damage = 0;
    g_flash_timer = 0;
    g_flash_parity = 0;
    o.c21 = 0;
    o.burst = 0;
    play_sound(1);
    play_sound(16);
    play_sound(26);
    o.timer16 = kFirstDrone;
    o.state = 1;
}

void giant_fly(EnemyObject& o) {
    if (--o.timer16 == 0) {
        o.timer16 = kDroneInterval;
        play_sound(20);
    }
    giant_flash(o);
    if (o.c21 == 0) {
        giant_move(o);
        // Entry 0 has the smallest y offset, so once it reaches 64 the whole bomber is at least
        // that high and may fire.
        if ((entry(0).attr & kAttrY8) == 0 && entry(0).y >= 64) o.c21 = 1;
        return;
    }
    giant_turrets_fire(o);
    giant_bomber_fire(o);
    giant_move(o);
}

void giant_move(EnemyObject& o) {
    const uint8_t* pair = o.path.get();
    const uint8_t speed = pair[1];
    // The speed's upper six bits are the size and bit 0 the direction. Speed 97 adds 96 x 4 = 384,
    // or 1.5 lines a frame: from a fraction of 0 it moves 1 line, then 2, downwards.
    const unsigned sum = o.y_frac + (speed & 252) * 4u;
    o.y_frac = static_cast<uint8_t>(sum);
    const int step = static_cast<int>(sum >> 8);
    // The mask makes y wrap over nine bits: 1 minus 2 becomes 511, which is stored as 255 with bit
    // 8 set.
    const unsigned y9 = ((below_bottom(o) ? 256u : 0u) + o.sprite2.y + ((speed & 1) != 0 ? -step : step)) & 0x1FF;
    o.sprite2.y = static_cast<uint8_t>(y9);
    const uint8_t high = (y9 & 0x100) != 0 ? kAttrY8 : 0;
    o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & ~kAttrY8) | high);
    o.b36 = static_cast<uint8_t>((o.b36 & ~kAttrY8) | high);
    // The count drops after the move, so a pair with a count of n drives n moves. At the end of a
    // list the family bit flips, and the two lists alternate.
    if (--o.path_type == 0) {
        const uint8_t* next = pair + 2;
        if (next[0] == 0) {  // the other list
            o.family ^= kListBit;
            speed_list_begin(o);
        } else {
            o.path = next;
            o.path_type = next[0];
        }
    }
    giant_place(o);
}

void giant_place(EnemyObject& o) {
    for (int i = 0; i < kEntries; ++i) {
        SpriteEntry& e = entry(i);
        e.x = static_cast<uint8_t>(o.sprite2.x + kPlaces[i][0]);
        const int y = o.sprite2.y + kPlaces[i][1];
        e.y = static_cast<uint8_t>(y);
        // Bits 2-4, which include bit 8 of y, come from b36; the others stay, so the flicker of
        // bit 0 in giant_step survives.
        uint8_t attr = static_cast<uint8_t>((e.attr & 0xE3) | (o.b36 & 0x1C));
        // A carry out of the low byte flips bit 8. A reference at 506 (250 with the flag) plus 16
        // gives 10 with the flag cleared, just above the bottom edge.
        if (y > 255) attr ^= kAttrY8;
        e.attr = attr;
    }
}

void giant_flash(EnemyObject& o) {
    if (giant_damage == 0) return;
    // A timer of n holds its phase for n calls. Damage 1 shows 8 flashed and 4 normal frames,
    // damage 2 shows 4 and 3.
    if (g_flash_timer != 0 && --g_flash_timer != 0) return;
    g_flash_parity ^= 1;
    const uint8_t* frames = kFlashFrames[giant_damage >= 2 ? 1 : 0];
    g_flash_timer = g_flash_parity != 0 ? frames[0] : frames[1];
    const uint8_t palette = static_cast<uint8_t>((o.colour ^ (g_flash_parity != 0 ? 2 : 0)) & 15);
    // b36 has to change along with the entries, or the next giant_place would copy the old
    // palette's bits 2 and 3 back.
    o.b36 = static_cast<uint8_t>((o.b36 & 0xF0) | palette);
    for (int i = 0; i < kEntries; ++i) entry(i).attr = static_cast<uint8_t>((entry(i).attr & 0xF0) | palette);
}

void giant_explode_burst(EnemyObject& o, const uint8_t* burst) {
    const int n = burst[0];
    for (int k = 0; k < n; ++k) {
        const int slot = enemy_shot_find_free();
        // With no free shot or sprite the piece is left out; the burst's timing and the list
        // position still advance as usual.
        if (slot < 0) continue;
        uint8_t sprite_entry = 0;
        if (sprite_slot_alloc(3, &sprite_entry) != 0) continue;
        EnemyShot& s = enemy_shots[slot];
        s = EnemyShot{};
        s.sprite.slot = static_cast<uint8_t>(sprite_entry * 4);
        s.sprite.y = static_cast<uint8_t>(o.sprite2.y + static_cast<int8_t>(burst[2 + 2 * k]));
        s.sprite.x = static_cast<uint8_t>(o.sprite2.x + static_cast<int8_t>(burst[3 + 2 * k]));
        s.sprite.attr = 14;
        s.status = kShotActive | kShotBurst;
        ++live_shot_count;
    }
    g_burst_timer = burst[1];
    g_explosion = burst + 2 + 2 * n;
}

void giant_explode_next(EnemyObject& o) {
    if (--g_burst_timer != 0) return;
    // giant_destroy_start begins the first of three passes, so the list is restarted twice and the
    // third end finishes the explosion.
    if (g_explosion[0] == 0) {
        if (--g_passes == 0) {
            explosion_done(o);
            return;
        }
        g_explosion = kGiantExplosion;
    }
    giant_explode_burst(o, g_explosion);
}

void giant_destroy_start(EnemyObject& o) {
    giant_destroyed = 1;
    g_passes = 3;
    giant_damage = 2;
    giant_explode_burst(o, kGiantExplosion);
    giant_flash(o);
}

void giant_destroy_run(EnemyObject& o) {
    // The flash must come first: after explosion_done it could repaint the palette of the score
    // sprites, which reuse the bomber's entries.
    giant_flash(o);
    giant_explode_next(o);
}

void giant_exit(int row) {
    EnemyObject& o = enemy_objects[row];
    if (o.c21 != 0) {
        final_message(row);
        return;
    }
    if (--o.c22 != 0) return;
    game_event_hook(1, 1);
    for (int e : kScoreEntries) hide_entry(e);
    // After stage_index 24-31 the slot is kept and the mode set to 1, so the next call shows the
    // final message.
    if (((stage_index >> 3) & 3) == 3)
        o.c21 = 1;
    else
        object_slot_clear(row);
}

// Blocks the calling task for sleeps of 30, 30 and 130, and frees the object slot only after the
// last one, so the slot stays taken while the text is up.
void final_message(int row) {
    const FinalMessage& m = kFinalMessages[display_layout == 1 ? 1 : 0];
    text_block_list(m.colours);
    text_fill_rect(m.column_a, 1, 18, 49);
    text_fill_rect(m.column_b, 1, 18, 49);
    text_fill_line(m.run_a, 4, 49);
    text_fill_line(m.run_b, 4, 49);
    text_block_write(m.title);
    task_sleep(30);
    text_block_write(m.line1);
    task_sleep(30);
    text_block_write(m.line2);
    task_sleep(130);
    text_fill_rect(m.block, 28, m.block_height, 48);
    object_slot_clear(row);
}

}  // namespace vantrel
