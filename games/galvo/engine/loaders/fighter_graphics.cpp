// The fighters' graphics for the two sides: the block offset tables and the
// load of both sides (each edition's program gives the one side's file and
// colours, fighter_chr_load and fighter_palette_setup).
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

SideGraphics side_graphics_state[2] = {{kNoCharacter, 2, {}}, {kNoCharacter, 2, {}}};
int8_t fighters_load_mode = 0;

// Blocks 1, 2 and 3, each edition's 12 characters in the order QZ3, WEXA,
// GALVO. Beyond their first three block-1 offsets, the QZ3 and WEXA rows are
// the GALVO row's (our data).
const uint32_t fighter_block_offsets[3][3 * kCharacters] = {
    {0x4A04C, 0x5AD7C, 0x67AA0, 0x5D3E4, 0x49A5C, 0x5566C, 0x6E8D8, 0x4B67C, 0x3E144, 0x2D0FC, 0x3CCC0, 0x3793C,
     0x4A050, 0x5AB20, 0x687A0, 0x5D3E4, 0x49A5C, 0x5566C, 0x6E8D8, 0x4B67C, 0x3E144, 0x2D0FC, 0x3CCC0, 0x3793C,
     0x4A050, 0x5C6F8, 0x687A0, 0x5D3E4, 0x49A5C, 0x5566C, 0x6E8D8, 0x4B67C, 0x3E144, 0x2D0FC, 0x3CCC0, 0x3793C},
    {0x4A5B8, 0x5C6F8, 0x687A0, 0x5D6F4, 0x49FC4, 0x564B4, 0x6E8D8, 0x4ECC0, 0x3E144, 0x2D460, 0x3CCC0, 0x3793C,
     0x4A5B8, 0x5C6F8, 0x687A0, 0x5D6F4, 0x49FC4, 0x564B4, 0x6E8D8, 0x4ECC0, 0x3E144, 0x2D460, 0x3CCC0, 0x3793C,
     0x4A5B8, 0x5C6F8, 0x687A0, 0x5D6F4, 0x49FC4, 0x564B4, 0x6E8D8, 0x4ECC0, 0x3E144, 0x2D460, 0x3CCC0, 0x3793C},
    {0x4B834, 0x5D6F0, 0x69AA8, 0x5EC64, 0x4B25C, 0x57A40, 0x6FB00, 0x4FDEC, 0x3F1AC, 0x2DD3C, 0x3D900, 0x38B64,
     0x4B834, 0x5D6F0, 0x69AA8, 0x5EC64, 0x4B25C, 0x57A40, 0x6FB00, 0x4FDEC, 0x3F1AC, 0x2DD3C, 0x3D900, 0x38B64,
     0x4B834, 0x5D6F0, 0x69AA8, 0x5EC64, 0x4B25C, 0x57A40, 0x6FB00, 0x4FDEC, 0x3F1AC, 0x2DD3C, 0x3D900, 0x38B64},
};

namespace {

constexpr uint8_t kGalvoEdition = 2;
constexpr int32_t kLoadNone = -1;
constexpr uint16_t kShadowX = 704, kShadowY = 448, kShadowW = 64, kShadowH = 48;

}  // namespace

bool fighter_editions_on() { return (engine_records.current_options.bytes[kOptionFighterEditions] & 2) != 0; }

uint8_t side_edition(int32_t side) {
    return rules_edition[side] <= kGalvoEdition ? rules_edition[side] : kGalvoEdition;
}

void fighters_graphics_load() {
    if (fighters_load_mode != kLoadNone && (side_graphics_state[0].loaded & kNoCharacter) != 0) {
        engine_file_load("host0:galvo\\char\\k_shadow.rom", shadow_image);
        const PsxRect rect{kShadowX, kShadowY, kShadowW, kShadowH};
        vram_load_image(&rect, shadow_image);
        draw_sync(0);
        shadow_pattern_load();
    }
    for (int s = 0; s < 2; ++s) side_graphics_state[s].edition = side_edition(s);
    extra_chr_pending_load();
    if (fighters_load_mode == 1) {
        fighter_chr_load(&fighters[0], side_graphics[0], 1);
    } else {
        const int first = side_mode != 0 ? 1 : 0;
        const int other = 1 - first;
        if (fighters[0].character == fighters[1].character &&
            side_graphics_state[0].edition == side_graphics_state[1].edition) {
            // One read for both sides: the file is copied whole into the
            // other side's buffer.
            fighter_chr_load(&fighters[first], side_graphics[first], 1);
            std::memcpy(side_graphics[other], side_graphics[first], kSideBufferBytes);
            SideGraphics& to = side_graphics_state[other];
            const SideGraphics& from = side_graphics_state[first];
            for (int p = 0; p < 4; ++p) to.pointers[p] = from.pointers[p] + (side_graphics[other] - side_graphics[first]);
            to.loaded = from.loaded;
            fighter_chr_load(&fighters[other], side_graphics[other], -1);
        } else {
            fighter_chr_load(&fighters[first], side_graphics[first], 0);
            fighter_chr_load(&fighters[other], side_graphics[other], 1);
        }
    }
    stage_colour_set();
    fighters_load_mode = 0;
}

}  // namespace galvo
