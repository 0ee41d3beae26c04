// List-A type 132, the striding boss, with its attached striker (type 84)
// riding on it. Role 0 (byte +54) is the stage's boss: it raises the
// boss-present and boss-fight bytes, owns the vitality gauge and its defeat
// shows the stage-clear panel; other roles are copies placed by a script
// (role 2 with a fan of pellets for its first attack). Each pass it chooses
// a move by the target's distance and depth and four random bits, waits,
// walks stride cycles in eight directions (re-aiming at the player at every
// footfall while it pursues) or attacks; a voice sounds every 48 to 175
// frames. At no vitality it staggers back to an edge of the screen, leaps,
// lands, bursts into eight pieces and is removed.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void striding_boss132_update();

namespace strider132 {
constexpr uint16_t kType = 132;
constexpr uint32_t role = 54;      // byte: 0 the boss, other values copies
constexpr uint32_t placer = 88;    // long: the object that placed it
constexpr uint32_t timer = 96;     // word: wait frames or stride cycles left
constexpr uint32_t move = 98;      // byte: the move record in bits 0-3, bit 7 facing set when chosen
constexpr uint32_t quick = 99;     // byte: the walk at double speed
constexpr uint32_t flash = 100;    // byte
constexpr uint32_t voice = 101;    // byte: frames to the next voice
constexpr uint32_t pursuit = 102;  // byte: re-aims at every footfall
constexpr uint16_t kBossVitality = 6, kCopyVitality = 26;
constexpr uint16_t kSecondAttackBox = 0x324;

struct MoveRecord {
    uint8_t sub_state;
    uint16_t timer;
    uint8_t direction;  // in eighths, for a facing clear
};
extern const std::array<MoveRecord, 12> kMoves;
// 9 rows (distance part + depth part) / 16 of 16 random columns.
extern const std::array<std::array<uint8_t, 16>, 9> kMoveChoices;
struct Stride {
    int16_t dx, dz;
};
// By stride frame 0-5 and direction 0-7 (1/256 pixel).
extern const std::array<std::array<Stride, 8>, 6> kStrides;
}  // namespace strider132

}  // namespace tallowmere
