/*
 * Loads a stage's graphics, lists and two plane maps in turn. All of them pass through
 * scratch_buffer, so each step must be done with its bytes before the next one reads. A graphics
 * or map file that fails is skipped, and the stage still counts as loaded.
 */
#include "games/mira2/framework/loaders/stage_load.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/file_load.h"
#include "games/mira2/framework/loaders/pcg.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "shell/wireless/net_input_sync.h"

namespace mira2 {

uint8_t loaded_stage = kNoStage;
uint8_t current_display_mode = 0;
alignas(4) uint8_t scratch_buffer[kScratchBytes];
alignas(4) uint8_t plane_a_map[kPlaneAMapBytes];
alignas(4) uint8_t plane_b_map[kPlaneBMapBytes];

namespace {

std::string stage_file(const char* format, int32_t a, int32_t b, int32_t c = 0) {
    char name[64];
    // Formats with two numbers leave c unused, which snprintf permits.
    std::snprintf(name, sizeof name, format, a, b, c);
    return data_path(name);
}

void load_graphics(int32_t n) {
    // File numbers start at 1 for mode 0: stage 3 in mode 2 reads STAGE3/PCG3_3.SLD.
    const std::string path = stage_file("STAGE%d/PCG%d_%d.SLD", n, n, current_display_mode + 1);
    const int32_t size = file_load(path.c_str(), scratch_buffer, kScratchBytes);
    if (size <= 0) return;
    if (const char* what = pcg_check(scratch_buffer, static_cast<uint32_t>(size))) {
        data_file_refused(path, what);
        return;
    }
    pcg_upload(scratch_buffer, static_cast<uint32_t>(size));
}

// A map through the scratch buffer, so that a refused file leaves the map in
// force whole; the part of the buffer past a shorter map is cleared.
void load_map(const std::string& path, uint8_t* map, uint32_t capacity) {
    // The limit is the map's own capacity, so the copy and the clearing below stay inside the map.
    const int32_t size = file_load(path.c_str(), scratch_buffer, capacity);
    if (size <= 0) return;
    std::memcpy(map, scratch_buffer, static_cast<size_t>(size));
    std::memset(map + size, 0, capacity - static_cast<uint32_t>(size));
}

}  // namespace

void stage_load(int32_t stage) {
    // 0 and 256 both become stage 1, and 258 becomes stage 2.
    const int32_t n = (stage & 0xFF) == 0 ? 1 : (stage & 0xFF);  // the stage number is a byte
    if (n == loaded_stage) return;
    game_state.busy_flag = 1;
    net_loading_begin();
    load_graphics(n);
    const std::string lists = stage_file("STAGE%d/S_STAGE%d.BIN", n, n);
    const int32_t info = file_load_head(lists.c_str(), scratch_buffer, kStageInfoBytes);
    // A list file that cannot be read is passed on as 0 bytes.
    stage_lists_take(n, scratch_buffer, info > 0 ? static_cast<uint32_t>(info) : 0, lists);
    // Stage 8 reads no maps, so both planes keep what they held.
    if (n != 8) {
        load_map(stage_file("STAGE%d/SCR2_%d.MAP", n, n), plane_a_map, kPlaneAMapBytes);
        load_map(stage_file("STAGE%d/SCR3_%d.MAP", n, n), plane_b_map, kPlaneBMapBytes);
    }
    // Set whether or not the files loaded, so another call for this stage returns early until
    // object_data_load clears the mark.
    loaded_stage = static_cast<uint8_t>(n);
    game_state.busy_flag = 0;
    net_loading_end();
}

}  // namespace mira2
