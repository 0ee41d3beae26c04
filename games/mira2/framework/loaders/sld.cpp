/*
 * Unpacks one tile, testing the source's end before each byte read and the 128-byte limit before
 * each byte written.
 */
#include "games/mira2/framework/loaders/sld.h"

namespace mira2 {

const uint8_t* sld_unpack(const uint8_t* source, const uint8_t* end, uint8_t* out) {
    int32_t n = 0;
    while (n < kSldBlockBytes) {
        if (source >= end) return nullptr;
        const uint8_t control = *source++;
        for (int bit = 7; bit >= 0 && n < kSldBlockBytes; --bit) {
            if (source >= end) return nullptr;
            const uint8_t f = *source++;
            if ((control & (1u << bit)) == 0) {
                out[n++] = f;
                continue;
            }
            int32_t length, distance;
            if (f & 0x80) {
                length = (f & 7) + 2;
                distance = ((f >> 3) & 15) + 2;
            } else if (f & 0x40) {
                length = (f & 63) + 2;
                distance = 1;
            } else {
                if (source >= end) return nullptr;
                const uint8_t g = *source++;
                length = g & 127;
                // f is below 64 here, so distance reaches at most 127. With f = 1 and g = 0x85,
                // length is 5 and distance 3.
                distance = (f << 1) | (g >> 7);
            }
            if (length == 0) continue;
            if (distance == 0 || distance > n) return nullptr;
            // The copy may overlap itself: at distance 2 it repeats the last two bytes, which a
            // block copy would not do.
            for (int32_t i = 0; i < length && n < kSldBlockBytes; ++i, ++n) out[n] = out[n - distance];
        }
    }
    return source;
}

}  // namespace mira2
