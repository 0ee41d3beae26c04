// Object scripts (animation, path, velocity) and the sprite list with its
// budget of 24 sprites.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/sprite_list.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

struct Entry {
    uint8_t y, attr, code, x;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Entry& e) {
    return o << "{y " << int(e.y) << " a " << int(e.attr) << " c " << int(e.code) << " x " << int(e.x) << "}";
}
Entry entry(int i) {
    const uint8_t* p = mem.sprite_ram + 4 * i;
    return {p[0], p[1], p[2], p[3]};
}
int shown() {
    int n = 0;
    for (int i = 0; i < kSpriteEntries; ++i) n += entry(i).y != kSpriteHidden;
    return n;
}

void put_object(uint8_t* rec, uint8_t state, uint16_t x, uint8_t y, uint8_t code, uint8_t attr = 0) {
    rec[obj::kState] = state;
    set_be16(rec + obj::kX, x);
    rec[obj::kY] = y;
    rec[obj::kSpriteCode] = code;
    rec[obj::kSpriteAttr] = attr;
}

void put_large(int i, uint16_t x, uint8_t y) {
    uint8_t* rec = mem.large_enemies + i * kLargeEnemyRecordSize;
    rec[obj::kState] = 1;
    set_be16(rec + obj::kX, x);
    rec[obj::kY] = y;
    for (int k = 0; k < 4; ++k) {
        rec[obj::kSpriteCode + k] = static_cast<uint8_t>(0xA0 + 4 * i + k);
        rec[obj::kQuadAttrs + k] = static_cast<uint8_t>(k);
    }
}

TEST(PellamSprites, OneSpriteEntriesAndTheScroll) {
    machine_after_reset();
    set_be16(mem.camera_x, 0x0120);
    put_object(mem.items, 1, 0x0150, 40, 0x33, 0xC0);
    put_object(mem.items + 52, 0x81, 0x0150, 40, 0x34);   // negative state: no sprite
    put_object(mem.shots_p1, 2, 0x0110, 200, 0x35, 0x01);  // left of the camera: x wraps
    put_object(mem.craft_p2, 1, 0x0130, 50, 0x36);
    mem.player_out[1] = 1;                                 // player 2 not in the game
    tr_sprites_build();
    EXPECT_EQ(entry(0), (Entry{200, 0xC0, 0x33, 0x30}));
    EXPECT_EQ(entry(1), (Entry{40, 0x01, 0x35, 0xF0}));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(mem.sprite_budget, 22);

    mem.player_out[1] = 0;
    tr_sprites_build();
    EXPECT_EQ(entry(2), (Entry{190, 0, 0x36, 0x10}));
    EXPECT_EQ(shown(), 3);
}

TEST(PellamSprites, LargeEnemyLayout) {
    machine_after_reset();
    set_be16(mem.camera_x, 0x0010);
    put_large(0, 0x0060, 100);
    tr_sprites_build();
    const Entry expect[4] = {{140, 0, 0xA0, 0x50}, {124, 1, 0xA1, 0x50}, {140, 2, 0xA2, 0x60}, {124, 3, 0xA3, 0x60}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(entry(k), expect[k]) << k;
    EXPECT_EQ(entry(4).y, kSpriteHidden);
}

// Budget cases: n one-sprite objects in wave A (drawn before the large
// enemies), one large enemy, two large shots (drawn after them).
TEST(PellamSprites, BudgetOf24) {
    struct Case {
        int singles;
        bool large_drawn;
        int large_shots_drawn;
    };
    const Case cases[] = {
        {16, true, 2},  // 16 + 4 + 2
        {19, true, 1},  // 19 + 4 = 23, one shot left
        {20, true, 0},  // exactly 24 with the large enemy
        {21, false, 2}, // 3 left: the large enemy is skipped, later single sprites use them
        {22, false, 2},
        {24, false, 0}, // all used before the large enemies
    };
    for (const Case& c : cases) {
        machine_after_reset();
        // Up to 16 in wave A, the rest in wave B and then wave I, all drawn
        // before the large enemies.
        for (int i = 0; i < c.singles; ++i) {
            uint8_t* rec = i < kWaveA            ? mem.wave_a + 52 * i
                           : i < kWaveA + kWaveB ? mem.wave_b + 52 * (i - kWaveA)
                                                 : mem.wave_i + 52 * (i - kWaveA - kWaveB);
            put_object(rec, 1, static_cast<uint16_t>(i), 10, 0x01);
        }
        put_large(0, 100, 100);
        put_object(mem.large_shots, 1, 0, 10, 0x77);
        put_object(mem.large_shots + 52, 1, 0, 10, 0x77);
        tr_sprites_build();
        int large = 0, shots = 0;
        for (int i = 0; i < kSpriteEntries; ++i) {
            large += entry(i).code == 0xA0;
            shots += entry(i).code == 0x77;
        }
        SCOPED_TRACE(testing::Message() << c.singles << " single sprites");
        EXPECT_EQ(large == 1, c.large_drawn);
        EXPECT_EQ(shots, c.large_shots_drawn);
        EXPECT_LE(shown(), kSpriteEntries);
    }
}

TEST(PellamSprites, EndHidesTheRestAndNothingBeyond) {
    machine_after_reset();
    std::memset(mem.sprite_ram, 0, sizeof mem.sprite_ram);
    tr_sprites_begin();
    put_object(mem.wave_c, 1, 5, 5, 9);
    cpu.x = mem.wave_c;
    tr_sprite_one_screen();
    tr_sprites_end();
    EXPECT_EQ(entry(0), (Entry{235, 0, 9, 5}));
    for (int i = 1; i < kSpriteEntries; ++i) EXPECT_EQ(entry(i).y, kSpriteHidden) << i;
    // The list ends at the 24 entries; the bytes behind them are not the list's.
    EXPECT_EQ(mem.sprite_ram[kSpriteEntries * 4], 0);
}

TEST(PellamSprites, OpeningFigureQuad) {
    machine_after_reset();
    uint8_t* rec = mem.wave_a;
    rec[obj::kState] = 0x80;  // any non-zero state draws a 2x2 object
    set_be16(rec + obj::kX, 0x0040);
    rec[obj::kY] = 0x20;
    for (int k = 0; k < 4; ++k) {
        rec[obj::kFigureAttrs + k] = static_cast<uint8_t>(0x10 + k);
        rec[obj::kFigureCodes + k] = static_cast<uint8_t>(0x60 + k);
    }
    tr_sprites_begin();
    cpu.x = rec;
    tr_sprite_quad_opening();
    EXPECT_EQ(entry(0), (Entry{208, 0x10, 0x60, 0x40}));
    EXPECT_EQ(entry(3), (Entry{192, 0x13, 0x63, 0x50}));
    EXPECT_EQ(mem.sprite_budget, 20);
}

// Animation: frames {code, attr, duration}; 0x85 with back offset 9 loops
// back two frames.
alignas(4) const uint8_t kAnimScript[] = {
    0x11, 0xA1, 1,          // frame 0
    0x12, 0xA2, 0,          // frame 1
    0x13, 0xA3, 0x85, 9,    // frame 2: duration 5, then back to frame 0
};

TEST(PellamScripts, AnimationStepsAndLoops) {
    machine_after_reset();
    uint8_t* rec = mem.wave_b;
    set_ref_field(rec + obj::kAnim, kAnimScript);
    rec[obj::kAnimDelay] = 0;
    cpu.x = rec;
    // Each frame stays for duration + 1 calls: 2, 1, 6, then frame 0 again.
    const uint8_t codes[] = {0x11, 0x11, 0x12, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x11, 0x11, 0x12};
    for (size_t i = 0; i < sizeof codes; ++i) {
        tr_anim_step();
        EXPECT_EQ(rec[obj::kSpriteCode], codes[i]) << "call " << i;
        EXPECT_EQ(rec[obj::kSpriteAttr], codes[i] + 0x90) << "call " << i;
    }
    // After the looping frame the script is back at its start.
    machine_after_reset();
    set_ref_field(rec + obj::kAnim, kAnimScript + 6);
    cpu.x = rec;
    tr_anim_step();
    EXPECT_EQ(rec[obj::kAnimDelay], 5);
    EXPECT_EQ(ref_field(rec + obj::kAnim), kAnimScript);
}

alignas(4) const uint8_t kAnim4Script[] = {
    1, 2, 3, 4, 0,            // frame 0
    5, 6, 7, 8, 0x80, 10,     // frame 1, back to frame 0
};

TEST(PellamScripts, FourCodeAnimation) {
    machine_after_reset();
    uint8_t* rec = mem.wave_a;
    set_ref_field(rec + obj::kAnim, kAnim4Script);
    cpu.x = rec;
    const uint8_t firsts[] = {1, 5, 1};
    for (uint8_t f : firsts) {
        tr_anim_step4();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(rec[obj::kFigureCodes + k], f + k);
    }
}

// Path: {direction, duration}; a direction with bit 7 set is followed by a
// back offset counted from that offset byte.
alignas(4) const uint8_t kPathScript[] = {
    2, 1,        // entry 0
    5, 0,        // entry 1
    0x80, 5,     // back to entry 0 (offset byte at 5, 5 - 5 = 0)
};

TEST(PellamScripts, FigurePath) {
    machine_after_reset();
    uint8_t* rec = mem.wave_a;
    cpu.x = rec;
    // A null path only counts down (from 0 it wraps to 255).
    tr_figure_path_step();
    EXPECT_EQ(rec[obj::kPathDelay], 255);

    rec[obj::kPathDelay] = 0;
    set_ref_field(rec + obj::kPath, kPathScript);
    const uint8_t headings[] = {2, 2, 5, 2, 2, 5};
    for (size_t i = 0; i < sizeof headings; ++i) {
        tr_figure_path_step();
        EXPECT_EQ(rec[obj::kHeading], headings[i]) << "call " << i;
    }
}

alignas(4) const uint8_t kMotion[] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  // row 0: still
    0x01, 0x80, 0x00, 0xFF, 0x80,  // row 1: x + 0x180.00, y - 0.5
    0x00, 0xC0, 0x80, 0x01, 0x00,  // row 2: x + 0xC0.80 (carries into the high byte)
};

TEST(PellamScripts, VelocityStep) {
    struct Case {
        uint8_t heading;
        uint8_t x_hi, x_lo, x_frac, y, y_frac;
        uint8_t x_hi_out, x_lo_out, x_frac_out, y_out, y_frac_out;
    };
    const Case cases[] = {
        {0, 0x01, 0x20, 0x40, 0x10, 0x00, 0x01, 0x20, 0x40, 0x10, 0x00},
        {1, 0x00, 0x10, 0x00, 0x10, 0x00, 0x01, 0x90, 0x00, 0x0F, 0x80},
        {2, 0x00, 0x50, 0x80, 0xFF, 0x00, 0x01, 0x11, 0x00, 0x00, 0x00},  // carries; y wraps
    };
    for (const Case& c : cases) {
        machine_after_reset();
        uint8_t* rec = mem.wave_d;
        set_ref_field(rec + obj::kMotion, kMotion);
        rec[obj::kHeading] = c.heading;
        rec[obj::kX] = c.x_hi;
        rec[obj::kX + 1] = c.x_lo;
        rec[obj::kXFrac] = c.x_frac;
        rec[obj::kY] = c.y;
        rec[obj::kYFrac] = c.y_frac;
        cpu.x = rec;
        tr_velocity_step();
        SCOPED_TRACE(testing::Message() << "heading " << int(c.heading));
        EXPECT_EQ(rec[obj::kX], c.x_hi_out);
        EXPECT_EQ(rec[obj::kX + 1], c.x_lo_out);
        EXPECT_EQ(rec[obj::kXFrac], c.x_frac_out);
        EXPECT_EQ(rec[obj::kY], c.y_out);
        EXPECT_EQ(rec[obj::kYFrac], c.y_frac_out);
    }
}

}  // namespace
