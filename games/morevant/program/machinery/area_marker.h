// The area marker (type 0x9C) and the point-list spawner (type 36 with
// parameter 15). The marker sets the stage number and stage part by the
// area index $1FDD (our table: areas 0-15, two parts a stage but area 7 stage
// 4 part 1 and area 8 stage 6 part 0), raises the map-upload request $0323
// and ends; an index beyond 15 changes neither. The spawner goes from point
// to point of the list at ROM 00:$D177 (the children's parameters at $D16A),
// waits at each until it is active, makes one type-0x3A object there, and
// ends when it loads the thirteenth point.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kAreaMarkerType = 0x9C, kPointSpawnType = 0x3A;
constexpr uint32_t kAreaIndex = 0x1FDD, kStagePart = 0x028F, kMapUploadRequest = 0x0323;
constexpr uint32_t kPointParameters = 0xD16A, kPoints = 0xD177;  // ROM bank 00
constexpr uint8_t kAreas = 16, kPointsLoaded = 13;
// Fields.
constexpr uint32_t kMarkerArea = 0x31, kSpawnerPoint = 0x2D;

// The stage and part of area `area` into the two cells, as the marker sets
// them; false (and nothing written) for an index beyond the table.
bool area_stage_and_part(uint8_t area);

[[noreturn]] void xr_obj_area_marker_start();
[[noreturn]] void xr_obj_point_list_spawner();

}  // namespace morevant
