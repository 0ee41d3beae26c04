// Builds .MES message files: int32 message count, then per message an int32
// code count and that many uint16 codes, all little-endian. Codes: 0xFFFF end,
// 0xFFFE new line, 0xFFFD space; otherwise high byte = font page, low byte =
// cell (the text font's character ch is page 0, cell ch - 31).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testdisc {

// The codes of a text, end code included: characters 33-126 as text-font
// cells, ' ' as the space code, '\n' as the new-line code, and "{n}" (n
// 0-12) as symbol n of the second font page. Throws std::invalid_argument for
// any other character or a bad symbol.
std::vector<uint16_t> mes_codes(const std::string& text);

// A file image holding the messages' codes exactly as given.
std::vector<uint8_t> build_mes(const std::vector<std::vector<uint16_t>>& messages);
// The same from texts (each through mes_codes).
std::vector<uint8_t> build_mes_texts(const std::vector<std::string>& texts);

}  // namespace testdisc
