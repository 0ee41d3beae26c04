// Test hooks of the file service and the disc drive. Every hook is reset at
// the start of a run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

// The disc leaves the drive: the state word loses ready (0x20) and medium
// present (0x02), and disc0: I/O in flight or new fails with
// console::kErrorMediumRemoved until insert(). Descriptors opened before the
// eject stay unusable; the file must be opened again.
void eject();
// The disc goes back in: medium present is set, and ready again when the drive
// was ready before the eject (a drive left at exactly 0x20 then reads 0x22).
void insert();
// The disc is taken out once `bytes` more bytes have been read from disc0:
// (synchronous reads and completed asynchronous ones). A read that would pass
// that point fails; one that ends exactly on it succeeds, and the disc goes.
void eject_after_bytes(uint64_t bytes);
// The k-th read call from now (Read or ReadAsync, any device, counted from 1)
// fails with console::kErrorInjected; an asynchronous one reports it when it
// completes.
void read_error_on_call(int k);
// An asynchronous read completes on the (n+1)-th poll; 0 (the default) = at
// the first poll. WaitAsync completes it at once.
void async_polls(int n);

int open_descriptor_count();
// The lengths asked of each Read call on that file, in order, failed calls
// included. Any spelling of the path that opens the file finds its log.
std::vector<uint32_t> read_log(const std::string& path);
// The files opened, in order, kept with the read log (console paths).
std::vector<std::string> open_log();
// Drive calls in order: "activate 1 disc0:", "deactivate 2 disc0:".
std::vector<std::string> drive_calls();

}  // namespace console::test
