// GALVO's forms of one side's graphics file and colours, under the engine's
// names: the character file GL0n.CHR (or, with the per-fighter-edition option,
// the side's edition's own file), its block pointers from the offset tables,
// and the colours from the edition's colour file into source sets 6 and 7.
#include <cstdio>
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {
namespace {

constexpr uint8_t kGalvoEdition = 2;  // the rules edition of GALVO

// Character 3's 16 fixed colours (our data: a steel ramp).
constexpr uint16_t kCharacter3Colours[16] = {
    0x8000, 0x8421, 0x8842, 0x8C63, 0x9084, 0x94A5, 0x98C6, 0x9CE7,
    0xA108, 0xA529, 0xA94A, 0xAD6B, 0xB18C, 0xB5AD, 0xB9CE, 0xBDEF,
};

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

void fighter_palette_setup(FighterRecord* fighter, int32_t flag) {
    if (fighter == nullptr || fighter->side > 1) return;
    const int k = fighter->character;
    const int c = fighter->colour;
    const bool editions = fighter_editions_on();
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

void fighter_chr_load(FighterRecord* fighter, uint8_t* buffer, int32_t mode) {
    if (fighter == nullptr || fighter->side > 1) return;
    SideGraphics& side = side_graphics_state[fighter->side];
    side.edition = side_edition(fighter->side);
    const bool load = mode == 1 || (mode == 0 && side.loaded != fighter->character);
    if (load && fighter->character < kCharacters) {
        side.loaded = fighter->character;
        extra_chr_pending_load();
        char name[64];
        const bool editions = fighter_editions_on();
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

}  // namespace galvo
