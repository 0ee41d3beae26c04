// The hand-over between programs: the state that must survive a program start
// travels in one block just below byte 0x1E0000 of video memory, with a 16-bit
// checksum that rides in the start arguments ("Return", NUL, 2 checksum bytes,
// NUL).
#pragma once
#include <cstdint>

#include "shell/save/checksum16.h"

constexpr uint32_t kHandoverEnd = 0x1E0000;      // offset in EDRAM of the block's end
constexpr uint32_t kHandoverFixedSize = 18364;   // the block beside the system-data stream
constexpr uint32_t kHandoverArgumentLength = 10;

struct HandoverHeader {
    int32_t titleIndex;  // of the sending module; -1 when never set
    int32_t flag;        // 1 when the sender had refused its own incoming block
};

class CHandoverBuffer {
public:
    virtual ~CHandoverBuffer() = default;
    // Writes the header and the block below E + 0x1E0000 with the display held;
    // 1 (0 for a block that cannot fit video memory).
    int Write(const uint8_t* data, const uint32_t* length);
    // 1 accepted (destination filled), 0 refused.
    int Read(uint8_t* destination, uint32_t length);

    uint8_t receiveFailed = 0;
    HandoverHeader header{-1, 0};
    uint16_t checksum = 0;
};

// Packs and writes the block, builds the start-argument record in the
// SaveDataBuffer and returns it; *length receives 10.
uint8_t* handover_build(int* length);
class CSystemData;
// Places the block of `sd`, the settings store and the checkpoint block as
// they stand in video memory as the front end leaves it for the program it
// starts (no display hold: nothing is started), and fills `arguments` (10
// bytes) with the start-argument record that goes with it.
void handover_place(CSystemData& sd, uint8_t* arguments);
// Empties the CheckpointBlock.
void checkpoint_clear();
