// Our own blocks (no values are given for them): the defence grows with the
// computer level, by a quarter of the level under the GALVO rules and by a
// fifth under the others', on a base of 0 to 3 by the character's build.
#include "games/galvo/engine/characters/character_blocks.h"

#include <array>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {
namespace {

using Block = std::array<uint8_t, kCharacterBlockBytes>;

constexpr int8_t kBase[kCharacters] = {0, 1, 2, 0, 1, 0, 2, 1, 3, 1, 0, 2};

constexpr Block block_of(int base, int divisor) {
    Block b{};
    for (int level = 0; level < kCharacterBlockBytes; ++level) b[size_t(level)] = uint8_t(int8_t(base + level / divisor));
    return b;
}

constexpr std::array<Block, kCharacters> table_of(int divisor) {
    std::array<Block, kCharacters> t{};
    for (int c = 0; c < kCharacters; ++c) t[size_t(c)] = block_of(kBase[c], divisor);
    return t;
}

constexpr std::array<Block, kCharacters> kGalvoBlocks = table_of(4);
constexpr std::array<Block, kCharacters> kOtherBlocks = table_of(5);

}  // namespace

const uint8_t* character_block(bool galvo_rules, int32_t character) {
    const int c = character >= 0 && character < kCharacters ? character : 0;
    return (galvo_rules ? kGalvoBlocks : kOtherBlocks)[size_t(c)].data();
}

}  // namespace galvo
