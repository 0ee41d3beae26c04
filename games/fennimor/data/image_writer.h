// Writes tables into our own program image at their Z80 addresses; a
// table that would pass the image's end, or put another byte where a table
// already wrote one, is a fault of the image's own code.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace fennimor {

class ImageWriter {
public:
    explicit ImageWriter(std::vector<uint8_t>& image) : image_(image), written_(image.size(), false) {}
    void bytes(int address, std::initializer_list<int> list) {
        for (int b : list) put(address++, b);
    }
    void bytes(int address, const std::vector<uint8_t>& list) {
        for (uint8_t b : list) put(address++, b);
    }
    void word(int address, int value) {
        put(address, value & 0xFF);
        put(address + 1, (value >> 8) & 0xFF);
    }
    void put(int address, int value) {
        if (address < 0 || address >= static_cast<int>(image_.size())) {
            throw std::logic_error("program image table beyond the image at " + std::to_string(address));
        }
        const size_t at = static_cast<size_t>(address);
        if (written_[at] && image_[at] != static_cast<uint8_t>(value)) {
            throw std::logic_error("program image tables overlap at " + std::to_string(address));
        }
        written_[at] = true;
        image_[at] = static_cast<uint8_t>(value);
    }

private:
    std::vector<uint8_t>& image_;
    std::vector<bool> written_;
};

}  // namespace fennimor
