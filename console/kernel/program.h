// Program start and game exit. The console records a program start (path and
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

// The front end is not part of the project; a run does its part. True when
// the run has no start arguments and does the front end's part
// (RunConfig::stand_in_front_end, which the host front sets unless --cold): a program
// the front end starts after a plain launch gets the memory stick's system
// data handed over, so the module's start-up builds that hand-over block from
// the stick as the front end would, and then starts as the front end starts
// it ("Return" and the block's checksum, through stand_in_start).
bool front_end_stand_in();
// The argument block the run starts the module with in the front end's place,
// of none: start_arguments() reports it from here on.
void stand_in_start(const uint8_t* data, uint32_t length);

}  // namespace console
