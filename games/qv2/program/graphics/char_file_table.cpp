// The QZ3 character files' offsets and names and the colour file's layout.
#include "games/qv2/program/graphics/fighter_graphics.h"

#include <cstdio>

namespace qv2 {

const CharFileOffsets kCharFileOffsets[kCharacters] = {
    {303180, 304564, 309296}, {372092, 372092, 376040}, {424608, 424608, 429452}, {379508, 380292, 385780},
    {301612, 302996, 307756}, {347392, 347392, 352852}, {452596, 452596, 457244}, {305012, 318904, 323272},
    {250612, 250612, 254756}, {168808, 169676, 171748}, {237720, 237720, 240744}, {225584, 225584, 230204},
};

uint32_t char_file_least_bytes(int id) { return id >= 0 && id < kCharacters ? kCharFileOffsets[id].c + 1 : 0; }

bool char_file_name(int id, char* name, int size) {
    if (id < 0 || id >= kCharacters) return false;
    return std::snprintf(name, static_cast<size_t>(size), "host0:qz3\\char\\ZL0%X.chr", id) < size;
}

namespace {

// Block starts of the colour layout (our own: the blocks back to back after
// the 16-colour rows of characters 0-7).
constexpr uint32_t kCharacter8Block = 0, kCharacter9Block = 448, kBossBlock = 576;
constexpr uint32_t kRowBytes = 64;

}  // namespace

ColourSource colour_source(int id, int variant) {
    const uint32_t v = static_cast<uint32_t>(variant);
    const uint32_t row = kRowBytes * static_cast<uint32_t>(id);
    if (id == 8) return {kCharacter8Block + row + 256 * v, 128};
    if (id == 9) return {kCharacter9Block + row + 96 * v, 48};
    if (id == 10 || id == 11) return {kBossBlock + row + 32 * v, 16};
    return {row + 32 * v, 16};
}

}  // namespace qv2
