// Console paths to host paths. A console path is "<device>:<path>"; each device
// stands for a host folder. disc0: and ms0: names match host names regardless
// of case; a path that would leave its folder ("..", a link that points out of
// it) or names an unknown device is not found.
#pragma once
#include <string>

#include "console/kernel/run.h"

namespace console::internal {

enum class Device { None, Disc, Host, Memstick, Fatms };

struct ResolvedPath {
    Device device = Device::None;
    // The path in one canonical form ("disc0:/PSP_GAME/USRDIR/DATA.DPC"): the
    // key of the read log and of the missing-file count.
    std::string console_path;
    // The host file found, or, when none was, the host path that was looked for.
    std::string host_path;
    bool found = false;
    bool is_directory = false;
};

// The device a path names (Device::None for an unknown one).
Device path_device(const char* path);

ResolvedPath resolve_path(const RunConfig& config, const char* path);

// The canonical console path of a path, without looking at the host.
std::string canonical_console_path(const char* path);

}  // namespace console::internal
