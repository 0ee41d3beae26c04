// Our tables of the game flow: the sound command the title screen plays as
// it ends, by the sound option's selector ($00:B55A + $7E:1FDC / 2); the
// scripted segments' stages and lengths ($00:B4FE, four bytes a segment);
// the demo input streams ($0B:F100, 256 bytes each: pairs of pad 1's high
// byte and a frame count).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kTitleEndSounds = 0xB55A;
// Effect 0x30 (the menus' decision sound) for each of the three selectors.
constexpr uint8_t kTitleEndSound[3] = {0x30, 0x30, 0x30};

// Segment s (0-11) plays stage min(s, 9), section 0, for 600 frames.
constexpr uint32_t kSegmentTableAt = 0xB4FE;
constexpr uint16_t kSegmentFrames = 600;

// The demo streams: 0 and 1 the attract demos of stages 0 and 1, 3-14 the
// segments'. Each repeats its pairs until its 256 bytes are full: walks right
// (0x01), shoots while walking (0x41, bit 6 shot), jumps while walking (0x81,
// bit 7 jump).
constexpr uint8_t kDemoStreamBankAt = 0x0B;
constexpr uint32_t kDemoStreamsAt = 0xF100;
constexpr uint8_t kDemoPairs[2][8] = {
    {0x01, 40, 0x41, 12, 0x81, 24, 0x01, 30},
    {0x01, 30, 0x81, 20, 0x41, 16, 0x00, 10},
};

void put_flow_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
