// What the file service needs of the disc drive: whether the disc is in, and
// which disc it is (a descriptor opened before the disc was taken out stays
// unusable after it is put back).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::internal {

bool disc_in_drive();
// Counts the times the disc was taken out during this run.
uint64_t disc_generation();
// The disc leaves the drive (a test's eject, or the read budget of
// eject_after_bytes ran out), and goes back in.
void disc_take_out();
void disc_put_back();
// Drive calls, kept while the logs are on.
std::vector<std::string> drive_calls_kept();

}  // namespace console::internal
