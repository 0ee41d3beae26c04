// The disc drive. The state word's bit 0x20 (ready) gates disc I/O.
#pragma once
#include <cstdint>

namespace console::umd {

constexpr int kMediumPresent = 0x02;
constexpr int kInitialised = 0x10;
constexpr int kReady = 0x20;

// Ours: a drive-state wait ended by CancelWaitDriveStat.
constexpr int32_t kErrorWaitCancelled = static_cast<int32_t>(0x800201A9);

// The drive starts activated and ready: the state word reads exactly kReady.
// Activate(1, "disc0:") makes it medium present, initialised and ready;
// Deactivate(2, "disc0:") takes ready away. CheckMedium is 1 while a disc is in.
int GetDriveStat();
int CheckMedium();
int Activate(int mode, const char* device);
int Deactivate(int mode, const char* device);
// Blocks until every bit of `state` is set in the state word (on the console
// clock, in 1 ms steps).
int WaitDriveStat(int state);
int WaitDriveStatWithTimer(int state, uint32_t timeout_us);
// Ends every drive-state wait under way with kErrorWaitCancelled.
int CancelWaitDriveStat();

}  // namespace console::umd
