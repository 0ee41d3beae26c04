// The console's system modules that a module loads from the disc at start-up:
// the mixer core, the audio codec, the music decoder and, in the configuration
// with the wireless lobby, the font library.
#pragma once
#include <cstdint>

struct SystemModuleRecord {
    char path[256];
    int32_t moduleId;   // -1 until loaded
    int32_t partition;  // 1 kernel, 2 user
};

constexpr int kSystemModuleRecords = 4;
extern SystemModuleRecord g_system_modules[kSystemModuleRecords];
// What the module's shell configuration loads: how many records of the table
// (all 4 with the lobby, 3 without the font library otherwise) and whether the
// system's network modules follow. Defined by the lobby library
// (shell/wireless/) or its inert form (shell/wireless/inert/).
int system_module_count();
bool system_modules_load_network();

// 0, or -1 when a module failed (later records stay unloaded) or a network
// module failed. Replaceable: a module may load a table of its own.
int load_system_modules();
int unload_system_modules();
int module_load_start(SystemModuleRecord& record);
void module_stop_unload(int32_t id);
