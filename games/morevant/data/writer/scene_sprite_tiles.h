// Our scene actors' sprite graphics in the program image's bank 05 (a VRAM
// block's long source address reaches the ROM image's banks 00-05 only; the
// banks from 06 on are read through pages): the two sprite pages (VRAM
// words 0x6000 and 0x7000, 4 bits a pixel, 32 bytes a tile, 256 tiles a
// page) the opening's VRAM blocks take there. Every 16 x 16
// sprite of four tiles (t, t + 1, t + 16, t + 17, t with even column and
// row) shows one figure in colours 1-3 of its palette, so whatever tile a
// scene actor's frame names is drawn.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kSceneSpriteBank = 0x05;
constexpr uint32_t kSceneSpritePageAt[2] = {0xB000, 0xD000};
constexpr uint32_t kSceneSpritePageBytes = 0x2000;

// The figure's colour index (0 clear) at pixel x, y (0-15) of a 16 x 16 sprite.
uint8_t scene_figure_pixel(uint32_t x, uint32_t y);
// The count of the figure's set pixels.
uint32_t scene_figure_pixels();

void put_scene_sprite_tiles(std::vector<uint8_t>& image);

}  // namespace morevant::writer
