// The characters' 32-byte blocks: one defence byte per computer level (0-31),
// signed; a defence byte d takes d / 32 of a blow's damage away. Two tables,
// one for the GALVO rules (rules edition 2) and one for the other editions'
// rules, of the twelve characters each; a fighter's activation points its
// record at its block.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kCharacterBlockBytes = 32;

// The block of a character by rules (a character past the twelve takes
// character 0's); its bytes are read as signed.
const uint8_t* character_block(bool galvo_rules, int32_t character);

}  // namespace galvo
