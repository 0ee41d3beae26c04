// The ten built-in high-score entries (ours), in the card record's entry
// form: 4 packed BCD score bytes, most significant first, then 8 name bytes
// in the game's character codes (0-9 digits, 10-35 letters, 48 blank).
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kDefaultScoreEntries = 10;
constexpr int kDefaultScoreEntryBytes = 12;

extern const uint8_t kDefaultScores[kDefaultScoreEntries][kDefaultScoreEntryBytes];
// The name an entry gets when its name was left blank.
extern const uint8_t kDefaultName[8];

}  // namespace vantrel
