/*
 * Spawns map targets from a table row chosen by variant, then runs each one as a small state
 * machine made by swapping its two handlers: handler_active for ordinary frames, handler_other for
 * hits and destruction. A common target waits in the approach handler until it crosses its line,
 * then stays in the track handler; a hit shows a flash where the kind has one and leads back to
 * tracking. Destruction rewrites the map cells at the target's home and, except for bunker a,
 * frees the object at once. The decal takes no part in this: it waits for its line, stamps once
 * and is gone. The work fields in the object's area carry the variant, the offsets and the marker
 * between handlers.
 */
#include "games/mira2/objects/map_targets/map_targets.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/map_targets/map_target_scripts.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr uint32_t kMaskedDeath = 0xFFFF03FFu;
// Used both in the decal's table row and directly by its wait handler, which does not read the
// line kept in the work fields.
constexpr int kDecalLine = 384;
constexpr int kBunkerABurnLine = 304;
// The two values differ only in bits 3 and 4; setting both takes the target out of the shooting
// tests.
constexpr uint8_t kFlagsUntested = 0x1f, kFlagsShootable = 0x07;

// Our cells (stage art): a ruin of 2 x 2, a flash and a restore of 2 x 2
// second halfwords, a gate's flash of 4 columns of 3 rows (the size its
// buffer saves).
constexpr uint16_t kRuin[] = {0x0201, 0x0400, 0x0202, 0x0400, 0x0203, 0x0400, 0x0204, 0x0400};
constexpr uint16_t kAttr[] = {0x0000, 0x0400, 0x0000, 0x0400, 0x0000, 0x0400, 0x0000, 0x0400};
// One halfword a cell, where the full blocks have two, so this array and kRestore fit only the
// stamp routine for tiles.
constexpr uint16_t kFlash[] = {0x0011, 0x0012, 0x0013, 0x0014};
constexpr uint16_t kRestore[] = {0x0001, 0x0002, 0x0003, 0x0004};
constexpr uint16_t kGateFlash[] = {0x0301, 0x001F, 0x0302, 0x001F, 0x0303, 0x001F, 0x0304, 0x001F,
                                   0x0305, 0x001F, 0x0306, 0x001F, 0x0307, 0x001F, 0x0308, 0x001F,
                                   0x0309, 0x001F, 0x030A, 0x001F, 0x030B, 0x001F, 0x030C, 0x001F};
constexpr uint16_t kBurn[] = {0x0401, 0x0400, 0x0402, 0x0400, 0x0403, 0x0400, 0x0404, 0x0400};
constexpr uint16_t kDamage[] = {0x0501, 0x0000, 0x0502, 0x0000, 0x0503, 0x0000, 0x0504, 0x0000};
constexpr uint16_t kDamage2[] = {0x0601, 0x0000, 0x0602, 0x0000, 0x0603, 0x0000, 0x0604, 0x0000};
// The flash colours of the palette flash: white.
constexpr uint16_t kFlashColours[16] = {0x0000, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
                                        0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF};

const MapStampBlock ruin_block{2, 2, kRuin};
const MapStampBlock attr_block{2, 2, kAttr};
const MapStampBlock flash_block{2, 2, kFlash};
const MapStampBlock restore_block{2, 2, kRestore};
// Rows come before columns: 3 rows of 4 cells are 12 cells, or 24 halfwords.
const MapStampBlock gate_flash_block{3, 4, kGateFlash};
const MapStampBlock burn_block{2, 2, kBurn};
const MapStampBlock damage_block{2, 2, kDamage};
const MapStampBlock damage2_block{2, 2, kDamage2};

void tall5(GameObject& o) { blast_pair_tall5(o); }
void tall5_b(GameObject& o) { blast_pair_tall5_b(o); }


// The cell buffer of a gate's flash: held, never drawn or tested.
constexpr ObjectDescriptor make_buffer_kind() {
    return ObjectKind(255, kFlagsUntested, kHandlerAnimStep, kHandlerAnimStep, target_scripts.hold);
}
constexpr ObjectDescriptor buffer_kind = make_buffer_kind();

// Starts untested and in the approach handler. The 20 hit points are only a default, since the
// spawn writes the variant's own.
constexpr ObjectDescriptor make_target_kind() {
    return ObjectKind(255, kFlagsUntested, scenery_handler(kSceneryMapTargetApproach),
                      scenery_handler(kSceneryMapTargetHit), target_scripts.hold).score(1).hp(20).class_b(1);
}

// The variant comes from the object's work bytes, so a value outside the table falls back to row 0
// instead of reading past the end.
const MapTargetKind& kind_of(GameObject& o) {
    const uint8_t v = map_target_work(o).variant;
    return map_target_kinds[v < kMapTargetVariants ? v : 0];
}

int animate(GameObject& o) {
    obj_anim_step(o);
    return 1;
}

// The object is freed here, so a handler must do its stamps and effects first and return straight
// after.
int end(GameObject& o) {
    obj_free(o);
    return 1;
}

GameObject* marker_of(GameObject& o) {
    return console::Ref32<GameObject>::from_raw(map_target_work(o).marker).get();
}
// Clearing the reference makes a second call do nothing, and a target that never had a marker
// passes through unharmed.
void marker_free(GameObject& o) {
    if (GameObject* m = marker_of(o)) m->head.state = kObjFree;
    map_target_work(o).marker = 0;
}

// kNone, kCells and kDecal share the default handler; kCells differs there only because its row
// has a flash block.
uint32_t hit_handler_of(TargetHit h) {
    switch (h) {
        case TargetHit::kGate: return scenery_handler(kSceneryMapTargetGateHit);
        case TargetHit::kPalette:
        case TargetHit::kBunkerB: return scenery_handler(kSceneryMapTargetPaletteHit);
        case TargetHit::kMasked: return scenery_handler(kSceneryMapTargetMaskedHit);
        case TargetHit::kBunkerA: return scenery_handler(kSceneryMapBunkerAHit);
        default: return scenery_handler(kSceneryMapTargetHit);
    }
}

int palette_slot(GameObject& o) { return kTargetPaletteSlot[kind_of(o).hit == TargetHit::kBunkerB ? 1 : 0]; }

// A slot is 16 colours, so slot 20 starts at colour 320 of the bank. The changed mark goes with
// every write to the bank made here.
void palette_put(GameObject& o, const uint16_t* colours) {
    std::memcpy(&palette_memory[kTargetPaletteBank][palette_slot(o) * 16], colours, 16 * sizeof(uint16_t));
    palette_changed[kTargetPaletteBank] = 1;
}
// Takes the colours from the stage's table and not from a saved copy, so a second hit during a
// flash cannot bring white back as the normal colours. A stage number out of range uses stage 0.
void palette_back(GameObject& o) {
    const int s = game_state.flow.stage_number < kStages ? game_state.flow.stage_number : 0;
    palette_put(o, stage_palette_table[kStages + s] + palette_slot(o) * 16);
}

// The cells a gate's buffer saved, as a block of the flash's size.
struct SavedCells {
    uint16_t words[2 * kStampSaveCells];
};

}  // namespace

const ObjectDescriptor map_target_kind = make_target_kind();

// The row order must match MapTargetVariant, whose value is the index. Fields are positional. The
// handlers use some blocks without a null test: a gate needs second and flash, a kCells row needs
// restore beside its flash, and bunker a needs second, flash and restore. Bunker a may leave death
// null because its own hit handler does not read it.
const MapTargetKind map_target_kinds[kMapTargetVariants] = {
    {16, 16, 20, 16, -16, 352, TargetHit::kNone, map_target_no_effect, &ruin_block, nullptr, nullptr, nullptr},
    {16, 16, 20, 24, -32, 352, TargetHit::kNone, map_target_no_effect, &ruin_block, nullptr, nullptr, nullptr},
    {16, 16, 20, 8, -32, 360, TargetHit::kNone, map_target_no_effect, &ruin_block, nullptr, nullptr, nullptr},
    {24, 32, 20, 24, -32, 360, TargetHit::kGate, map_target_no_effect, &ruin_block,
     &attr_block, &gate_flash_block, nullptr},
    {24, 32, 20, 24, -32, 360, TargetHit::kGate, map_target_no_effect, &ruin_block,
     &attr_block, &gate_flash_block, nullptr},
    {32, 48, 100, 16, -48, 352, TargetHit::kPalette, tall5_b, &ruin_block, nullptr, nullptr, nullptr},
    {0, 0, 20, 0, 0, kDecalLine, TargetHit::kDecal, map_target_no_effect, &attr_block, nullptr, nullptr, nullptr},
    {48, 48, 20, 48, -48, 336, TargetHit::kNone, blast_pair_table_0, &ruin_block, nullptr, nullptr, nullptr},
    {32, 16, 20, 16, -16, 352, TargetHit::kNone, map_target_no_effect, &ruin_block, nullptr, nullptr, nullptr},
    {24, 32, 20, 8, -32, 360, TargetHit::kNone, map_target_no_effect, &ruin_block, nullptr, nullptr, nullptr},
    {32, 64, 20, 16, -64, 352, TargetHit::kCells, tall5, &ruin_block, nullptr, &flash_block, &restore_block},
    {40, 80, 20, 24, -64, 344, TargetHit::kCells, tall5, &ruin_block, nullptr, &flash_block, &restore_block},
    {32, 64, 20, 32, -80, 352, TargetHit::kCells, tall5, &ruin_block, nullptr, &flash_block, &restore_block},
    {48, 40, 20, 56, -40, 328, TargetHit::kMasked, blast_pair_large5_mixed, &ruin_block, nullptr, nullptr, nullptr},
    {48, 40, 20, 56, -40, 328, TargetHit::kMasked, blast_pair_large5_mixed, &ruin_block, nullptr, nullptr, nullptr},
    {40, 56, 20, 40, -56, 344, TargetHit::kCells, tall5_b, &ruin_block, nullptr, &flash_block, &restore_block},
    {48, 56, 20, 48, -56, 344, TargetHit::kPalette, tall5_b, &ruin_block, nullptr, nullptr, nullptr},
    {80, 48, 100, 80, -48, kShootableAtOnce, TargetHit::kBunkerA, blast_pair_wide5_b, nullptr,
     &burn_block, &damage_block, &damage2_block},
    {64, 56, 20, 64, -56, 320, TargetHit::kBunkerB, blast_pair_here_huge5, &ruin_block, nullptr, nullptr, nullptr},
};

MapTargetWork& map_target_work(GameObject& o) { return family_work<MapTargetWork>(o); }

void map_target_no_effect(GameObject&) {}

// Unpacks the box with the width in the high half: 0x00180020 gives 24 by 32, used alike for
// touching, blocking and shots.
void map_target_init(GameObject& o, uint32_t packed_box, const uint8_t* record) {
    obj_init(o, map_target_kind, kMapTargetParam);
    scenery_place(o);
    scenery_home_from_record(o, record);
    o.touch_w = o.block_w = o.shot_w = static_cast<int16_t>(packed_box >> 16);
    o.touch_h = o.block_h = o.shot_h = static_cast<int16_t>(packed_box & 0xFFFF);
    MapTargetWork& w = map_target_work(o);
    // Clears whatever the slot held before, above all the marker, where 0 means none.
    w = MapTargetWork{};
    w.hit_sound = 79;
    // The save record lies outside the work fields, so it needs its own clearing; a gate's restore
    // takes a record that is set for a live buffer.
    obj_stamp_save_record_set(o, nullptr);
}

// With no free slot nothing is spawned and the caller is not told. The order matters: the init
// clears the work fields and sets the default hit points and handlers, and the variant's values
// then replace them.
void map_target_spawn(MapTargetVariant v, const uint8_t* record) {
    const MapTargetKind& k = map_target_kinds[v];
    const bool bunker = k.hit == TargetHit::kBunkerA || k.hit == TargetHit::kBunkerB;
    // A bunker asks for two neighbouring slots so that its marker has one too.
    GameObject* o = bunker ? obj_alloc_pair() : obj_alloc();
    if (!o) return;
    map_target_init(*o, stamp_offsets(k.box_w, k.box_h), record);
    MapTargetWork& w = map_target_work(*o);
    w.variant = v;
    w.line = k.line;
    w.death_offsets = stamp_offsets(k.death_x, k.death_y);
    // Death and flash stamps start at the same offsets; they are kept apart because the handlers
    // read them separately.
    w.flash_offsets = w.death_offsets;
    o->hp = k.hp;
    o->handler_other = hit_handler_of(k.hit);
    // The decal leaves the approach handler out altogether, so it never becomes shootable.
    if (k.hit == TargetHit::kDecal) o->handler_active = scenery_handler(kSceneryMapTargetDecalWait);
    if (!bunker) return;
    o->head.param = k.hit == TargetHit::kBunkerA ? kMapBunkerAParam : kMapBunkerBParam;
    if (k.hit == TargetHit::kBunkerA) {
        // Bunker a must skip the approach handler: its line is -32768, and no 16-bit x is below
        // that, so it would wait there until it left the screen.
        o->flags = kFlagsShootable;
        o->handler_active = scenery_handler(kSceneryMapTargetTrack);
    }
    // The marker beside it, in the slot after it (the pair's second).
    const int16_t sx = game_state.world.spawn_x, sy = game_state.world.spawn_y;
    // The spawn position is moved only for the marker: 8 pixels left for bunker a, 15 up for
    // bunker b. The bunker itself is already placed.
    game_state.world.spawn_x = static_cast<int16_t>(sx - (k.hit == TargetHit::kBunkerA ? 8 : 0));
    game_state.world.spawn_y = static_cast<int16_t>(sy - (k.hit == TargetHit::kBunkerB ? 15 : 0));
    // Without a marker the reference stays 0 from the init and the bunker works on alone.
    if (GameObject* m = spawn_blink_marker()) w.marker = console::Ref32<GameObject>(m).raw();
    // Put back whether or not a marker was made, or the next spawn to read these words would be
    // displaced.
    game_state.world.spawn_x = sx;
    game_state.world.spawn_y = sy;
}

// Each of these fixes the variant, so that a spawner needs only the record.
void map_target_a(const uint8_t* r) { map_target_spawn(kTargetA, r); }
void map_target_b(const uint8_t* r) { map_target_spawn(kTargetB, r); }
void map_target_c(const uint8_t* r) { map_target_spawn(kTargetC, r); }
void map_target_gate_a(const uint8_t* r) { map_target_spawn(kTargetGateA, r); }
void map_target_gate_b(const uint8_t* r) { map_target_spawn(kTargetGateB, r); }
void map_target_d(const uint8_t* r) { map_target_spawn(kTargetD, r); }
void map_target_decal(const uint8_t* r) { map_target_spawn(kTargetDecal, r); }
void map_target_e(const uint8_t* r) { map_target_spawn(kTargetE, r); }
void map_target_f(const uint8_t* r) { map_target_spawn(kTargetF, r); }
void map_target_g(const uint8_t* r) { map_target_spawn(kTargetG, r); }
void map_target_h(const uint8_t* r) { map_target_spawn(kTargetH, r); }
void map_target_i(const uint8_t* r) { map_target_spawn(kTargetI, r); }
void map_target_j(const uint8_t* r) { map_target_spawn(kTargetJ, r); }
void map_target_k(const uint8_t* r) { map_target_spawn(kTargetK, r); }
void map_target_l(const uint8_t* r) { map_target_spawn(kTargetL, r); }
void map_target_m(const uint8_t* r) { map_target_spawn(kTargetM, r); }
void map_target_n(const uint8_t* r) { map_target_spawn(kTargetN, r); }
void map_bunker_a(const uint8_t* r) { map_target_spawn(kBunkerA, r); }
void map_bunker_b(const uint8_t* r) { map_target_spawn(kBunkerB, r); }

// Frees the target once it is left of the screen. The line test is strict: with a line of 352 the
// target still waits at x = 352 and opens at 351. The flags and the handler change together, and
// the height test of the track handler begins with its next run.
int map_target_approach(GameObject& o) {
    if (o.head.x < 0) return end(o);
    if (whole_pixels(o.head.x) < map_target_work(o).line) {
        o.flags = kFlagsShootable;
        o.handler_active = scenery_handler(kSceneryMapTargetTrack);
    }
    return animate(o);
}

int map_target_track(GameObject& o) {
    if (o.head.x < 0) return end(o);
    const int y = whole_pixels(o.head.y);
    // The flags are written anew on each run, from y alone: 255 is shootable, 256 and -1 are not.
    // A handler that wants the target untested for longer must therefore replace this one, as the
    // gate's flash does.
    o.flags = (y < 0 || y > 255) ? kFlagsUntested : kFlagsShootable;
    return animate(o);
}

int map_target_hit(GameObject& o) {
    const MapTargetKind& k = kind_of(o);
    const MapTargetWork& w = map_target_work(o);
    if (o.head.state == kObjDestroyed) {
        // Both the stamp and the explosions need the object, so they come before it is freed.
        map_stamp_at_home(w.death_offsets, o, *k.death);
        k.death_effect(o);
        return end(o);
    }
    // Kinds without a flash block take the hit silently: the sound is requested in this branch
    // only.
    if (k.flash) {
        sound_request(w.hit_sound);
        map_stamp_tiles_at_home(w.flash_offsets, o, *k.flash);
        // The state is not set back to active here; the restore handler does that after it has put
        // the tiles back.
        o.handler_other = scenery_handler(kSceneryMapTargetRestore);
        return animate(o);
    }
    o.head.state = kObjActive;
    return animate(o);
}

// Second half of a kCells hit. It also gives handler_other back to the hit handler, without which
// later hits would only restore and never flash or destroy.
int map_target_restore(GameObject& o) {
    map_stamp_tiles_at_home(map_target_work(o).flash_offsets, o, *kind_of(o).restore);
    o.handler_other = scenery_handler(kSceneryMapTargetHit);
    o.head.state = kObjActive;
    return animate(o);
}

int map_target_gate_hit(GameObject& o) {
    const MapTargetKind& k = kind_of(o);
    const MapTargetWork& w = map_target_work(o);
    if (o.head.state == kObjDestroyed) {
        map_stamp_at_home(w.death_offsets, o, *k.death);
        // The ruin goes down first, then the gate's attribute block over the same place.
        map_stamp_attr_at_home(w.death_offsets, o, *k.second);
        return end(o);
    }
    // Set before the allocation, so the gate is active again on the way out without a buffer too:
    // the hit then counts but shows nothing.
    o.head.state = kObjActive;
    // The flash overwrites the cells only when a buffer can keep them.
    GameObject* buffer = obj_alloc();
    if (!buffer) return animate(o);
    game_state.objects.spawn_tag = 0;
    obj_init(*buffer, buffer_kind, kCellBufferParam);
    buffer->head.x = o.head.x;
    buffer->head.y = o.head.y;
    // The save call is given only the target and the block, so the buffer must be attached to the
    // target before it.
    obj_stamp_save_record_set(o, buffer);
    map_stamp_save_at_home(w.flash_offsets, o, *k.flash);
    // While the flash stands the gate takes no hits; a second one would save the flash cells as if
    // they were the gate's own.
    o.flags = kFlagsUntested;
    o.handler_active = scenery_handler(kSceneryMapTargetGateWait);
    return animate(o);
}

// Does nothing but pass a frame, so the flash stays in view before the restore handler runs.
int map_target_gate_wait(GameObject& o) {
    o.handler_active = scenery_handler(kSceneryMapTargetGateRestore);
    return animate(o);
}

int map_target_gate_restore(GameObject& o) {
    if (GameObject* buffer = obj_stamp_save_record(o)) {
        // The block below only points at these words, so the copy has to live until the stamp is
        // done. Copying first also means the buffer can be freed straight afterwards.
        SavedCells saved;
        std::memcpy(saved.words, buffer->area, sizeof saved.words);
        const MapStampBlock& flash = *kind_of(o).flash;
        // The saved cells take the flash's rows and columns, since that is the area the gate hit
        // saved.
        const MapStampBlock back{flash.rows, flash.columns, saved.words};
        map_stamp_at_home(map_target_work(o).flash_offsets, o, back);
        buffer->head.state = kObjFree;
        obj_stamp_save_record_set(o, nullptr);
    }
    // Shootable at once; the track handler corrects this by height on its next run.
    o.flags = kFlagsShootable;
    o.handler_active = scenery_handler(kSceneryMapTargetTrack);
    return animate(o);
}

// Shared by the kPalette kinds and bunker b. A hit turns the target's palette slot white, and the
// next active run puts it back.
int map_target_palette_hit(GameObject& o) {
    const MapTargetKind& k = kind_of(o);
    if (o.head.state == kObjDestroyed) {
        k.death_effect(o);
        // The last hit may come while the slot is still white, and after the object is freed no
        // handler would restore it.
        palette_back(o);
        map_stamp_at_home(map_target_work(o).death_offsets, o, *k.death);
        // Only bunker b has a marker here; for the others the reference is 0.
        marker_free(o);
        return end(o);
    }
    o.head.state = kObjActive;
    sound_request(map_target_work(o).hit_sound);
    palette_put(o, kFlashColours);
    o.handler_active = scenery_handler(kSceneryMapTargetPaletteBack);
    return animate(o);
}

int map_target_palette_back(GameObject& o) {
    palette_back(o);
    o.handler_active = scenery_handler(kSceneryMapTargetTrack);
    // Goes on into the track handler in the same frame, so the edge and height tests miss no
    // frame.
    return map_target_track(o);
}

int map_target_masked_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        map_stamp_masked_at_home(kMaskedDeath, map_target_work(o).death_offsets, o, *kind_of(o).death);
        // Called by name and not through the row's death_effect. Both masked rows name this same
        // routine, but changing the table alone would not change the explosion.
        blast_pair_large5_mixed(o);
        return end(o);
    }
    sound_request(map_target_work(o).hit_sound);
    o.head.state = kObjActive;
    return animate(o);
}

// Unlike the others, a destroyed bunker a is not freed here: handler_other becomes the burn
// handler, which keeps it until it has scrolled far enough. A hit that does not destroy it shows
// the first damage block, then the second.
int map_bunker_a_hit(GameObject& o) {
    const MapTargetKind& k = kind_of(o);
    if (o.head.state == kObjDestroyed) {
        marker_free(o);
        k.death_effect(o);
        o.handler_other = scenery_handler(kSceneryMapBunkerABurn);
        return animate(o);
    }
    o.head.state = kObjActive;
    sound_request(map_target_work(o).hit_sound);
    map_stamp_at_home(map_target_work(o).flash_offsets, o, *k.flash);
    o.handler_active = scenery_handler(kSceneryMapBunkerAFlash2);
    return animate(o);
}

// Uses the row's restore block, which for bunker a is the second damage picture, so the cells stay
// damaged after the flash.
int map_bunker_a_flash2(GameObject& o) {
    map_stamp_at_home(map_target_work(o).flash_offsets, o, *kind_of(o).restore);
    o.handler_active = scenery_handler(kSceneryMapTargetTrack);
    return map_target_track(o);
}

// Stamps the burning cells again on each run. The stamp comes before the line test, so a bunker
// destroyed when already left of x = 304 still gets it once.
int map_bunker_a_burn(GameObject& o) {
    map_stamp_at_home(map_target_work(o).death_offsets, o, *kind_of(o).second);
    if (whole_pixels(o.head.x) < kBunkerABurnLine) return end(o);
    return animate(o);
}

int map_target_decal_wait(GameObject& o) {
    if (whole_pixels(o.head.x) < kDecalLine) {
        // The decal's death block is the attribute block, stamped once at x = 383 or less; no hit
        // is involved.
        map_stamp_attr_at_home(map_target_work(o).death_offsets, o, *kind_of(o).death);
        return end(o);
    }
    return animate(o);
}

}  // namespace mira2
