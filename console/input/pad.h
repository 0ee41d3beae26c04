// The controller: one pad with twelve buttons and an analog stick, read as a
// 16-byte record. The latest sample is returned at once; the caller paces
// itself by the vertical blank.
#pragma once
#include <cstdint>

namespace console::ctrl {

// Button bits of a record.
constexpr uint32_t kSelect = 0x1;
constexpr uint32_t kStart = 0x8;
constexpr uint32_t kUp = 0x10;
constexpr uint32_t kRight = 0x20;
constexpr uint32_t kDown = 0x40;
constexpr uint32_t kLeft = 0x80;
constexpr uint32_t kL = 0x100;
constexpr uint32_t kR = 0x200;
constexpr uint32_t kTriangle = 0x1000;
constexpr uint32_t kCircle = 0x2000;
constexpr uint32_t kCross = 0x4000;
constexpr uint32_t kSquare = 0x8000;
// Never reported by the console itself; only a pad script or a test sets them.
constexpr uint32_t kExtra1 = 0x10000;
constexpr uint32_t kExtra2 = 0x20000;

// An idle stick reads 128, 128.
constexpr uint8_t kStickCentre = 128;

constexpr int kModeDigital = 0;
constexpr int kModeAnalog = 1;

struct CtrlData {
    uint32_t timestamp;  // microseconds of the console clock, low 32 bits
    uint32_t buttons;
    uint8_t lx;
    uint8_t ly;
    uint8_t reserved[6];
};
static_assert(sizeof(CtrlData) == 16);

// Sets the sampling mode; returns the previous one, or kErrorInvalidArgument
// for a mode other than 0 and 1.
int SetSamplingMode(int mode);
int GetSamplingMode(int* mode);
// Fills `count` records with the latest sample (the same sample in each) and
// returns `count`; kErrorInvalidArgument for a null buffer or a count outside
// 1..64.
int ReadBufferPositive(CtrlData* data, int count);

}  // namespace console::ctrl
