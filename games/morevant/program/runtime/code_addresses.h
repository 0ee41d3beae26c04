// Code addresses: the 24-bit codes by which the program stores a routine in
// emulated memory (a slot's resume reference +2..+4, the interrupt vector
// cell $0030), in the port's code-address form: bank 0x80, address $8000 +
// 4 n for the n-th routine given a code. A routine gets its code the first
// time it is asked for; the code names it for the module's life.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

constexpr uint32_t kCodeBank = 0x80;
constexpr int kCodeAddresses = 256;

// The routine's code (0 when the table is full: no routine is named so).
uint32_t code_address_of(TranslatedRoutine routine);

}  // namespace morevant
