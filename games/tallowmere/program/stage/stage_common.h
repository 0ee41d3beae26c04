// What the stage's routines share: text-layer cells by their A5 displacement
// past 16 bits, a word-text record drawn through a writer, whether any player
// is in the game, and the byte and word fields of the records the port keeps
// outside the image.
#pragma once
#include <cstdint>
#include <cstring>

namespace tallowmere {

// The host address of a text-layer cell by its A5 displacement (0x20000 and up).
uint32_t text_cell_address(uint32_t a5_displacement);

// A word-text record at a host address drawn with `writer` (A4 = the record; A4 kept).
void record_draw(const uint16_t* record, void (*writer)());

// Queues a sound code (`sound_command_push` with D0's low word; D0 kept).
void sound_queue(uint16_t code);

// True when any of the three player records is active.
bool players_any_active();

// A record of the port's own variables, its fields in host order.
template <uint32_t Bytes>
struct PortRecord {
    alignas(4) uint8_t bytes[Bytes];
    uint8_t b(uint32_t f) const { return bytes[f]; }
    void set_b(uint32_t f, uint32_t v) { bytes[f] = static_cast<uint8_t>(v); }
    int16_t w(uint32_t f) const {
        int16_t v;
        std::memcpy(&v, &bytes[f], 2);
        return v;
    }
    void set_w(uint32_t f, int32_t v) {
        const int16_t x = static_cast<int16_t>(v);
        std::memcpy(&bytes[f], &x, 2);
    }
};

}  // namespace tallowmere
