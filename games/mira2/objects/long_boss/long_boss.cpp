/*
 * Runs a boss made of a hit box and a spark-throwing rear, and the scenery pieces that break up
 * around it. In each pair of handlers the step one animates and watches for a forced end, while
 * the hit one deals with damage and death. The boss's half-damaged work byte also tells the rear
 * when to spark. The death countdown and the caption cursor live in game_state.long_boss, so
 * long_boss_spawn has to reset them. Setting stage_switch_1 starts the boss's death from outside,
 * and the death itself sets that switch too.
 */
#include "games/mira2/objects/long_boss/long_boss.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/long_boss/long_boss_scripts.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr int kOnScreenX = 319;
constexpr uint16_t kHalfHp = 500;
constexpr int kCollapseLine = 64;
constexpr int16_t kDamageHomeX = 5616, kDamageHomeY = 352;

constexpr ObjectKind kind(uint8_t layer, uint8_t score, uint16_t hp, int16_t w, int16_t h, uint8_t flags,
                          uint32_t active, uint32_t other, ScriptPos script, uint8_t speed = 0) {
    return ObjectKind(layer, flags, active, other, script).score(score).speed(speed).hp(hp).boxes(w, h).class_b(1);
}

// Our data: the captions (a caption and its companion item each; the first
// the boss's name), the cells.
#define MIRA2_CAPTION(y, a, b, c, d) \
    static_cast<uint16_t>(2 | (y) << 8), 0x0002, a, b, c, d, 0x4040, static_cast<uint16_t>(8 | (y) << 8), 0x0002, '%', 0x4040
constexpr uint16_t kBossCaption[] = {static_cast<uint16_t>(2 | 1 << 8), 0x0002, 'B', 'O', 'S', 'S', 0x4040};
constexpr uint16_t kCaptions[kLongBossCaptions][12] = {
    {MIRA2_CAPTION(2, '7', '5', ' ', ' ')},
    {MIRA2_CAPTION(2, '5', '0', ' ', ' ')},
    {MIRA2_CAPTION(2, '2', '5', ' ', ' ')},
    {MIRA2_CAPTION(2, '1', '0', ' ', ' ')},
};
#undef MIRA2_CAPTION
constexpr uint16_t kFlashColours[16] = {0, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
                                        0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF};
// Two words a cell, so these eight words fill the 2 x 2 stamp.
constexpr uint16_t kDamageCells[] = {0x0801, 0x0000, 0x0802, 0x0000, 0x0803, 0x0000, 0x0804, 0x0000};
constexpr uint16_t kCollapseCells[] = {0x0811, 0x0000, 0x0812, 0x0000, 0x0813, 0x0000, 0x0814, 0x0000};
const MapStampBlock collapse_stamp{2, 2, kCollapseCells};

int animate(GameObject& o) {
    obj_anim_step(o);
    return 1;
}

// Each slot is 16 colours of 2 bytes, hence 32 bytes; slot 30 starts at colour 480. The changed
// mark must follow the copies so that the new colours are taken up.
void flash_slots_put(const uint16_t* first, const uint16_t* second) {
    std::memcpy(&palette_memory[kFlashPaletteBank][kFlashPaletteSlot[0] * 16], first, 32);
    std::memcpy(&palette_memory[kFlashPaletteBank][kFlashPaletteSlot[1] * 16], second, 32);
    palette_changed[kFlashPaletteBank] = 1;
}
void flash_slots_restore() {
    // A stage number outside the table falls back to stage 0's palette.
    const int s = game_state.flow.stage_number < kStages ? game_state.flow.stage_number : 0;
    const uint16_t* stage = stage_palette_table[s];
    flash_slots_put(stage + kFlashPaletteSlot[0] * 16, stage + kFlashPaletteSlot[1] * 16);
}

void caption_print(int i) {
    // A caption is two text items in a row: the number, then the percent sign. The first print
    // returns where the second starts, or null.
    const uint16_t* next = text16_print(kCaptions[i]);
    if (next) text16_print(next);
}
void captions_erase() {
    text16_erase(kBossCaption);
    // The cursor points one past the last caption shown, so 2 erases the one at index 1. All
    // captions share one screen position, so erasing the last is enough; 0 means none was shown.
    const uint8_t shown = game_state.long_boss.boss_caption_cursor;
    if (shown > 0 && shown <= kLongBossCaptions) {
        const uint16_t* next = text16_erase(kCaptions[shown - 1]);
        if (next) text16_erase(next);
    }
}

// Handles a hit the boss survives. The refill comes before the damage tests, so hits taken off the
// screen can neither stamp the damage nor show a caption.
int boss_hurt(GameObject& boss) {
    boss.head.state = kObjActive;
    sound_request(47);
    // Right of x = 319 every hit refills the hit points it is made with (800).
    if (whole_pixels(boss.head.x) > kOnScreenX) boss.hp = kLongBossHp;
    // The white lasts until the next long_boss_step, which puts the stage's colours back.
    flash_slots_put(kFlashColours, kFlashColours);
    if (boss.hp < kHalfHp && boss.work[kLongBossHalfDamagedByte] == 0) {
        // Marked at once, so the blast and the stamp happen a single time however many hits
        // follow. long_boss_sparks reads the same byte.
        boss.work[kLongBossHalfDamagedByte] = kGameTrue;
        game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(boss.head.x) + 120);
        game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(boss.head.y));
        blast_pair_here6(boss);
        // The home is set first because the stamp is placed by it.
        obj_home_set(boss, kDamageHomeX, kDamageHomeY);
        map_stamp_at_home(0, boss, long_boss_damage_stamp);
    }
    uint8_t& cursor = game_state.long_boss.boss_caption_cursor;
    // At most one caption a hit. With the cursor at 0, a hit that leaves 390 points shows the
    // first caption (600 >= 390), and the next hit shows the second (400 >= 390). The threshold of
    // 600 is 75 percent of 800.
    if (cursor < kLongBossCaptions && long_boss_caption_thresholds[cursor] >= boss.hp) caption_print(cursor++);
    return animate(boss);
}

void death_begin(GameObject& boss) {
    // A countdown other than 0 is also what tells long_boss_hit that the death has already begun.
    game_state.long_boss.boss_death_countdown = kLongBossDeathFrames;
    game_state.stage.stage_switch_1 = kGameTrue;
    // The boss-death scroll: the camera moves on its own, to the left.
    game_state.world.scroll_enabled = kGameTrue;
    // One pixel a frame, at 256 to the pixel.
    game_state.world.scroll_vel_x = -256;
    game_state.world.scroll_vel_y = 0;
    game_state.world.spawn_x = 192;
    game_state.world.spawn_y = 192;
    blast_pair_here_long(boss);
    captions_erase();
    flash_slots_restore();
}

void death_end(GameObject& boss) {
    // This toggles the bit rather than clearing it, so it must run once only. The boss is then
    // placed at x = 192 by hand.
    boss.flags ^= kObjFollowsMap;
    boss.head.x = fixed_pixels(192);
    game_state.flow.collisions_off = kGameTrue;
    BossWords& b = game_state.bosses;
    // The focus and spread are filled in before the task that follows is created.
    b.boss_focus = &boss;
    b.boss_spread_x = 64;
    b.boss_spread_y = 32;
    task_create(5, boss_destroyed_task);
    boss.touch_w = boss.touch_h = 0;
    // Replaces long_boss_hit, which would otherwise find the countdown at 0 and begin the death
    // again.
    boss.handler_other = kHandlerAnimStep;
}

}  // namespace

// Must stay in falling order, since the cursor only moves forward and tests one entry at a time.
const uint16_t long_boss_caption_thresholds[kLongBossCaptions] = {600, 400, 200, 100};
const MapStampBlock long_boss_damage_stamp{2, 2, kDamageCells};
// Indexed by the number given to scenery_spawn; each entry is where that piece's collapsed look is
// stamped.
const SceneryPlacement scenery_placements[kSceneryPlacements] = {
    {5200, 320, &collapse_stamp}, {5264, 320, &collapse_stamp}, {5328, 288, &collapse_stamp},
    {5392, 288, &collapse_stamp}, {5456, 352, &collapse_stamp}, {5520, 352, &collapse_stamp},
    {5584, 320, &collapse_stamp},
};

const ObjectDescriptor long_boss_kind = kind(255, 19, kLongBossHp, 72, 24, 0x07, scenery_handler(kSceneryLongBossStep),
                                             scenery_handler(kSceneryLongBossHit), long_boss_scripts.hold);
const ObjectDescriptor long_boss_rear_kind =
    kind(255, 0, 0, 0, 0, 0x1f, kHandlerAnimStep, kHandlerAnimStep, long_boss_scripts.rear);
const ObjectDescriptor long_boss_spark_kind =
    kind(5, 0, 0, 0, 0, 0x1f, kHandlerAnimStep, kHandlerAnimStep, long_boss_scripts.spark, 24);
const ObjectDescriptor scenery_piece2_kind = kind(255, 8, 100, 24, 32, 0x15, scenery_handler(kScenerySceneryStep),
                                                  scenery_handler(kScenerySceneryHit), long_boss_scripts.hold);

// Boss and rear are made together or not at all. The rear must sit in the slot right after the
// boss, because long_boss_sparks finds the boss as its neighbour at -1.
void long_boss_spawn(const uint8_t*) {
    GameObject* slots = obj_alloc_pair();
    if (!slots) return;
    GameObject& boss = slots[0];
    obj_init(boss, long_boss_kind, kLongBossParam);
    scenery_place(boss);
    boss.work[kLongBossHalfDamagedByte] = 0;
    boss.hp = kLongBossHp;
    // A value left from an earlier fight would skip death_begin or hold back captions.
    game_state.long_boss.boss_death_countdown = 0;
    game_state.long_boss.boss_caption_cursor = 0;
    game_state.objects.spawn_tag = 0;
    obj_init(slots[1], long_boss_rear_kind, kLongBossRearParam);
    scenery_place(slots[1], 144, 0);
    text16_print(kBossCaption);
}

int long_boss_step(GameObject& boss) {
    flash_slots_restore();
    // The switch kills the boss whatever its hit points, and each later step keeps going down the
    // death path.
    if (game_state.stage.stage_switch_1 != 0) {
        boss.head.state = kObjDestroyed;
        boss.hp = 0;
        return long_boss_hit(boss);
    }
    return animate(boss);
}

// The first call in the destroyed state sets the countdown to 300, each later one takes 1 off, and
// the 300th of those runs death_end. The boss goes on animating throughout.
int long_boss_hit(GameObject& boss) {
    if (boss.head.state != kObjDestroyed) return boss_hurt(boss);
    int16_t& countdown = game_state.long_boss.boss_death_countdown;
    if (countdown == 0) {
        death_begin(boss);
    } else if (--countdown == 0) {
        death_end(boss);
    }
    return animate(boss);
}

void long_boss_sparks(GameObject& rear, ScriptPos pos) {
    GameObject* boss = scenery_neighbour(rear, -1);
    // The param test guards against another object standing in the neighbouring slot.
    if (boss && boss->head.param == kLongBossParam && boss->work[kLongBossHalfDamagedByte] != 0) {
        rear.flags &= static_cast<uint8_t>(~kObjKeptOffscreen);
        if (GameObject* spark = pool_c_alloc()) {
            obj_init(*spark, long_boss_spark_kind, kLongBossSparkParam);
            spark->head.x = rear.head.x;
            spark->head.y = rear.head.y;
        }
    }
    // Done on every path, even with no spark slot free, so that the rear's 12-frame loop keeps
    // turning.
    obj_script_exec(rear, pos + kScriptCommandBytes);
}

void scenery_spawn(int placement) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, scenery_piece2_kind, kSceneryPiece2Param);
    scenery_place(*o);
    // Kept so that scenery_hit can find the piece's place in the table later.
    o->work[kSceneryPlacementByte] = static_cast<uint8_t>(placement);
}

// Spawners for the stage's records, one for each placement; the record itself is not read.
void scenery_spawn_0(const uint8_t*) { scenery_spawn(0); }
void scenery_spawn_1(const uint8_t*) { scenery_spawn(1); }
void scenery_spawn_2(const uint8_t*) { scenery_spawn(2); }
void scenery_spawn_3(const uint8_t*) { scenery_spawn(3); }
void scenery_spawn_4(const uint8_t*) { scenery_spawn(4); }
void scenery_spawn_5(const uint8_t*) { scenery_spawn(5); }
void scenery_spawn_6(const uint8_t*) { scenery_spawn(6); }

int scenery_step(GameObject& piece) {
    // A piece that is due goes through scenery_hit, which breaks it up only if its state is
    // kObjDestroyed by then.
    if (scenery_collapse_due(piece, kCollapseLine, false)) return scenery_hit(piece);
    return animate(piece);
}

int scenery_hit(GameObject& piece) {
    if (piece.head.state != kObjDestroyed) {
        piece.head.state = kObjActive;
        sound_request(47);
        return animate(piece);
    }
    // With no boxes left the wreck can no longer be touched or shot, and with both handlers
    // replaced the collapse cannot start twice.
    piece.touch_w = piece.touch_h = piece.shot_w = piece.shot_h = 0;
    piece.handler_active = piece.handler_other = kHandlerAnimStep;
    blast_pair_narrow4(piece);
    const uint8_t p = piece.work[kSceneryPlacementByte];
    // An index outside the table falls back to entry 0.
    const SceneryPlacement& place = scenery_placements[p < kSceneryPlacements ? p : 0];
    obj_home_set(piece, place.home_x, place.home_y);
    map_stamp_at_home(0, piece, *place.stamp);
    // Four pictures of 6 frames, 24 in all, and then the script ends.
    obj_script_exec(piece, long_boss_scripts.collapse);
    return 1;
}

}  // namespace mira2
