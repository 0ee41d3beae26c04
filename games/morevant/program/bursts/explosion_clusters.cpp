/*
 * Runs one object type either as a generator or as a single blast, chosen by its parameter. A
 * generator saves its position as the origin and writes the piece kind into its own parameter,
 * then moves itself around that origin and spawns a piece at each stop. Pieces start through the
 * same entry, where the new parameter leads them to the blast routine. Generators and pieces both
 * end by deleting themselves.
 */
#include "games/morevant/program/bursts/explosion_clusters.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kPieceSpawnPoint = 4;

void spawn_piece() {
    *reg_a.w = kBlastClusterType;
    xr_spawn_object();
}

[[noreturn]] void piece(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_play_blast();
}

// A scatter table's offset: a random entry (masked) past the base.
uint16_t scatter_offset(uint32_t table, uint32_t base) {
    // The masked random number picks a word and the base is in bytes. The wide scatter has base
    // 0x10 and mask 0x0F: a draw of 3 reads byte offset 6 + 16 = 22, which is entry 11.
    xr_random_below16();
    const uint32_t r = *reg_a.b & obj::f(kScatterMask);
    return cells::rom_w(0, table + 2 * r + base);
}

[[noreturn]] void scatter(uint8_t count, uint8_t base, uint8_t mask) {
    obj::f(kScatterCount) = count;
    obj::f(kScatterBaseX) = base;
    obj::f(kScatterBaseY) = base;
    obj::f(kScatterMask) = mask;
    *reg_a.w = kScatterPieceKind;
    xr_obj_blast_set_piece_kind();
    xr_obj_blast_scatter_run();
}

}  // namespace

void xr_obj_blast_cluster_start() {
    // The cases need no break because each routine called never returns. Halving pairs the
    // parameters, so 6 and 7 both reach case 3.
    switch (obj::f(obj::kParameter) / 2) {
        case 0: xr_obj_blast_ring();
        case 1: xr_obj_blast_scatter_narrow();
        case 2: xr_obj_blast_ring_piece();
        case 3: xr_obj_blast_scatter_piece();
        case 4: xr_obj_blast_scatter_wide();
        default: return;
    }
}

// This must run before the first spawn: the generators overwrite their own X and Y for every
// piece, and only the saved origin keeps the offsets from adding up.
void xr_obj_blast_set_origin() {
    obj::f(obj::kParameter) = *reg_a.b;
    obj::f(obj::kSpawnPoint) = kPieceSpawnPoint;
    obj::set_w(kBlastOriginX, obj::w(obj::kX));
    obj::set_w(kBlastOriginY, obj::w(obj::kY));
}

void xr_obj_blast_set_piece_kind() { xr_obj_blast_set_origin(); }

void xr_obj_blast_ring() {
    *reg_a.w = kRingPieceKind;
    xr_obj_blast_set_origin();
    for (;;) {
        const uint8_t at = obj::f(kBlastProgress);
        obj::set_w(obj::kX, obj::w(kBlastOriginX) + cells::rom_w(0, kRingOffsetsX + at));
        obj::set_w(obj::kY, obj::w(kBlastOriginY) + cells::rom_w(0, kRingOffsetsY + at));
        spawn_piece();
        object_task_wait(1, kRingGap);
        // Each ring entry holds an x word and a y word, so a step is 4 bytes. From a progress of 0
        // the end value 0x28 is met after ten pieces; the test is for equality, so progress must
        // start at a multiple of 4 below it.
        obj::f(kBlastProgress) = static_cast<uint8_t>(obj::f(kBlastProgress) + 4);
        if (obj::f(kBlastProgress) == kRingEnd) xr_obj_delete_and_exit();
    }
}

void xr_obj_blast_scatter_narrow() { scatter(0x14, 0x00, 0x07); }
void xr_obj_blast_scatter_wide() { scatter(0x40, 0x10, 0x0F); }

void xr_obj_blast_scatter_run() {
    do {
        xr_obj_blast_spawn_random();
        object_task_wait(1, kScatterGap);
        ++obj::f(kBlastProgress);
    } while (obj::f(kBlastProgress) != obj::f(kScatterCount));
    xr_obj_delete_and_exit();
}

// X and Y are drawn separately, so an x entry can be paired with a y entry of another index.
void xr_obj_blast_spawn_random() {
    obj::set_w(obj::kX, obj::w(kBlastOriginX) + scatter_offset(kScatterOffsetsX, obj::f(kScatterBaseX)));
    obj::set_w(obj::kY, obj::w(kBlastOriginY) + scatter_offset(kScatterOffsetsY, obj::f(kScatterBaseY)));
    spawn_piece();
}

void xr_obj_blast_ring_piece() { piece(0x20, 0x76); }
void xr_obj_blast_scatter_piece() { piece(0x22, 0x18); }

void xr_obj_play_blast() {
    xr_obj_set_params();
    sound_command(kBlastSound);
    count_down_and_delete(kBlastLife, kBlastLeft);
}

}  // namespace morevant
