/*
 * Turns texts into lists of 16-bit codes and serialises those lists as one little-endian image,
 * front to back. The lists go out unchecked, so a caller of build_mes can store codes that no text
 * would produce, while build_mes_texts passes each text through the checks first.
 */
#include "tools/testdisc/mes_writer.h"

#include <stdexcept>

#include "tools/testdisc/le_bytes.h"

namespace testdisc {

std::vector<uint16_t> mes_codes(const std::string& text) {
    std::vector<uint16_t> codes;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == ' ') {
            codes.push_back(0xFFFD);
        } else if (ch == '\n') {
            codes.push_back(0xFFFE);
        } else if (ch == '{') {
            const size_t close = text.find('}', i);
            // Between the braces one or two characters are allowed, so "{}" and "{123}" are
            // refused before the number is read.
            if (close == std::string::npos || close == i + 1 || close > i + 3)
                throw std::invalid_argument("mes_codes: bad symbol in \"" + text + "\"");
            const int n = std::stoi(text.substr(i + 1, close - i - 1));
            if (n < 0 || n > 12) throw std::invalid_argument("mes_codes: no symbol " + std::to_string(n));
            // "{12}" becomes 0x010C: page 1 in the high byte, cell 12 in the low one.
            codes.push_back(static_cast<uint16_t>(0x0100 + n));
            // Leaves i on the closing brace, and the loop's own step then moves past it.
            i = close;
        } else if (ch > 32 && ch < 127) {
            // 'A' (65) becomes cell 34.
            codes.push_back(static_cast<uint16_t>(ch - 31));
        } else {
            throw std::invalid_argument("mes_codes: character " + std::to_string(ch) + " has no glyph");
        }
    }
    // The end code counts as part of the message, so an empty text still has a code count of 1.
    codes.push_back(0xFFFF);
    return codes;
}

std::vector<uint8_t> build_mes(const std::vector<std::vector<uint16_t>>& messages) {
    std::vector<uint8_t> image;
    append_le32(image, static_cast<uint32_t>(messages.size()));
    for (const auto& m : messages) {
        append_le32(image, static_cast<uint32_t>(m.size()));
        for (const uint16_t c : m) append_le16(image, c);
    }
    return image;
}

std::vector<uint8_t> build_mes_texts(const std::vector<std::string>& texts) {
    std::vector<std::vector<uint16_t>> messages;
    for (const auto& t : texts) messages.push_back(mes_codes(t));
    return build_mes(messages);
}

}  // namespace testdisc
