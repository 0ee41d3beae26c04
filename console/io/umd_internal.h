// What the file service needs of the disc drive: whether the disc is in, and
// which disc it is (a descriptor opened before the disc was taken out stays
// unusable after it is put back).
#pragma once
#include <cstdint>

namespace console::internal {

bool disc_in_drive();
// Counts the times the disc was taken out during this run.
uint64_t disc_generation();
// The disc leaves the drive (the read budget of eject_after_bytes ran out).
void disc_take_out();

}  // namespace console::internal
