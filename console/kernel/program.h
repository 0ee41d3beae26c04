// Program start and game exit. The stand-in records a program start (path and
// argument bytes) and then ends the run; it never executes a host program.
#pragma once
#include <cstdint>

namespace console {

struct LoadExecParam {
    int32_t size;          // 16
    int32_t args;          // length of the argument block
    const void* argp;
    const char* key;
};

// Does not return when the start is accepted.
int LoadExec(const char* path, const LoadExecParam* param);
[[noreturn]] void ExitGame();
int UmdReplaceProhibit();
int UmdReplacePermit();

// The argument block the program was started with.
struct StartArguments {
    const uint8_t* data;
    uint32_t length;
};
StartArguments start_arguments();

}  // namespace console
