// The mission report typed after each of stages 0-4: task 8, started by the
// stage flow with interlude_busy set to 136, types the stage's text into the
// three text planes in tall letters, one code at a time with a key click and
// the record's wait, then clears interlude_busy and ends.
//
// A record: start column x (byte), start row y (byte), the cells' attribute
// (16 bits), the frames to wait after each typed code (16 bits), then the
// text codes to '@': ' ' a typed blank, '%' a blank not typed, '/' a new
// line two columns back, '.' a period in the lower half of the letter band,
// '"' a quotation mark, any other a tall letter of the font table at
// (code - 65) mod 256.
#pragma once
#include <array>
#include <cstdint>

namespace mira2 {

constexpr int kMissionTexts = 5;
extern const uint8_t* const mission_texts[kMissionTexts];
extern const std::array<uint16_t, 256> mission_font;

constexpr int32_t kKeyClickSound = 78;

[[noreturn]] void mission_text_task();
// Types one record into the three planes (inside a task).
void mission_text_type(const uint8_t* record);

}  // namespace mira2
