// Effect objects spawned from descriptor lists.
#include "games/galvo/engine/scripts/spawn_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

namespace galvo {
namespace {

// Saves the effect pool together with its free count and starts each test with an empty pool. The
// two describe the same thing and have to be changed together: restoring one without the other
// would leave a count that does not match the in_use flags.
class SpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(saved_->objects, effect_pool, sizeof effect_pool);
        saved_->free_count = effect_free;
        reset();
    }
    // An empty pool.
    static void reset() {
        // The cast to void pointer tells the compiler that writing raw bytes over a class type is
        // intended.
        std::memset(static_cast<void*>(effect_pool), 0, sizeof effect_pool);
        effect_free = kEffectCount;
    }
    void TearDown() override {
        std::memcpy(static_cast<void*>(effect_pool), saved_->objects, sizeof effect_pool);
        effect_free = saved_->free_count;
    }
    // A null object gives -1, which matches no slot, so a failed spawn shows up as a wrong slot
    // number.
    static int slot_of(const EffectObject* obj) { return obj ? int(obj - effect_pool) : -1; }
    // Adds up the flags themselves, so the result is a count as long as in_use holds 0 or 1.
    static int in_use() {
        int n = 0;
        for (const EffectObject& obj : effect_pool) n += obj.in_use;
        return n;
    }

    struct Saved {
        EffectObject objects[kEffectCount];
        uint8_t free_count;
    };
    std::unique_ptr<Saved> saved_{new Saved};
};

using Spawner = EffectObject* (*)(const uint8_t*);

// sub-type, type, byte 2, scroll layer, param, spare, row, x, y (little-endian).
std::vector<uint8_t> descriptor(uint8_t b0, uint8_t type, uint8_t b2, int16_t row, int16_t x, int16_t y) {
    // Twelve bytes, words low byte first: x 300 becomes 0x2C, 0x01 and row -3 becomes 0xFD, 0xFF.
    // Scroll layer 2 and param 9 are the same in every descriptor made here; the spare 0xEE is a
    // value no check expects in an object.
    return {b0, type, b2, 2, 9, 0xEE, uint8_t(row), uint8_t(row >> 8), uint8_t(x), uint8_t(x >> 8), uint8_t(y),
            uint8_t(y >> 8)};
}

struct Form {
    const char* name;
    Spawner spawn;
    bool palette;    // byte 2 is the object's own palette
    bool ascending;  // slots from 0 up
};
const Form kForms[] = {
    {"effect_spawn_list", effect_spawn_list, false, false},
    {"effect_spawn_list_ordered", effect_spawn_list_ordered, true, true},
    {"effect_spawn_list_palette", effect_spawn_list_palette, true, false},
};

TEST_F(SpawnTest, OneDescriptorMakesOneObject) {
    for (const Form& f : kForms) {
        reset();
        // A fraction already in the record's position stays.
        const int first = f.ascending ? 0 : kEffectCount - 1;
        // Positions are 16.16, and a spawner writes the whole part alone: x 300 over this 0x1234
        // gives 0x012C1234. The record has to be the one the form will take, the lowest slot or
        // the highest.
        effect_pool[first].x = 0x1234;
        // Bit 7 of byte 0 marks the last descriptor and the low seven bits are the sub-type, so
        // 0x85 is a list of one with sub-type 5.
        const auto d = descriptor(0x85, 40, 7, -3, 300, -20);
        EffectObject* obj = f.spawn(d.data());
        ASSERT_EQ(slot_of(obj), first) << f.name;
        EXPECT_EQ(obj->in_use, 1) << f.name;
        EXPECT_EQ(obj->sub_type, 5) << f.name;
        EXPECT_EQ(obj->type, 40) << f.name;
        EXPECT_EQ(obj->scroll_layer, 2) << f.name;
        EXPECT_EQ(obj->param, 9) << f.name;
        EXPECT_EQ(obj->row, -3) << f.name;
        EXPECT_EQ(obj->x, int32_t(300u << 16 | 0x1234)) << f.name;
        EXPECT_EQ(obj->y >> 16, -20) << f.name;
        EXPECT_EQ(obj->index, f.palette ? 0 : 7) << f.name;
        EXPECT_EQ(obj->palette, f.palette ? 7 : 0) << f.name;
        EXPECT_EQ(obj->own_palette, f.palette ? 1 : 0) << f.name;
        EXPECT_EQ(effect_free, kEffectCount - 1) << f.name;
        EXPECT_EQ(in_use(), 1) << f.name;
    }
}

TEST_F(SpawnTest, ListsEndAtTheMarkedDescriptor) {
    for (const Form& f : kForms) {
        reset();
        std::vector<uint8_t> list;
        // The mark sits on the third descriptor, which is still spawned; the fourth is there to
        // show that reading stops. The result is the last object made, so it has sub-type 3 and
        // lies two slots on from the first, upwards or downwards by form.
        for (uint8_t b0 : {0x01, 0x02, 0x83, 0x84}) {
            const auto d = descriptor(b0, 1, 0, 0, 0, 0);
            list.insert(list.end(), d.begin(), d.end());
        }
        EffectObject* last = f.spawn(list.data());
        EXPECT_EQ(in_use(), 3) << f.name << ": the descriptor behind the mark is not read";
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->sub_type, 3) << f.name;
        EXPECT_EQ(slot_of(last), f.ascending ? 2 : kEffectCount - 3) << f.name;
        EXPECT_EQ(effect_free, kEffectCount - 3) << f.name;
    }
}

TEST_F(SpawnTest, AFullPoolStopsTheSpawnerAtOnce) {
    for (const Form& f : kForms) {
        // With one slot free the first descriptor is spawned and the second finds no room. The
        // spawner then returns null although an object was made, so null does not mean that
        // nothing was spawned.
        for (int free_slots : {0, 1}) {
            reset();
            for (EffectObject& obj : effect_pool) obj.in_use = 1;
            // A slot away from the start, so the ascending forms have to search past used records
            // to reach it.
            const int free_slot = 40;
            if (free_slots) effect_pool[free_slot].in_use = 0;
            effect_free = uint8_t(free_slots);
            std::vector<uint8_t> list;
            for (uint8_t b0 : {0x01, 0x02, 0x83}) {
                const auto d = descriptor(b0, 1, 0, 0, 0, 0);
                list.insert(list.end(), d.begin(), d.end());
            }
            EXPECT_EQ(f.spawn(list.data()), nullptr) << f.name << ", free " << free_slots;
            EXPECT_EQ(effect_free, 0) << f.name;
            EXPECT_EQ(effect_pool[free_slot].sub_type, free_slots ? 1 : 0)
                << f.name << ": the object made before the pool ran out stays";
        }
    }
}

TEST_F(SpawnTest, SlotFindTakesTheLowestFreeSlot) {
    effect_pool[0].in_use = effect_pool[1].in_use = 1;
    EXPECT_EQ(slot_of(effect_slot_find()), 2);
    EXPECT_EQ(effect_free, kEffectCount) << "finding takes nothing";
    // effect_free still says that the pool is empty here, so the null below comes from the in_use
    // flags and not from the count.
    for (EffectObject& obj : effect_pool) obj.in_use = 1;
    EXPECT_EQ(effect_slot_find(), nullptr);
}

TEST_F(SpawnTest, RowsOfTheFixedTableSpawnOneObjectEach) {
    ASSERT_GE(effect_spawn_row_count, 2);
    EffectObject* obj = effect_spawn_row(1);
    ASSERT_NE(obj, nullptr);
    // Table rows have the descriptor layout: the end mark is masked off byte 0, and byte 2 goes to
    // the object's own palette.
    EXPECT_EQ(obj->sub_type, effect_spawn_rows[1][0] & 0x7F);
    EXPECT_EQ(obj->palette, effect_spawn_rows[1][2]);
    EXPECT_EQ(obj->own_palette, 1);
    EXPECT_EQ(in_use(), 1);
    // One below the first row and one past the last: both give null and leave the object count at
    // 1.
    EXPECT_EQ(effect_spawn_row(-1), nullptr);
    EXPECT_EQ(effect_spawn_row(effect_spawn_row_count), nullptr);
    EXPECT_EQ(in_use(), 1);
}

}  // namespace
}  // namespace galvo
