// The game option record: the port layer's host record of the earlier
// edition's options, which the option screen writes and the save data keeps
// (through the game area of the settings store, game_area.h). The fields
// that cross to the shell:
//
//   +0x104 setting A, 0-3 stored doubled
//   +0x105 setting B, 1-9 stored as (value - 1) x 2
//   +0x106 key-assignment index, 0-23 (a row of the slot table)
//   +0x107 vibration, 0 off, 1 on
//   +0x108 progress word, signed 16 bits (stage x 2 + sub-stage)
//   +0x10A volume A, 0-8 (the music's; the ending music's volume too)
//   +0x10B volume B, 0-8
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kOptionRecordBytes = 0x110;
constexpr int kOptSettingA = 0x104;
constexpr int kOptSettingB = 0x105;
constexpr int kOptKeyIndex = 0x106;
constexpr int kOptVibration = 0x107;
constexpr int kOptProgress = 0x108;
constexpr int kOptVolumeA = 0x10A;
constexpr int kOptVolumeB = 0x10B;

struct OptionRecord {
    uint8_t bytes[kOptionRecordBytes];

    uint8_t& operator[](int offset) { return bytes[offset]; }
    uint8_t operator[](int offset) const { return bytes[offset]; }
    int16_t progress() const { return static_cast<int16_t>(bytes[kOptProgress] | bytes[kOptProgress + 1] << 8); }
    void set_progress(int16_t v) {
        bytes[kOptProgress] = static_cast<uint8_t>(v);
        bytes[kOptProgress + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    }
};

extern OptionRecord option_record;

}  // namespace morevant
