/*
 * Maps routines to 24-bit codes and back through one table that only grows. Entries are never
 * moved or removed, so a stored code keeps its meaning; n = 3 has the code 0x80800C.
 */
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

TranslatedRoutine g_routines[kCodeAddresses];
int g_count = 0;

constexpr uint32_t code_of(int n) { return kCodeBank << 16 | (0x8000u + 4u * static_cast<uint32_t>(n)); }

}  // namespace

uint32_t code_address_of(TranslatedRoutine routine) {
    for (int n = 0; n < g_count; ++n)
        if (g_routines[n] == routine) return code_of(n);
    if (routine == nullptr || g_count == kCodeAddresses) return 0;
    g_routines[g_count] = routine;
    return code_of(g_count++);
}

TranslatedRoutine routine_of_reference(uint32_t reference) {
    reference &= 0xFFFFFF;
    if ((reference >> 16) != kCodeBank) return nullptr;
    const uint32_t address = reference & 0xFFFF;
    // Codes lie four bytes apart, so an address between them, like an index past the count, gives
    // null.
    if (address < 0x8000 || (address & 3) != 0) return nullptr;
    const uint32_t n = (address - 0x8000) / 4;
    return n < static_cast<uint32_t>(g_count) ? g_routines[n] : nullptr;
}

}  // namespace morevant
