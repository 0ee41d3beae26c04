// The sprite-list builder.
#include "games/pellam/program/core/sprite_list.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"

namespace pellam {

namespace {

// Fills sprite_ram from its start through the cursor in cpu.y and charges each sprite to
// sprite_budget. tr_sprites_begin() resets both and has to come first; tr_sprites_end() then hides
// whatever the cursor did not reach. The budget equals the number of entries, which keeps the
// cursor from passing kSpriteEnd. When it runs out, later records go undrawn, so the order of
// calls in tr_sprites_build() is the drawing priority.
uint8_t* const kSpriteEnd = mem.sprite_ram + kSpriteEntries * kSpriteEntryBytes;

void put_entry(uint8_t y, uint8_t attr, uint8_t code, uint8_t x) {
    cpu.y[0] = y;
    cpu.y[1] = attr;
    cpu.y[2] = code;
    cpu.y[3] = x;
    cpu.y += kSpriteEntryBytes;
}

uint8_t screen_x(const uint8_t* rec) {
    // Keeps the low byte of the distance to the camera: X 300 with the camera at 260 gives 40, and
    // so does X 556.
    return static_cast<uint8_t>(be16(rec + obj::kX) - be16(mem.camera_x));
}

void sprite_one_at(uint8_t sx) {
    const uint8_t* rec = cpu.x;
    // Bit 7 marks a record that exists but is not shown, such as a craft left at 0xFF by its leave
    // action.
    if (rec[obj::kState] == 0 || (rec[obj::kState] & 0x80) || mem.sprite_budget == 0) return;
    --mem.sprite_budget;
    put_entry(static_cast<uint8_t>(240 - rec[obj::kY]), rec[obj::kSpriteAttr], rec[obj::kSpriteCode], sx);
}

void sprite_quad(int codes, int attrs) {
    const uint8_t* rec = cpu.x;
    // All four or none: with three sprites left the object is skipped and the three stay free for
    // later records.
    if (rec[obj::kState] == 0 || mem.sprite_budget < 4) return;
    mem.sprite_budget = static_cast<uint8_t>(mem.sprite_budget - 4);
    const uint8_t y0 = static_cast<uint8_t>(240 - rec[obj::kY]);
    const uint8_t sx = screen_x(rec);
    // World Y grows upwards and the entry's y downwards, so Y 100 gives 140 for the lower pair and
    // 124 for the upper. The order is lower left, upper left, lower right, upper right.
    const uint8_t ys[4] = {y0, static_cast<uint8_t>(y0 - 16), y0, static_cast<uint8_t>(y0 - 16)};
    const uint8_t xs[4] = {sx, sx, static_cast<uint8_t>(sx + 16), static_cast<uint8_t>(sx + 16)};
    for (int i = 0; i < 4; ++i) put_entry(ys[i], rec[attrs + i], rec[codes + i], xs[i]);
}

// One sprite for each of `count` records of `size` bytes from `first`.
void each_one(uint8_t* first, int count, int size = kObjectRecordSize) {
    for (int i = 0; i < count; ++i) {
        cpu.x = first + i * size;
        tr_sprite_one();
    }
}

}  // namespace

void tr_sprites_begin() {
    mem.sprite_budget = kSpriteEntries;
    cpu.y = mem.sprite_ram;
}

void tr_sprite_one() { sprite_one_at(screen_x(cpu.x)); }
void tr_sprite_one_screen() { sprite_one_at(cpu.x[obj::kX + 1]); }
void tr_sprite_quad() { sprite_quad(obj::kSpriteCode, obj::kQuadAttrs); }
void tr_sprite_quad_opening() { sprite_quad(obj::kFigureCodes, obj::kFigureAttrs); }

void tr_sprites_end() {
    while (cpu.y < kSpriteEnd) *cpu.y++ = kSpriteHidden;
}

void tr_sprites_build() {
    tr_sprites_begin();
    each_one(mem.items, kItems);
    each_one(mem.shots_p1, kShotsPerPlayer);
    each_one(mem.shots_p2, kShotsPerPlayer);
    each_one(mem.craft_p1, 1, kCraftRecordSize);
    if (mem.player_out[1] == 0) each_one(mem.craft_p2, 1, kCraftRecordSize);
    each_one(mem.wave_i, kWaveI);
    each_one(mem.wave_a, kWaveA);
    each_one(mem.wave_b, kWaveB);
    each_one(mem.wave_c, kWaveC);
    each_one(mem.wave_d, kWaveD);
    each_one(mem.wave_h, kWaveH);
    each_one(mem.wave_f, kWaveF);
    each_one(mem.wave_e, kWaveE);
    each_one(mem.wave_g, kWaveG);
    each_one(mem.special_carrier, 1);
    for (int i = 0; i < kLargeEnemies; ++i) {
        cpu.x = mem.large_enemies + i * kLargeEnemyRecordSize;
        tr_sprite_quad();
    }
    each_one(mem.large_shots, kLargeShots);
    tr_sprites_end();
}

}  // namespace pellam
