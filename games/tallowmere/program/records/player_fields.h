// The player records and class records of the work RAM as the progression
// code reads them: three 256-byte player records at A5+0x9400, 0x9500,
// 0x9600 (the object code owns the rest of each record) and five 32-byte
// class records at A5+0x1F00. Offsets inside a record.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

constexpr uint16_t player_record(int n) { return static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n); }

namespace pr {
constexpr uint16_t kActive = 0;
constexpr uint16_t kIndex = 2;
constexpr uint16_t kLives = 3;
constexpr uint16_t kCleared46 = 46;
constexpr uint16_t kClass = 54;         // low nibble 0-4; 0xF0 the class select's decided mark
constexpr uint16_t kVitality = 64;      // word
constexpr uint16_t kAttack = 66;        // word
constexpr uint16_t kDefence = 68;       // word
constexpr uint16_t kMaxVitality = 70;   // word
constexpr uint16_t kLevel = 72;         // 0-23
constexpr uint16_t kWeapon = 73;        // 0-7
constexpr uint16_t kArmour = 74;        // 0-7
constexpr uint16_t kCleared80 = 80, kCleared84 = 84, kCleared92 = 92;  // longs
constexpr uint16_t kScore = 104;        // BCD long
constexpr uint16_t kBestScore = 108;    // BCD long
constexpr uint16_t kNextLevelAt = 116;  // BCD long, 0xFFFFFFFF at the top level
constexpr uint16_t kNextExtendIn = 120; // BCD long
constexpr uint16_t kLevelUpMark = 130;
// The player's message slot word: the number of the class text a boss hit
// last showed. Kept in the record's unused tail, clear of the score at +104.
constexpr uint16_t kMessageSlot = 240;
}  // namespace pr

constexpr uint16_t kClassRecords = 0x1F00;
constexpr uint16_t kClassRecordBytes = 32;
constexpr int kClasses = 5;
constexpr uint16_t class_record(int c) { return static_cast<uint16_t>(kClassRecords + kClassRecordBytes * c); }

constexpr int kLastLevel = 23;
constexpr int kLastEquipment = 7;
constexpr int kMaxLives = 7;
constexpr int kStages = 16;
constexpr uint32_t kBcdNever = 0xFFFFFFFFu;

}  // namespace tallowmere
