#include "games/morevant/port/files/stage_setup.h"

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/tim_images.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/data/builtin_tiles.h"
#include "shell/platform/draw/draw.h"

namespace morevant {

namespace {

constexpr uint32_t kStageCell = 0x028D;
constexpr uint32_t kStageCharacters = 0x2000;  // VRAM word
constexpr int32_t kStageBanks[10] = {2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
// The stage's data block: data part 2, on the mode-7 stages 3 and 4 the part
// that carries their plane's packed metatile source (the set-up of those
// stages unpacks it into work RAM $7F:6000).
constexpr int32_t kPlaneDataPart = kPartPlaneSource - kPartFirstDataPart;
constexpr int32_t kStageDataParts[10] = {2, 2, 2, kPlaneDataPart, kPlaneDataPart, 2, 2, 2, 2, 2};

// Our built-in tile block as the background's characters.
void stage_characters() {
    const uint8_t* tiles = builtin_tile_block();
    for (uint32_t i = 0; i < kBuiltinTileBytes / 2; ++i) {
        vram_put_word(kStageCharacters + i, static_cast<uint16_t>(tiles[2 * i] | tiles[2 * i + 1] << 8));
        vram_mark_dirty(kStageCharacters + i);
    }
}

std::vector<uint8_t> make_extra_image(int i) {
    uint16_t colours[16];
    for (int c = 0; c < 16; ++c) colours[c] = static_cast<uint16_t>((c * 2) | (i * 6) << 5 | (31 - c * 2) << 10);
    std::vector<uint8_t> texels(16 * 8);
    for (size_t t = 0; t < texels.size(); ++t) texels[t] = static_cast<uint8_t>((t + i) % 16);
    return tim_4bit(static_cast<int16_t>(768 + 4 * i), 448, 4, 8, static_cast<int16_t>(768 + 16 * i), 511, colours,
                    texels);
}

}  // namespace

void port_stage_setup() {
    psx_frame_swap_enable(0);
    const uint8_t stage = *wram7e(kStageCell);
    select_stage_sound_bank(kStageBanks[stage < 10 ? stage : 9]);
    load_data_part(kStageDataParts[stage < 10 ? stage : 9]);
    stage_characters();
    // The mode-7 stages draw their plane as the rotated grid.
    if (stage == 3 || stage == 4) plane_scene_display();
}

const std::vector<uint8_t>& port_extra_image(int i) {
    static const std::vector<uint8_t> images[kExtraImages] = {make_extra_image(0), make_extra_image(1),
                                                              make_extra_image(2), make_extra_image(3),
                                                              make_extra_image(4)};
    return images[i >= 0 && i < kExtraImages ? i : 0];
}

void load_extra_images() {
    for (int i = 0; i < kExtraImages; ++i) {
        const std::vector<uint8_t>& image = port_extra_image(i);
        upload_tim_bounded(image.data(), static_cast<uint32_t>(image.size()));
    }
}

}  // namespace morevant
