// Reading the text of a drawn picture back: the ink of a rectangle as a mask,
// matched against the masks of the letters (or whole words) a font draws, as
// a person reads a screen. The caller brings the masks (the test disc's
// fonts make them) and says what counts as ink on its picture.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"

namespace harness {

// A rectangle's ink: 1 where there is ink, rows of `width`.
struct InkMask {
    int width = 0, height = 0;
    std::vector<uint8_t> on;
    int count() const;
    bool at(int x, int y) const;
};

// Whether a pixel (red, green, blue) is ink.
using InkTest = std::function<bool(int r, int g, int b)>;
// Pixels whose brightness, (3 red + 6 green + blue) / 10, is at least `level`.
InkTest brighter_than(int level);
// Pixels darker than `level`.
InkTest darker_than(int level);
// Pixels nearer by brightness to the ink's colour than to the colour under
// it (colours red lowest, as 0xAABBGGRR): the letters of an anti-aliased
// font where they cover half a pixel or more.
InkTest nearer_to(uint32_t ink, uint32_t under);

// The ink of the rectangle (x, y, width, height) of a picture; pixels outside
// the picture are not ink.
InkMask ink_of(const console::Rgba& picture, int x, int y, int width, int height, const InkTest& ink);

// The same for a picture laid out turned a quarter (the portrait space of the
// turned screens, 272 x 480): portrait pixel (x, y) is the picture's pixel
// (its width - 1 - y, x).
InkMask ink_of_turned(const console::Rgba& picture, int x, int y, int width, int height, const InkTest& ink);

// What a font draws for a letter or a word, with its ink.
struct Shape {
    std::string text;
    InkMask mask;
};

// The text of the shape `seen` is nearest to: the fewest pixels that differ,
// the shape moved by up to `slack` pixels either way; "" when even the
// nearest differs in more than `tolerance` pixels, or when two shapes of
// different texts are equally near.
std::string read_shape(const InkMask& seen, const std::vector<Shape>& shapes, int tolerance, int slack = 1);

// A line of cells `pitch` apart from (x, y), each `width` x `height`, read
// one by one: a cell without ink reads as a space, one no shape is near as
// '?'. `count` cells; the trailing spaces are dropped.
std::string read_cells(const console::Rgba& picture, int x, int y, int count, int pitch, int width, int height,
                       const std::vector<Shape>& glyphs, const InkTest& ink, int tolerance, int slack = 1);

}  // namespace harness
