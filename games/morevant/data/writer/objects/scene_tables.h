// Our tables of the non-playing scenes in bank 00: the scene actors'
// position table (fourteen entries of an x and a y word) with the appearing
// figure's four delays behind it; the ending's interludes' task
// parameters, pictures and main-screen designations (the segments' own
// table is flow_tables.h's).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kScenePositionTable = 0xD4A0;
constexpr int16_t kScenePosition[14][2] = {{-16, 191}, {96, 185},  {272, 185}, {272, 185}, {192, 88},
                                           {320, 96},  {384, 56},  {448, 80},  {312, 192}, {384, 32},
                                           {376, 200}, {432, 32},  {448, 208}, {400, 32}};
constexpr uint8_t kSceneAppearDelay[4] = {60, 90, 200, 170};

constexpr uint32_t kInterludeParameterTable = 0xB52E, kInterludePictureTable = 0xB53A,
                   kInterludeScreenTable = 0xB546;
// Each interlude: its task parameter (the segment), picture 24 + 2 x segment
// (the map stream table's word of stream 12 + segment),
// BG3 alone on the main screen.
constexpr uint8_t kInterludeScreen = 0x04, kInterludeFirstPicture = 24;

// The object lists of scenes 20-23 (bank 04's list directory entries 20-23):
// 20, 21 and 23 empty (the stages' shared empty list at $04:803F); 22, the
// opening demo's last scene, a list at $04:8B00 with its walker (type 180,
// parameter 2, which signals $1EC7 once it has walked) and a prop (type 181).
constexpr uint32_t kSceneListDirectory = 0x8000, kEmptySceneList = 0x803F, kDemoSceneList = 0x8B00;

void put_scene_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
