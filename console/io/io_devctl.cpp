// Device control. Each command a device answers is one row of the table
// below; any other command is refused with kErrorInvalidArgument. The
// memory-stick commands of "fatms0:" take their rows when that service is
// built.
#include <array>
#include <cstring>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/utility/memstick.h"
#include "console/utility/savedata.h"

namespace console::io {

namespace {
using DevctlHandler = int (*)(const void* in, int in_length, void* out, int out_length);

struct DevctlCommand {
    const char* device;
    uint32_t command;
    DevctlHandler handler;
};

constexpr std::array<DevctlCommand, 2> kCommands{{
    {"fatms0:", kDevctlMemstickPresent, internal::memstick_devctl_present},
    {"fatms0:", kDevctlMemstickRegisterCallback, internal::memstick_devctl_register},
}};
}  // namespace

int Devctl(const char* device, uint32_t command, const void* in, int in_length, void* out,
           int out_length) {
    if (device == nullptr) return kErrorInvalidArgument;
    for (const DevctlCommand& c : kCommands)
        if (c.command == command && std::strcmp(c.device, device) == 0)
            return c.handler(in, in_length, out, out_length);
    return kErrorInvalidArgument;
}

}  // namespace console::io
