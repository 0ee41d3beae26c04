#include "games/morevant/data/writer/sprite_frame_sources.h"

#include <initializer_list>
#include <utility>

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr uint32_t kBank = 5;
constexpr uint32_t kGroupOffset = 0x30;            // g: the group list at $821A + g
constexpr uint32_t kFrameListOffsets[2] = {0x100, 0x290};
constexpr uint32_t kFramesFrom = 0x400;            // q of the first frame: at $826F + q
constexpr uint32_t kPairsAt = 0xA000;              // the offset pairs of kinds 0-2
constexpr uint32_t kFixedPairs = 0x8274 + 8;       // kind 3's pairs (offset index from 6)

// Builds the sources in order in the bank.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& image) : image_(image) {}
    uint32_t at() const { return at_; }
    void to(uint32_t address) { at_ = address; }
    void byte(uint32_t v) { rom_put8(image_, kBank, at_++, v); }
    void word(uint32_t v) {
        rom_put16(image_, kBank, at_, v);
        at_ += 2;
    }
    // A set of offset pairs: the index t that makes a run's pieces take them
    // (grown by 2 before each element).
    uint32_t pairs(std::initializer_list<std::pair<int, int>> list) {
        const uint32_t first = pairs_at_;
        for (const auto& p : list) {
            rom_put8(image_, kBank, pairs_at_++, static_cast<uint32_t>(p.first));
            rom_put8(image_, kBank, pairs_at_++, static_cast<uint32_t>(p.second));
        }
        return first - 0x8274 - 2;
    }
    // A run's header: its piece count and kind word.
    void run(uint32_t n, uint32_t kind, uint32_t t) {
        byte(n);
        word(kind << 14 | (t & 0x3FFF));
    }
    // A run of one piece of a tile word (kinds 0 and 2), and its trailer.
    void piece_run(uint32_t kind, uint32_t t, uint32_t tile, uint32_t trailer) {
        run(1, kind, t);
        word(tile);
        word(trailer);
    }

private:
    std::vector<uint8_t>& image_;
    uint32_t at_ = 0;
    uint32_t pairs_at_ = kPairsAt;
};

// Scripts waited on until their frame timer reads a value: the scene actors'
// appearing figure's ($7E:21A4, until 0x70) and presentation's ($7E:21D8,
// until 0x58), the grabbers' ($7E:21B6 and $21BE, until 0x70), the coil
// guardian's fall and its segments' bursts ($7E:21EC and $21E6, until 0x70:
// its defeat waits for them before the goal token), and the pop that ends an
// object awarding its score ($7E:2078, until 0x70; a looping animation there
// kept every such object in its slot for good), the hopper's hurt ($7E:21F4,
// until 0x70: a hopper hit while it walks stands until then), the patrol
// gunner's aim ($7E:21C4, until 0x70, then its burst): those entries take
// the burst, whose held last frame lasts 0x70 frames. The sentry's firing
// ($7E:21D6: it fires as the count reads 0x0C and goes on at 1) takes the
// still picture, one frame of 60 counted down again and again. The surface
// lurker's wait before its fan ($7E:21A8: it fires as the count reads 0x77)
// takes a still picture of 0x7F frames, whose count passes 0x77 on its ninth
// frame.
constexpr uint32_t kStillKind = 0, kHeldKind = 5, kLongStillKind = kSpriteFrameKinds;
constexpr uint32_t entry_of(uint32_t table) { return (table - 0x2000) / 2; }
constexpr bool held_entry(uint32_t entry) {
    for (uint32_t table : {0x21A4u, 0x21D8u, 0x21B6u, 0x21BEu, 0x21ECu, 0x21E6u, 0x2078u, 0x21F4u, 0x21C4u})
        if (entry == entry_of(table)) return true;
    return false;
}
constexpr bool still_entry(uint32_t entry) { return entry == entry_of(0x21D6); }
constexpr bool long_still_entry(uint32_t entry) { return entry == entry_of(0x21A8); }

constexpr uint32_t trailer(uint32_t duration, uint32_t gfx, bool last) {
    return (duration & 0x7F) | (last ? 0x80u : 0u) | gfx << 8;
}

// The frames of every kind once, their tile words naming sprite palette row
// `row` (bits 9-11); q[kind] is each kind's offset from $826F.
void put_frame_kinds(Writer& w, uint32_t row, uint32_t one, uint32_t four, uint32_t gapped, uint32_t burst,
                     uint32_t (&q)[kSpriteFrameKinds + 1]) {
    const uint32_t p = row << 9;
    // A still 16 x 16 picture.
    q[0] = w.at() - 0x826F;
    w.piece_run(0, one, 0x1000 | p, trailer(60, 0, true));
    w.word(0);
    // A walk: four frames of consecutive tiles.
    q[1] = w.at() - 0x826F;
    for (uint32_t i = 0; i < 4; ++i) w.piece_run(2, one, (0x1000 | p) + 2 * i, trailer(6, i, i == 3));
    w.word(0);
    // 32 x 32 from four 16 x 16 pieces, two frames.
    q[2] = w.at() - 0x826F;
    for (uint32_t i = 0; i < 2; ++i) {
        w.run(4, 0, four);
        for (uint32_t tile : {0x1000u, 0x1002u, 0x1020u, 0x1022u}) w.word((tile | p) + 4 * i);
        w.word(trailer(10, i, i == 1));
    }
    w.word(0);
    // Tiles as offsets from a base, the middle byte skipped.
    q[3] = w.at() - 0x826F;
    w.run(2, 1, gapped);
    w.word(0x1000 | p);
    for (uint32_t b : {0x00u, 0xFFu, 0x02u}) w.byte(b);
    w.word(trailer(32, 0, true));
    w.word(0);
    // Two 8 x 8 pieces at the fixed offset index.
    q[4] = w.at() - 0x826F;
    w.run(2, 3, 0);
    w.word(0x0000 | p);
    w.word(0x0001 | p);
    w.word(trailer(16, 0, true));
    w.word(0);
    // A one-shot burst: two frames, then the last one held (0x70 with the
    // jump flag, continuing at its own offset: 2 runs of 12 bytes before it).
    q[5] = w.at() - 0x826F;
    for (uint32_t i = 0; i < 3; ++i)
        w.piece_run(2, burst, (0x2000 | p) + 4 * i, i < 2 ? trailer(4, i, false) : trailer(0x70, i, true));
    w.word(24);
    // The still picture held 0x7F frames.
    q[kLongStillKind] = w.at() - 0x826F;
    w.piece_run(0, one, 0x1000 | p, trailer(0x7F, 0, true));
    w.word(0);
}

}  // namespace

void put_sprite_frame_sources(std::vector<uint8_t>& image) {
    Writer w(image);
    for (uint32_t s = 0; s < kSpriteStages; ++s) rom_put16(image, kBank, 0x8200 + 2 * s, kGroupOffset);
    w.to(0x821A + kGroupOffset);
    w.byte(2);
    for (uint32_t p : kFrameListOffsets) {
        w.word(p);
        w.byte(kBank);
    }
    const std::pair<int, int> fixed[2] = {{-8, -4}, {0, -4}};
    for (uint32_t i = 0; i < 2; ++i) {
        rom_put8(image, kBank, kFixedPairs + 2 * i, static_cast<uint32_t>(fixed[i].first));
        rom_put8(image, kBank, kFixedPairs + 2 * i + 1, static_cast<uint32_t>(fixed[i].second));
    }

    w.to(0x826F + kFramesFrom);
    const uint32_t one = w.pairs({{-8, -8}});
    const uint32_t four = w.pairs({{-16, -16}, {0, -16}, {-16, 0}, {0, 0}});
    const uint32_t gapped = w.pairs({{-16, -8}, {0, 0}, {0, -8}});
    const uint32_t burst = w.pairs({{-16, -16}});
    uint32_t player_q[kSpriteFrameKinds + 1];
    uint32_t enemy_q[kSpriteFrameKinds + 1];
    put_frame_kinds(w, kPlayerSpriteRow, one, four, gapped, burst, player_q);
    put_frame_kinds(w, kEnemySpriteRow, one, four, gapped, burst, enemy_q);

    for (uint32_t g = 0; g < 2; ++g) {
        w.to(0x821A + kFrameListOffsets[g]);
        w.byte(kSpriteFramesPerGroup);
        for (uint32_t j = 0; j < kSpriteFramesPerGroup; ++j) {
            const uint32_t entry = g * kSpriteFramesPerGroup + j;
            const uint32_t kind = held_entry(entry)        ? kHeldKind
                                  : still_entry(entry)      ? kStillKind
                                  : long_still_entry(entry) ? kLongStillKind
                                                            : entry % kSpriteFrameKinds;
            w.word(entry < kPlayerEntries ? player_q[kind] : enemy_q[kind]);
        }
    }
}

}  // namespace morevant::writer
