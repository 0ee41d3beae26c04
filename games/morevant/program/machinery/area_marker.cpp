/*
 * Holds two object routines that end by deleting themselves, and the area lookup the marker shares
 * with outside callers. The marker does its work in one pass, while the spawner stays alive and
 * moves its own position along a list in ROM, using itself as the place where each child appears.
 */
#include "games/morevant/program/machinery/area_marker.h"

#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

// Entry i of the index table is 2 i; the pairs are (stage, part).
constexpr uint8_t kAreaPairs[2 * kAreas] = {0, 0, 0, 1, 1, 0, 1, 1, 2, 0, 2, 1, 3, 0, 4, 1,
                                            6, 0, 6, 1, 7, 0, 7, 1, 8, 0, 8, 1, 9, 0, 9, 1};

}  // namespace

bool area_stage_and_part(uint8_t area) {
    // The index comes from the saved options: one beyond the table changes
    // nothing.
    if (area >= kAreas) return false;
    // Area 8 gives x = 16 and so the pair (6, 0).
    const uint32_t x = 2u * area;
    cells::b(enemy::kStageNumber) = kAreaPairs[x];
    cells::b(kStagePart) = kAreaPairs[x + 1];
    return true;
}

void xr_obj_area_marker_start() {
    const uint8_t area = cells::b(kAreaIndex);
    obj::f(kMarkerArea) = area;
    // The result is ignored: with an index beyond the table the stage and part stay, yet the
    // upload is still requested.
    area_stage_and_part(area);
    ++cells::b(kMapUploadRequest);
    xr_obj_delete_and_exit();
}

void xr_obj_point_list_spawner() {
    obj::f(kSpawnerPoint) = 0;
    obj::f(obj::kSpawnPoint) = 4;
    for (;;) {
        // A point is two words, so point 2 has its x at $D17F and its y at $D181.
        const uint32_t i = obj::f(kSpawnerPoint);
        obj::f(obj::kParameter) = cells::rom_b(0, kPointParameters + i);
        obj::set_w(obj::kX, cells::rom_w(0, kPoints + 4 * i));
        obj::set_w(obj::kY, cells::rom_w(0, kPoints + 4 * i + 2));
        // The count is tested before the wait and the spawn, so the thirteenth point only ends the
        // list and twelve objects are made.
        if (++obj::f(kSpawnerPoint) == kPointsLoaded) xr_obj_delete_and_exit();
        do enemy::next_frame();
        while ((obj::f(obj::kRunFlags) & 0x40) == 0);
        *reg_a.w = kPointSpawnType;
        xr_spawn_object();
    }
}

void xr_placed_behaviour_15() { xr_obj_point_list_spawner(); }

}  // namespace morevant
