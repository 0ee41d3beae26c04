// The fighters' graphics files and colours for the two sides.
#include <cstdio>
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_g-video.h"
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

constexpr int kGalvoEdition = 2;
constexpr int32_t kLoadNone = -1;
constexpr uint16_t kShadowX = 704, kShadowY = 448, kShadowW = 64, kShadowH = 48;

// Character 3's 16 fixed colours (our data: a steel ramp).
constexpr uint16_t kCharacter3Colours[16] = {
    0x8000, 0x8421, 0x8842, 0x8C63, 0x9084, 0x94A5, 0x98C6, 0x9CE7,
    0xA108, 0xA529, 0xA94A, 0xAD6B, 0xB18C, 0xB5AD, 0xB9CE, 0xBDEF,
};

bool fighter_editions() {
    return (engine_records.current_options.bytes[kOptionFighterEditions] & 2) != 0;
}

uint8_t edition_of(int side) { return rules_edition[side] <= kGalvoEdition ? rules_edition[side] : kGalvoEdition; }

// Writes count colours into a source set from a colour, and into the stage
// palette copy too when asked (sets 0-7 only).
void colours_put(int set, int first, const uint16_t* colours, int count, bool stage_copy) {
    const int at = set * kPaletteSetColours + first;
    std::memcpy(source_palettes + at, colours, count * sizeof(uint16_t));
    if (stage_copy && at + count <= 2048) std::memcpy(stage_palette_copy + at, colours, count * sizeof(uint16_t));
}

void colours_fill(int set, int first, uint16_t colour, int count, bool stage_copy) {
    for (int i = 0; i < count; ++i) colours_put(set, first + i, &colour, 1, stage_copy);
}

}  // namespace

// GALVO's forms of the two; an edition's program may link its own.
__attribute__((weak)) void fighter_palette_setup(FighterRecord* fighter, int32_t flag) {
    if (fighter == nullptr || fighter->side > 1) return;
    const int k = fighter->character;
    const int c = fighter->colour;
    const bool editions = fighter_editions();
    const int stride = editions ? 96 : 64;
    const int block = editions ? 0x2A0 : 0x1C0;
    int offset = stride * k;
    int count = 16;
    if (k == 8) {
        offset += 256 * c;
        count = 128;
    } else if (k == 9) {
        offset += block + 96 * c;
        count = 48;
    } else if (k == 10 || k == 11) {
        offset += block + 32 * c;
    } else {
        offset += 32 * c;
    }
    if (editions && fighter->rules_edition() == kGalvoEdition && game_type != 10)
        fighter->colour = fighter->colour == 2 ? 0 : 1;
    // A character or variant whose colours would lie past the colour file's
    // buffer gets none.
    uint16_t colours[128] = {};
    const bool inside = offset + count * 2 <= static_cast<int>(kPaletteFileBytes);
    if (inside) std::memcpy(colours, palette_file + offset, count * 2);
    if (flag == 0) {
        const bool side0 = fighter->side == 0;
        if (inside) colours_put(side0 ? 6 : 7, side0 ? 16 : 0, colours, count, true);
        if (k == 3) colours_put(side0 ? 6 : 7, side0 ? 32 : 16, kCharacter3Colours, 16, true);
        colours_fill(6, 144, 0, 1, true);
        colours_fill(6, 145, 0x0421, 15, true);
    } else {
        if (inside) colours_put(6, 16, colours, count, false);
        colours_fill(6, 144, 0, 16, false);
        colours_fill(6, 175, 0, 1, false);
    }
}

__attribute__((weak)) void fighter_chr_load(FighterRecord* fighter, uint8_t* buffer, int32_t mode) {
    if (fighter == nullptr || fighter->side > 1) return;
    SideGraphics& side = side_graphics_state[fighter->side];
    side.edition = edition_of(fighter->side);
    const bool load = mode == 1 || (mode == 0 && side.loaded != fighter->character);
    if (load && fighter->character < kCharacters) {
        side.loaded = fighter->character;
        extra_chr_pending_load();
        char name[64];
        const bool editions = fighter_editions();
        if (editions) {
            static const char* const kForms[3] = {"host0:qz3\\char\\ZL0%X.chr", "host0:wexa\\char\\WL0%X.chr",
                                                  "host0:galvo\\char\\GL0%X.chr"};
            std::snprintf(name, sizeof name, kForms[side.edition], fighter->character);
        } else {
            std::snprintf(name, sizeof name, "host0:galvo\\char\\GL0%X.chr", fighter->character);
        }
        engine_file_load(name, buffer);
        const int row = (editions ? side.edition : kGalvoEdition) * kCharacters + fighter->character;
        side.pointers[0] = buffer;
        side.pointers[1] = buffer + fighter_block_offsets[1][row];
        side.pointers[2] = buffer + fighter_block_offsets[0][row];
        side.pointers[3] = buffer + fighter_block_offsets[2][row];
    }
    fighter_palette_setup(fighter, 0);
}

void fighters_graphics_load() {
    if (fighters_load_mode != kLoadNone && (side_graphics_state[0].loaded & kNoCharacter) != 0) {
        engine_file_load("host0:galvo\\char\\k_shadow.rom", shadow_image);
        const PsxRect rect{kShadowX, kShadowY, kShadowW, kShadowH};
        vram_load_image(&rect, shadow_image);
        draw_sync(0);
        shadow_pattern_load();
    }
    for (int s = 0; s < 2; ++s) side_graphics_state[s].edition = edition_of(s);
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
