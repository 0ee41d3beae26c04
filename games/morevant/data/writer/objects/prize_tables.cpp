#include "games/morevant/data/writer/objects/prize_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "prize tables";
constexpr uint8_t kPrize = 66, kFormPickup = 65, kCompanionPickup = 67;
constexpr uint8_t kNoNextForm = 0x80;

void claim(std::vector<uint8_t>& image, uint32_t address, uint32_t value) { rom_claim8(image, 0, address, value, kWho); }
void claim16(std::vector<uint8_t>& image, uint32_t address, int32_t value) {
    const auto v = static_cast<uint16_t>(value);
    claim(image, address, v & 0xFF);
    claim(image, address + 1, v >> 8);
}

}  // namespace

uint8_t prize_kind_byte(uint32_t s, uint32_t r, uint32_t c) {
    return static_cast<uint8_t>(((r + 1 + (c + s) % 6) % 8) * 2);
}

uint8_t container_content(uint32_t r, uint32_t n) {
    if (n % 8 == 7 && r < 4) return 2;
    return n % 4 == 3 ? 1 : 0;
}

void put_prize_tables(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < 10; ++s) claim(image, 0x8086 + s, kPrizePoolKind);
    // The last set ($C759-$C7D8) holds other tables in its first rows: the
    // pop-up shooters' limits and hidden delays ($C759-$C764), wander steps
    // and pellet sleeps ($C7A5-$C7B1, enemy_tables) and the stage-end
    // windows' copy offsets and records ($C7B2-$C7C5, stage_end_tables).
    // Those bytes are theirs, read here as kind bytes (their low four bits,
    // like every kind byte).
    auto shared = [](uint32_t a) { return (a >= 0xC759 && a <= 0xC764) || (a >= 0xC7A5 && a <= 0xC7C5); };
    for (uint32_t s = 0; s < 8; ++s)
        for (uint32_t r = 0; r < 8; ++r)
            for (uint32_t c = 0; c < 16; ++c) {
                const uint32_t address = 0xC3D9 + 0x80 * s + 16 * r + c;
                if (shared(address)) continue;
                claim(image, address, prize_kind_byte(s, r, c));
            }
    // Content rows 0-6 (forms 0-6, companions' rows 5 and 6); forms 7 and 8
    // read the index bytes from $8080 on, which name the prize too.
    for (uint32_t r = 0; r < 7; ++r)
        for (uint32_t n = 0; n < 16; ++n) claim(image, 0x8010 + 16 * r + n, container_content(r, n));
    claim(image, 0x8080, kPrize);
    claim(image, 0x8081, kFormPickup);
    claim(image, 0x8082, kCompanionPickup);
    for (uint32_t index : {kPrize, kFormPickup, kCompanionPickup, uint8_t{kPrizePoolKind}})
        if (index != kPrizePoolKind) claim(image, 0x8080 + index, kPrize);
    for (uint32_t l = 0; l < kContainerLayouts; ++l) {
        claim16(image, 0xC2DD + 4 * l, 0);
        claim16(image, 0xC2DF + 4 * l, -8 * static_cast<int32_t>(l));
        claim16(image, 0xC35D + 4 * l, 0);
        claim16(image, 0xC35F + 4 * l, -8 * static_cast<int32_t>(l));
    }
    const uint8_t next[9] = {1, 2, 3, 4, kNoNextForm, kNoNextForm, kNoNextForm, kNoNextForm, kNoNextForm};
    for (uint32_t f = 0; f < 9; ++f) {
        claim(image, 0xC2A4 + f, next[f]);
        claim(image, 0xC2B2 + f, f);
    }
    claim(image, 0xBF22, 3);
    claim(image, 0xBF23, 6);
    // The guard beside the player: 16 pixels ahead, 4 up, for the first 16
    // animation requests; class 1.
    for (uint32_t p = 0; p < 16; ++p) {
        claim(image, 0xBF27 + p, 1);
        claim16(image, 0xBF5F + 4 * p, 16);
        claim16(image, 0xBF61 + 4 * p, -4);
    }
    // Every pose entry final: the overlay takes entry i mod 8.
    for (uint32_t i = 0; i < 37; ++i) claim(image, 0xC7F8 + i, i % 8);
    for (uint32_t l = 0; l < 4; ++l) claim(image, 0xC8D6 + l, kPickupLimitByLevel[l]);
    const uint8_t bonus_scripts[4] = {0, 1, 2, 3};
    for (uint32_t p = 1; p < 4; ++p) claim(image, 0xCEBF + p, bonus_scripts[p]);
    claim(image, 0xCEBA, 8);
    claim(image, 0xCEBB, 12);
    for (uint32_t k = 0; k < kPrizeGraphicsObjects; ++k) {
        const uint32_t table = kPrizeGraphicsTables + kPrizeGraphicsTableBytes * k;
        const uint32_t chunk = table + 2 * kPrizeGraphicsIds;
        claim16(image, kPrizeGraphicsWords[k], static_cast<int32_t>(table));
        for (uint32_t id = 0; id < kPrizeGraphicsIds; ++id) claim16(image, table + 2 * id, static_cast<int32_t>(chunk));
        claim16(image, chunk, prize_graphics_source(k));
        claim16(image, chunk + 2, kPrizeGraphicsBytes);
        claim(image, chunk + 4, kPrizeGraphicsBank);
        claim(image, chunk + 5, 0xFF);
    }
}

}  // namespace morevant::writer
