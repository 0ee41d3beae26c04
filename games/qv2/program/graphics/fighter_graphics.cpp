// QV2's forms of the engine's fighter graphics routines: load_char_graphics
// (the engine's fighter_chr_load) reads the QZ3 character file of a side's
// fighter and points the side's graphics at its blocks; fighter_palette_set
// (the engine's fighter_palette_setup) copies the fighter's colours from the
// QZ3 colour file. One family of files and one colour layout: no edition
// choice per fighter, no second row for character 3, no variant swap.
#include "games/qv2/program/graphics/fighter_graphics.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/io/io.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "shell/platform/psx/file.h"


namespace galvo {

namespace {

// Side 0's working row starts at colour 16 of set 6, side 1's 240 colours
// further (set 7, colour 0); the fighters' blend tables lie at colours
// 144-159 and 160-175 of set 6.
constexpr int kFighterSet = 6;
constexpr int kSide0Row = kFighterSet * kPaletteSetColours + 16;
constexpr int kSide1Row = kSide0Row + 240;
constexpr int kBlendTable = kFighterSet * kPaletteSetColours + 144;
constexpr int kSecondBlendLast = kFighterSet * kPaletteSetColours + 175;
constexpr int kSavedColours = 2048;  // the saved palette copies sets 0-7
constexpr uint16_t kBlendColour = 0x0421;

void colours_to(uint16_t* to, int at, const uint16_t* colours, int count, int limit) {
    if (at >= 0 && at + count <= limit) std::memcpy(to + at, colours, static_cast<size_t>(count) * 2);
}

// Reads the whole character file into destination (at most the room its
// buffer leaves). A file that cannot be opened stops the run through the
// engine's file-error stop; one too short for its blocks is named as damaged
// and the blocks beyond its end read as zeros, never as an earlier file's.
void char_file_read(int id, const char* name, uint8_t* destination) {
    const uint32_t room = engine_buffer_room(destination);
    const int slot = host_path_map(name, 0);
    if (slot == -1) {
        engine_file_load(name, destination);  // ends the run, naming the file
        return;
    }
    std::memset(destination, 0, room);
    const int64_t size = psx_file_seek(slot, 0, 2);
    if (size < static_cast<int64_t>(qv2::char_file_least_bytes(id))) {
        char path[kHostPathSize];
        const std::string what = "too short for its graphics blocks (" + std::to_string(size) + " bytes, " +
                                 std::to_string(qv2::char_file_least_bytes(id)) + " needed); the rest reads as blank";
        console::io::DiscFileRefused(host_path_resolve(name, path) ? path : name, what.c_str());
    }
    whole_file_read(slot, destination, room, name);
}

}  // namespace

// load_char_graphics: force 1 always loads, 0 loads when the side's loaded
// id differs, any other value skips the load; the colours are always set.
void fighter_chr_load(FighterRecord* fighter, uint8_t* buffer, int32_t force) {
    if (fighter == nullptr || fighter->side > 1) return;
    SideGraphics& side = side_graphics_state[fighter->side];
    fighter->rules_edition() = rules_edition[fighter->side];
    side.edition = rules_edition[fighter->side];
    const int id = fighter->character;
    const bool load = force == 1 || (force == 0 && side.loaded != fighter->character);
    char name[64];
    if (load && qv2::char_file_name(id, name, sizeof name)) {
        side.loaded = fighter->character;
        extra_chr_pending_load();
        char_file_read(id, name, buffer);
        const qv2::CharFileOffsets& o = qv2::kCharFileOffsets[id];
        side.pointers[0] = buffer;
        side.pointers[1] = buffer + o.b;
        side.pointers[2] = buffer + o.a;
        side.pointers[3] = buffer + o.c;
    }
    fighter_palette_setup(fighter, 0);
}

// fighter_palette_set: a non-zero preview flag sends the colours to side 0's
// working row alone and clears the blend entries of that row.
void fighter_palette_setup(FighterRecord* fighter, int32_t preview) {
    if (fighter == nullptr || fighter->side > 1) return;
    const qv2::ColourSource from = qv2::colour_source(fighter->character, fighter->colour);
    uint16_t colours[128] = {};
    // Colours that would lie past the colour file's buffer are none.
    const bool inside = from.offset + static_cast<uint32_t>(from.count) * 2 <= kPaletteFileBytes;
    if (inside) std::memcpy(colours, palette_file + from.offset, static_cast<size_t>(from.count) * 2);
    if (preview != 0) {
        if (inside) colours_to(source_palettes, kSide0Row, colours, from.count, kPaletteColours);
        const uint16_t zeros[16] = {};
        colours_to(source_palettes, kBlendTable, zeros, 16, kPaletteColours);
        colours_to(source_palettes, kSecondBlendLast, zeros, 1, kPaletteColours);
        return;
    }
    const int row = fighter->side == 0 ? kSide0Row : kSide1Row;
    if (inside) {
        colours_to(source_palettes, row, colours, from.count, kPaletteColours);
        colours_to(stage_palette_copy, row, colours, from.count, kSavedColours);
    }
    uint16_t blend[16];
    blend[0] = 0;
    for (int i = 1; i < 16; ++i) blend[i] = kBlendColour;
    for (int table : {kBlendTable, kBlendTable + 16}) {
        colours_to(source_palettes, table, blend, 16, kPaletteColours);
        colours_to(stage_palette_copy, table, blend, 16, kSavedColours);
    }
}

}  // namespace galvo
