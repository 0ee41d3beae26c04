// The background tile animator: the frames of a tile script written into
// scroll layer 2 or 3 every few frames, the entries that keep a word, the
// loop and end markers, the wrap inside a 4 KB map page, and the removal
// past the camera limit.
#include <gtest/gtest.h>

#include "games/tallowmere/program/particles/tile_animator.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"

namespace tallowmere {
namespace {

using TileAnimator = ParticlesTest;

struct Entry {
    uint16_t code, attribute;
};
Entry entry_at(uint32_t image_offset) {
    return {m68k_read_w(image_address(image_offset)), m68k_read_w(image_address(image_offset + 2))};
}
void fill_map(uint32_t image_offset, int entries, uint16_t code, uint16_t attribute) {
    for (int i = 0; i < entries; ++i) {
        m68k_write_w(image_address(image_offset + 4 * i), code);
        m68k_write_w(image_address(image_offset + 4 * i + 2), attribute);
    }
}

// Script 0 (scroll layer 2 at map offset 0x100, 2 entries a line 64 bytes
// apart, 2 lines, every 4th frame): frame A writes code + 0x4800 and the
// attribute over the old attribute's top 7 bits, leaves an entry whose code
// is 0xFFFF whole and one whose attribute is 0xFFFF with its attribute; frame
// B follows, then frame A again.
TEST_F(TileAnimator, WritesFramesIntoScrollLayer2AndLoops) {
    const uint32_t map = kImageScroll2Map + 0x100;
    fill_map(map, 32, 0x0777, 0xFE1F);
    const uint32_t o = make(0, 0);
    frames(4);  // set-up and three frames of the wait
    EXPECT_EQ(entry_at(map).code, 0x0777);
    const Entry old{0x0777, 0xFE1F};
    struct Want {
        uint32_t at;
        Entry a, b;
    } want[] = {
        {map, {0x4801, 0xFE03}, {0x4804, 0xFE02}},
        {map + 64, {0x4802, old.attribute}, {0x4805, 0xFE02}},
        {map + 4, old, {0x4806, 0xFE02}},
        {map + 68, {0x4803, 0xFE01}, {0x4807, 0xFE02}},
    };
    frame();
    for (const Want& w : want) {
        EXPECT_EQ(entry_at(w.at).code, w.a.code) << std::hex << w.at;
        EXPECT_EQ(entry_at(w.at).attribute, w.a.attribute) << std::hex << w.at;
    }
    frames(3);
    EXPECT_EQ(entry_at(map).code, 0x4801) << "nothing between writes";
    frame();
    for (const Want& w : want) {
        EXPECT_EQ(entry_at(w.at).code, w.b.code) << std::hex << w.at;
        EXPECT_EQ(entry_at(w.at).attribute, w.b.attribute) << std::hex << w.at;
    }
    frames(4);
    EXPECT_EQ(entry_at(map).code, 0x4801) << "the first frame again";
    EXPECT_EQ(entry_at(map + 68).code, 0x4803);
    EXPECT_TRUE(alive(o));
    EXPECT_EQ(entry_at(map + 8).code, 0x0777) << "nothing outside the rectangle";
}

// Script 1 (scroll layer 3, one entry, every 2nd frame): codes + 0x1B00;
// after its third frame comes the end marker and the object is freed.
TEST_F(TileAnimator, ScrollLayer3ScriptEnds) {
    const uint32_t map = kImageScroll3Map + 0x200;
    fill_map(map, 1, 0, 0x4400);
    const uint32_t o = make(0, 1);
    const Entry want[] = {{0x1B08, 0x4401}, {0x1B09, 0x4401}, {0x1B0A, 0x4402}};
    frame();
    for (int i = 0; i < 3; ++i) {
        frames(2);
        EXPECT_EQ(entry_at(map).code, want[i].code) << i;
        EXPECT_EQ(entry_at(map).attribute, want[i].attribute) << i;
        EXPECT_EQ(alive(o), i < 2) << i;
    }
    EXPECT_EQ(list_f_free(), 50);
}

// Script 2's line starts 0x80 bytes before its 4 KB page's end: its third
// and fourth entries go to the page's start.
TEST_F(TileAnimator, ALineWrapsInsideItsMapPage) {
    fill_map(kImageScroll2Map + 0xF80, 32, 0, 0);
    fill_map(kImageScroll2Map, 32, 0, 0);
    fill_map(kImageScroll2Map + 0x1000, 32, 0, 0);
    make(0, 2);
    frames(2);
    const uint32_t at[] = {0xF80, 0xFC0, 0x000, 0x040};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entry_at(kImageScroll2Map + at[i]).code, 0x4801 + i) << i;
    EXPECT_EQ(entry_at(kImageScroll2Map + 0x1000).code, 0) << "the next page is untouched";
}

// Camera X above the script's limit (0x400 for script 0) frees the object,
// even between two writes; at the limit it stays.
TEST_F(TileAnimator, LeavesOnceTheCameraIsPastItsLimit) {
    struct Case {
        uint16_t camera;
        bool stays;
    } cases[] = {{0x03FF, true}, {0x0400, true}, {0x0401, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera X " << c.camera);
        pools_init();
        a5_ww(kCameraX, 0);
        const uint32_t o = make(0, 0);
        frames(6);  // one write done, in the middle of the script
        a5_ww(kCameraX, c.camera);
        frame();
        EXPECT_EQ(alive(o), c.stays);
    }
}

// Script 3's second line lies past the end of scroll layer 3's map (in the
// palette memory): its first line is written, the entry outside the maps is
// not.
TEST_F(TileAnimator, EntriesOutsideTheScrollMapsAreNotWritten) {
    const uint32_t last = kImageScroll3Map + kTileMapBytes - 4;
    fill_map(last, 1, 0, 0);
    const uint16_t palette[2] = {m68k_read_w(image_address(kImagePalette)), m68k_read_w(image_address(kImagePalette + 2))};
    const uint32_t o = make(0, 3);
    frames(2);
    EXPECT_EQ(entry_at(last).code, 0x1B05);
    EXPECT_EQ(entry_at(kImagePalette).code, palette[0]);
    EXPECT_EQ(entry_at(kImagePalette).attribute, palette[1]);
    EXPECT_FALSE(alive(o)) << "its end marker";
}

// A script number with no script frees the object at its set-up and writes
// nothing.
TEST_F(TileAnimator, UnknownScriptFreesItself) {
    for (uint8_t script : {4, 18, 20, 255}) {
        pools_init();
        const uint32_t o = make(0, script);
        frames(3);
        EXPECT_FALSE(alive(o)) << int{script};
        EXPECT_EQ(list_f_free(), 50);
    }
}

}  // namespace
}  // namespace tallowmere
