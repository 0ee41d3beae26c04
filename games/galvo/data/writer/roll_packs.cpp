// The roll call's actor (roll_packs.h): a 64 x 96 figure of 4 x 6 tiles, its
// feet on the actor's position; frames 0-1 stand, 2-6 act (3-5 with the arm
// out), 7-14 pose (the arms up); each frame's number is marked on its chest
// (four squares, a bit each), so that the frames differ.
#include "games/galvo/data/writer/roll_packs.h"

#include <cstring>

#include "games/galvo/engine/draw/packed_cells.h"

namespace galvo::writer {

namespace {

constexpr int kCols = 4, kRows = 6, kRowsUnpacked = 32;
constexpr int kUnpackedWords = kPackedImageWords * kRowsUnpacked;

int sq(int v) { return v * v; }

// Colour 1 head and hands, 2 body, 3 arms and legs, 0 clear.
int figure_pixel(int frame, int x, int y) {
    const int cx = x - 32;
    if (y >= 40 && y < 44 && cx >= -8 && cx < 8) {  // the frame's number
        const int bit = (cx + 8) / 4;
        if ((cx + 8) % 4 != 3) return (frame >> (3 - bit) & 1) ? 1 : 3;
    }
    if (y >= 4 && y < 22 && sq(cx) + sq(y - 13) <= 64) return 1;
    if (y >= 22 && y < 56 && cx >= -10 && cx < 10) return 2;
    const bool out = frame >= 3 && frame <= 5, up = frame >= 7;
    if (out && y >= 26 && y < 32 && cx >= -34 && cx < -10) return cx < -30 ? 1 : 3;
    if (up && y >= 2 && y < 30 && ((cx >= -18 && cx < -12) || (cx >= 12 && cx < 18))) return y < 6 ? 1 : 3;
    if (!out && !up && y >= 24 && y < 50 && ((cx >= -16 && cx < -10) || (cx >= 10 && cx < 16))) return 3;
    if (y >= 56 && y < 96 && ((cx >= -10 && cx < -2) || (cx >= 2 && cx < 10))) return 3;
    return 0;
}

}  // namespace

void roll_actor_bank(std::vector<uint8_t>& pack, uint32_t table_at, uint32_t images_at) {
    static uint16_t unpacked[kUnpackedWords];
    static uint16_t packed[packed_words(kUnpackedWords)];
    uint32_t at = images_at;
    for (int i = 0; i < kRollActorImages; ++i) {
        unpacked_fill(unpacked, kUnpackedWords, kCols, kRows, [i](int x, int y) { return figure_pixel(i, x, y); });
        const int words = packed_cells_pack(unpacked, kUnpackedWords, packed);
        const size_t bytes = size_t(words) * 2;
        const SpriteCell cell = packed_cell(at, kCols, kRows, -32, -96, kRowsUnpacked);
        if (at + bytes > table_at || table_at + sizeof cell * size_t(i + 1) > pack.size()) return;
        std::memcpy(&pack[at], packed, bytes);
        std::memcpy(&pack[table_at + sizeof cell * size_t(i)], &cell, sizeof cell);
        at += uint32_t(bytes);
    }
}

}  // namespace galvo::writer
