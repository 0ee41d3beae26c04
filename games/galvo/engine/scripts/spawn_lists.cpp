/*
 * Turns 12-byte descriptors into live objects of the effect pool. The list functions share one
 * loop and differ in how a slot is taken and in whether byte 2 becomes the index or the palette.
 * The loop stops only at the descriptor with the last bit or when no slot is free, so a list
 * without that bit would be read past its end.
 */
#include "games/galvo/engine/scripts/spawn_lists.h"

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

namespace galvo {

namespace {

enum class Take { alloc, ascending };
enum class Byte2 { index, palette };

// Low byte first, then signed: 0xF0, 0xFF reads as -16.
int16_t read16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }

// Sets the pixel (high half) of a 16.16 position, keeping its fraction.
void set_pixel(int32_t& position, int16_t pixel) {
    // The unsigned casts keep a negative pixel's sign bits out of the fraction.
    position = int32_t((uint32_t(uint16_t(pixel)) << 16) | (uint32_t(position) & 0xFFFF));
}

void fill(EffectObject& obj, const uint8_t* d, Byte2 byte2) {
    obj.in_use = 1;
    // Bit 7 is the list's end mark, not part of the sub-type.
    obj.sub_type = d[0] & 0x7F;
    obj.type = d[1];
    if (byte2 == Byte2::index) {
        obj.index = d[2];
    } else {
        obj.palette = d[2];
        obj.own_palette = 1;
        obj.index = 0;
    }
    obj.scroll_layer = d[3];
    obj.param = d[4];
    obj.row = read16(d + 6);
    set_pixel(obj.x, read16(d + 8));
    set_pixel(obj.y, read16(d + 10));
}

EffectObject* spawn(const uint8_t* list, Take take, Byte2 byte2) {
    EffectObject* last = nullptr;
    for (const uint8_t* d = list;; d += kSpawnDescriptorBytes) {
        EffectObject* obj = nullptr;
        if (take == Take::alloc) {
            obj = obj_alloc();
        } else if ((obj = effect_slot_find())) {
            // effect_slot_find only looks, so the free count is lowered here.
            --effect_free;
        }
        // Objects made from earlier descriptors stay in the pool although the caller gets null.
        if (!obj) return nullptr;
        fill(*obj, d, byte2);
        last = obj;
        if (d[0] & kSpawnLast) return last;
    }
}

}  // namespace

// One descriptor a row: sub-type 0 of type 1, fixed to the screen, at the
// middle of the picture (the module's own data).
const uint8_t effect_spawn_rows[][kSpawnDescriptorBytes] = {
    {kSpawnLast | 0, 1, 0, 0xFF, 0, 0, 0, 0, 160, 0, 128, 0},
    {kSpawnLast | 1, 1, 1, 0xFF, 0, 0, 0, 0, 160, 0, 128, 0},
};
const int effect_spawn_row_count = sizeof effect_spawn_rows / sizeof effect_spawn_rows[0];

EffectObject* effect_slot_find() {
    for (EffectObject& obj : effect_pool)
        if (!obj.in_use) return &obj;
    return nullptr;
}

EffectObject* effect_spawn_list(const uint8_t* list) { return spawn(list, Take::alloc, Byte2::index); }
EffectObject* effect_spawn_list_ordered(const uint8_t* list) { return spawn(list, Take::ascending, Byte2::palette); }
EffectObject* effect_spawn_list_palette(const uint8_t* list) { return spawn(list, Take::alloc, Byte2::palette); }

EffectObject* effect_spawn_row(int32_t row) {
    if (row < 0 || row >= effect_spawn_row_count) return nullptr;
    // A row is spawned on its own, whatever its last-descriptor bit says.
    uint8_t d[kSpawnDescriptorBytes];
    // Copied because the table is const and the end bit has to be set.
    for (int i = 0; i < kSpawnDescriptorBytes; ++i) d[i] = effect_spawn_rows[row][i];
    d[0] |= kSpawnLast;
    return effect_spawn_list_palette(d);
}

}  // namespace galvo
