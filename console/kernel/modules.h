// Loading and starting the console's system modules. The console knows the
// paths of the system modules; they need not exist in the disc folder. Any
// other path fails as not found.
#pragma once
#include <cstdint>

namespace console {

struct ModuleLoadOption {
    uint32_t size;            // 20
    int32_t text_partition;   // 1 kernel, 2 user
    int32_t data_partition;
    uint8_t flags, position, access, reserved[5];
};

int LoadModule(const char* path, int flags, const ModuleLoadOption* option);
int StartModule(int id, uint32_t arg_length, const void* args, int* status, const void* option);
int StopModule(int id, uint32_t arg_length, const void* args, int* status, const void* option);
int UnloadModule(int id);
int UtilityLoadNetModule(int module);
int UtilityUnloadNetModule(int module);
// True when the module with this path (case as given) has been started.
bool module_started(const char* path);

// Cache maintenance: no effect here, the renderer and mixer read memory when
// they use it.
inline void DcacheWritebackAll() {}
inline void DcacheWritebackRange(const void*, uint32_t) {}
inline void DcacheWritebackInvalidateAll() {}
inline void DcacheInvalidateRange(const void*, uint32_t) {}

}  // namespace console
