/*
 * Loads the system modules from the disc in table order and later takes them down in reverse. The
 * two halves share the ids in g_system_modules: loading stores what module_load_start returned,
 * unloading reads it back and resets it to -1. The disc semaphore and the drive's activation come
 * before the first load, because module_load_start waits for the drive on each attempt. The
 * network modules go in last and come out after the disc modules.
 */
#include "shell/platform/startup/system_modules.h"

#include "console/kernel/kernel.h"
#include "console/kernel/modules.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/replaceable.h"
#include "shell/shell_reset.h"

// The order matters twice: it is the load order, and system_module_count() takes a prefix, so a
// count of 3 leaves out the font library.
SystemModuleRecord g_system_modules[kSystemModuleRecords] = {
    {"disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX", -1, 1},
    {"disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX", -1, 1},
    {"disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX", -1, 2},
    {"disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX", -1, 2},
};

namespace {
// A load that keeps failing while the drive re-activates would retry for ever;
// after this many re-activations the load error is returned.
constexpr int kReactivationsPerLoad = 3;
}  // namespace

int module_load_start(SystemModuleRecord& record) {
    console::ModuleLoadOption option{};
    option.size = 20;
    option.text_partition = record.partition;
    option.data_partition = 0;
    option.flags = 0;
    option.position = 0;
    option.access = 1;
    for (int reactivations = 0;; ++reactivations) {
        const int ready = umd_wait_ready();
        if (ready < 0) return ready;
        const int id = console::LoadModule(record.path, 0, &option);
        if (id >= 0) {
            int status = 0;
            const int started = console::StartModule(id, 0, nullptr, &status, nullptr);
            if (started >= 0) return id;
            // A module that loaded but would not start is not kept or retried; the caller gets the
            // start's error.
            console::UnloadModule(id);
            return started;
        }
        // Up to four loads: with 3 re-activations allowed, attempts 0, 1 and 2 can each
        // re-activate and go round again, and the fourth failure returns its error.
        if (reactivations >= kReactivationsPerLoad || umd_reactivate() < 0) return id;
    }
}

void module_stop_unload(int32_t id) {
    // A record that was never reached still holds -1, so a partly loaded table can be unloaded.
    if (id == -1) return;
    int status = 0;
    console::StopModule(id, 0, nullptr, &status, nullptr);
    console::UnloadModule(id);
}

SHELL_REPLACEABLE int load_system_modules() {
    umd_io_sema_create();
    umd_activate();
    for (int i = 0; i < system_module_count(); ++i) {
        const int id = module_load_start(g_system_modules[i]);
        g_system_modules[i].moduleId = id;
        if (id < 0) return -1;
    }
    if (system_modules_load_network()) {
        if (console::UtilityLoadNetModule(1) < 0) return -1;
        if (console::UtilityLoadNetModule(2) < 0) return -1;
    }
    return 0;
}

int unload_system_modules() {
    int result = 0;
    for (int i = system_module_count() - 1; i >= 0; --i) {
        console::DelayThread(1000);
        module_stop_unload(g_system_modules[i].moduleId);
        g_system_modules[i].moduleId = -1;
    }
    if (system_modules_load_network()) {
        result = console::UtilityUnloadNetModule(2);
        result = console::UtilityUnloadNetModule(1);
    }
    return result;
}

void system_modules_reset() {
    for (SystemModuleRecord& record : g_system_modules) record.moduleId = -1;
}
