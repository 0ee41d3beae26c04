// Files. Devices: "disc0:" (the --disc folder stands for
// "disc0:/PSP_GAME/USRDIR/"), "host0:" (a sandbox folder), "ms0:" (the memory
// stick folder) and "fatms0:" (device control only). A path that would leave
// its device's folder is refused as not found. disc0: and ms0: names match
// regardless of case.
#pragma once
#include <cstdint>

namespace console::io {

constexpr int kReadOnly = 0x0001;
constexpr int kWriteOnly = 0x0002;
constexpr int kReadWrite = 0x0003;
constexpr int kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2;

// Stat::mode kinds and Stat::attributes (values of our own).
constexpr uint32_t kModeDirectory = 0x1000;
constexpr uint32_t kModeFile = 0x2000;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeFile = 0x20;

struct Stat {
    uint32_t mode;
    uint32_t attributes;
    int64_t size;
    // creation, access and modification times are not kept
    uint32_t reserved[16];
};

int Open(const char* path, int flags, int mode = 0);
int Close(int fd);
int Read(int fd, void* buffer, uint32_t length);
int64_t Lseek(int fd, int64_t offset, int whence);
int Getstat(const char* path, Stat* stat);
int ReadAsync(int fd, void* buffer, uint32_t length);
// 0 done (result stored), 1 still running, negative an error.
int PollAsync(int fd, int64_t* result);
int WaitAsync(int fd, int64_t* result);
int Devctl(const char* device, uint32_t command, const void* in, int in_length, void* out,
           int out_length);

// The console's word to the person at the terminal about a disc file the
// module refuses (damaged, too short, of the wrong kind): the file and what is
// wrong, one line on standard error per file and run ("console: <path>:
// <what>"). A disc file that cannot be opened is named the same way by Open.
void DiscFileRefused(const char* path, const char* what);
// As DiscFileRefused, for a file without which the module cannot run at all:
// the run then ends as for a missing data file (exit 3), naming it.
[[noreturn]] void DiscFileRequired(const char* path, const char* what);

}  // namespace console::io
