// Our tables of the non-playing scenes in bank 00: the scene actors'
// position table (fourteen entries of an x and a y word) with the appearing
// figure's four delays behind it; the ending's segment table (stage,
// section, duration in frames) and its interludes' task parameters, pictures
// and main-screen designations.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kScenePositionTable = 0xD4A0;
constexpr int16_t kScenePosition[14][2] = {{-16, 191}, {96, 185},  {272, 185}, {272, 185}, {192, 88},
                                           {320, 96},  {384, 56},  {448, 80},  {312, 192}, {384, 32},
                                           {376, 200}, {432, 32},  {448, 208}, {400, 32}};
constexpr uint8_t kSceneAppearDelay[4] = {60, 90, 200, 170};

constexpr uint32_t kEndingSegmentTable = 0xB4FE, kInterludeParameterTable = 0xB52E, kInterludePictureTable = 0xB53A,
                   kInterludeScreenTable = 0xB546;
struct EndingSegment {
    uint8_t stage, section;
    uint16_t frames;
};
// Our ending: a short stretch of each of our ten stages, then stages 0 and 9
// again, three seconds each.
constexpr EndingSegment kEndingSegments[12] = {{0, 0, 180}, {1, 0, 180}, {2, 0, 180}, {3, 0, 180},
                                               {4, 0, 180}, {5, 0, 180}, {6, 0, 180}, {7, 0, 180},
                                               {8, 0, 180}, {9, 0, 180}, {0, 1, 180}, {9, 1, 180}};
// Each interlude: its task parameter (the segment), picture 24 + segment,
// BG3 alone on the main screen.
constexpr uint8_t kInterludeScreen = 0x04, kInterludeFirstPicture = 24;

void put_scene_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
