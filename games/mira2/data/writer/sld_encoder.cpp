/*
 * Turns 128 bytes into groups of a control byte and up to eight items, with no end mark.
 * sld_encode walks the tile once, best_item picks each item by comparing the tile with itself, and
 * put_reference writes it. A tile of 128 equal bytes packs into four: 0x40, the literal, 0x00,
 * 0xFF.
 */
#include "games/mira2/data/writer/sld_encoder.h"

#include <algorithm>

namespace mira2::writer {

namespace {

constexpr int kBlock = 128;

// One item of a group: a literal (length 0) or a reference.
struct Item {
    int length;
    int distance;
    uint8_t literal;
};

// The distance must not exceed `at`. A match may run on past `at`, as unpacking has written those
// bytes by then.
int match_length(const uint8_t* tile, int at, int distance, int limit) {
    int n = 0;
    while (n < limit && tile[at + n] == tile[at + n - distance]) ++n;
    return n;
}

// The reference at `at` that saves the most bytes over literals, or a
// literal when none saves any.
Item best_item(const uint8_t* tile, int at) {
    Item best{0, 0, tile[at]};
    int best_saving = 0;
    const int room = std::min(127, kBlock - at);
    for (int d = 1; d <= std::min(at, 127); ++d) {
        const int longest = match_length(tile, at, d, room);
        // The one-byte forms, then the two-byte form.
        int one_byte = 0;
        if (d == 1) one_byte = std::min(longest, 65);
        else if (d <= 17) one_byte = std::min(longest, 9);
        if (one_byte >= 2 && one_byte - 1 > best_saving) best = {one_byte, d, 0}, best_saving = one_byte - 1;
        // Only a greater saving replaces the best, so ties keep the nearer distance and the
        // shorter form: a run of 66 goes out as 65, both saving 64.
        if (longest >= 3 && longest - 2 > best_saving) best = {longest, d, 0}, best_saving = longest - 2;
    }
    return best;
}

void put_reference(std::vector<uint8_t>& out, const Item& item) {
    const int l = item.length, d = item.distance;
    if (d == 1 && l >= 2 && l <= 65) {
        out.push_back(static_cast<uint8_t>(0x40 | (l - 2)));
    } else if (d >= 2 && d <= 17 && l >= 2 && l <= 9) {
        out.push_back(static_cast<uint8_t>(0x80 | ((d - 2) << 3) | (l - 2)));
    } else {
        // With d at most 127 this byte stays below 0x40, which tells the form from the other two;
        // d = 20, l = 5 gives 0x0A, 0x05.
        out.push_back(static_cast<uint8_t>(d >> 1));
        out.push_back(static_cast<uint8_t>(((d & 1) << 7) | l));
    }
}

}  // namespace

std::vector<uint8_t> sld_encode(const uint8_t* tile) {
    std::vector<uint8_t> out;
    int at = 0;
    while (at < kBlock) {
        // Kept as an index, since later pushes may move the vector's storage.
        const size_t control_at = out.size();
        out.push_back(0);
        for (int bit = 7; bit >= 0 && at < kBlock; --bit) {
            const Item item = best_item(tile, at);
            if (item.length == 0) {
                out.push_back(item.literal);
                ++at;
            } else {
                out[control_at] = static_cast<uint8_t>(out[control_at] | (1u << bit));
                put_reference(out, item);
                at += item.length;
            }
        }
    }
    return out;
}

}  // namespace mira2::writer
