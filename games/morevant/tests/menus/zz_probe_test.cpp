/*
 * Runs the program in-process along one scripted path, from the title through the option screen,
 * play, the pause menu and quitting, and leaves pictures and printed display state to be read by
 * eye. No step states an expectation through a test macro. Each press relies on the screen reached
 * by the one before, so the waits between them must keep their order. Taking a picture also
 * advances the program, which shifts the timing of whatever follows.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "console/host/headless/screenshot.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"
namespace {
using namespace morevant;
using namespace morevant::test;
using namespace console::ctrl;
// The capture is booked for the next vblank count before the frames run, and the picture is
// fetched after them. The cells and registers are printed after all three frames, so they can be
// slightly later than the picture.
void snap(const char* name) {
    const uint32_t at = vcount() + 1;
    console::test::capture_at_vblank(at);
    frames(3);
    std::string e;
    console::png_write(std::string("/tmp/g62scrA/mp/") + name + ".png", console::test::shown_at(at), &e);
    std::printf("snap %s v%u scene %d mode %d 2105 %02x 2107 %02x 2108 %02x 2109 %02x 210b %02x 210c %02x 212c %02x 4e %02x 50 %02x\n", name, at, wram(0x028D), wram(0x0278),
        *ppu_reg(0x2105), *ppu_reg(0x2107), *ppu_reg(0x2108), *ppu_reg(0x2109), *ppu_reg(0x210B), *ppu_reg(0x210C), *ppu_reg(0x212C), *direct_cell(0x4E), *direct_cell(0x50));
}
TEST(ZZProbe, Walk) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-probe");
    p.frames = 6000;
    run_program_in_process(p, [&] {
        skip_the_opening(900);
        until_the_title_counts(1, 600);
        frames(30);
        snap("01_title_waits");
        press(kStart, 2);
        until(scene_open, 120);
        // Stops pressing as soon as the title is active, because a further CROSS would choose an
        // entry of the title menu.
        for (int i = 0; i < 10 && title_active == 0; ++i) press(kCross, 30);
        until([] { return title_active != 0 && title_cells.state == kTitleMenu; }, 120);
        frames(30);
        snap("02_title_menu");
        std::printf("req %d\n", wram(0x0323));
        // Prints the same map cells from video memory and from work RAM. The first is addressed in
        // words, the second in bytes, low byte first: row 15, column 6 is word 0x19E6 and byte
        // offset 0x93CC.
        for (int row = 15; row < 23; ++row) { std::printf("%2d:", row); for (int c = 0; c < 24; ++c) std::printf(" %04x", vram_word(0x1800 + row * 32 + c)); std::printf("  | w"); for (int c = 6; c < 20; ++c) std::printf(" %04x", wram7f(0x9000 + 2*(row*32+c))[0] | wram7f(0x9000 + 2*(row*32+c))[1] << 8); std::printf("\n"); }
        press(kDown);
        press(kCross);
        until(option_screen_shown, 120);
        frames(60);
        snap("03_option");
        press(kDown); frames(10);
        snap("04_option_item1");
        press(kStart);
        until([] { return !option_screen_shown() && title_active != 0; }, 240);
        frames(90);
        snap("05_title_after_option");
        until_the_title_menu_counts(200);
        frames(10);
        // UP reaches "game start" only from the entry below it; from entry 0 the cursor would wrap
        // to 2.
        press(kUp);
        press(kCross);
        skip_the_opening_demo();
        until([] { return wram(0x0278) == 4; }, 900);
        frames(90);
        snap("06_play");
        frames(60);
        snap("07_play");
        console::test::pad_hold(kRight);
        {
          std::printf("BG1 map at play, rows 0-27, cols 24-44 (tile numbers)\n");
          for (int row = 0; row < 28; ++row) { std::printf("%2d:", row);
            // A map 64 columns wide is two halves of 32 by 32 words, the right one 0x400 further
            // on: row 2, column 40 is 0x400 + 64 + 8 = 0x448. The mask keeps the tile number and
            // drops the palette, priority and flip bits.
            for (int c = 24; c < 44; ++c) { uint32_t w = (c < 32 ? 0 : 0x400) + row * 32 + (c & 31); std::printf(" %03x", vram_word(w) & 0x3ff); }
            std::printf("\n"); }
        }
        frames(40);
        {
          std::printf("scroll bg1 %d,%d bg2 %d,%d bg3 %d,%d\n", video.scroll.bg1_h, video.scroll.bg1_v, video.scroll.bg2_h, video.scroll.bg2_v, video.scroll.bg3_h, video.scroll.bg3_v);
          for (uint32_t base : {0x0000u, 0x1000u, 0x1800u}) {
          std::printf("map %04x rows 0-31, cols 0-63\n", base);
          for (int row = 0; row < 32; ++row) { std::printf("%2d:", row);
            // Only the map at 0x1800 is printed as numbers; the others get one character a cell:
            // "." for tile 0, "a" for tile 0x2A0, "#" for the rest.
            for (int c = 0; c < 64; ++c) { uint32_t w = base + (c < 32 ? 0 : 0x400) + row * 32 + (c & 31); if (base == 0x1800) std::printf(" %03x", vram_word(w) & 0x3ff); else std::printf("%s", (vram_word(w) & 0x3ff) == 0 ? "." : ((vram_word(w)&0x3ff)==0x2a0 ? "a" : "#")); }
            std::printf("\n"); } }
        }
        // RIGHT is still held here. The stops lie 43 frames apart, 40 from this loop and 3 inside
        // snap.
        for (int k = 0; k < 6; ++k) { frames(40); char n[32]; std::snprintf(n, sizeof n, "07_walk%d", k); snap(n);
          std::printf("  bg1h %d bg2h %d bg3h %d plain %d skip %d 2107 %02x 2108 %02x\n", video.scroll.bg1_h, video.scroll.bg2_h, video.scroll.bg3_h, video.plain_renderers_flag, video.frame_skip, *ppu_reg(0x2107), *ppu_reg(0x2108)); }
        console::test::pad_release(kRight);
        press(kStart);
        until([] { return video.menu_open_flag != 0 && in_game_menu.state == kMenuPausePage; }, 60);
        frames(5);
        snap("08_pause");
        press(kDown);
        snap("09_pause_cursor1");
        press(kDown);
        press(kCross);
        until([] { return in_game_menu.state == kMenuQuitPage; }, 30);
        snap("10_quit_page");
        press(kUp);
        press(kCross, 2);
        frames(200);
        snap("11_after_quit");
        answer_the_save(600);
        frames(100);
        snap("12_after_quit_save");
        frames(300);
        snap("13_later");
        // The loop has no exit of its own; the configured length of 6000 frames is what bounds the
        // run.
        for (;;) frame();
    });
}
}
