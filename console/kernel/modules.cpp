// System modules: the console knows their paths and pretends to load them;
// each service that needs a module refuses its calls until it has started.
#include "console/kernel/modules.h"

#include <strings.h>

#include <string>
#include <vector>

#include "console/errors.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"

namespace console {

namespace {

// Answers the module calls from a table of load records; no module code is read or run. LoadModule
// appends a record and returns its id, the start, stop and unload calls look that id up through
// find() and change its flags, and module_started() searches the same records by path. Network
// modules are tracked apart, by one flag per module number. modules_reset() empties everything, so
// ids count from 1 again.
const char* const kKnown[] = {
    "disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX",
    "disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX",
    "disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX",
    "disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX",
    "disc0:/PSP_GAME/USRDIR/MODULE/LIBDEFLT.PRX",
};

struct Loaded {
    std::string path;
    int partition;
    bool started;
    bool unloaded;
};

std::vector<Loaded> g_loaded;  // id = index + 1
std::vector<std::string> g_fail_load, g_fail_start;
bool g_net[3];

bool listed(const std::vector<std::string>& v, const char* path) {
    for (const auto& s : v)
        if (strcasecmp(s.c_str(), path) == 0) return true;
    return false;
}

// With two records, id 2 gives index 1, while ids 0 and 3 give null, as does an unloaded record.
// The pointer goes into the vector, and a later push_back may move the records, so it must not be
// kept across a load.
Loaded* find(int id) {
    if (id < 1 || id > static_cast<int>(g_loaded.size())) return nullptr;
    Loaded* l = &g_loaded[id - 1];
    return l->unloaded ? nullptr : l;
}

}  // namespace

int LoadModule(const char* path, int flags, const ModuleLoadOption* option) {
    (void)flags;
    if (path == nullptr) return kErrorInvalidArgument;
    bool known = false;
    for (const char* k : kKnown) known = known || strcasecmp(k, path) == 0;
    if (!known) return kErrorFileNotFound;
    if (listed(g_fail_load, path)) return kErrorInjected;
    // Loading the same path twice makes two records with separate ids.
    g_loaded.push_back({path, option ? option->text_partition : 2, false, false});
    return static_cast<int>(g_loaded.size());
}

int StartModule(int id, uint32_t, const void*, int* status, const void*) {
    Loaded* l = find(id);
    if (l == nullptr) return code(0x8002012E);  // unknown module
    // An injected failure leaves the record loaded but not started, and status unwritten.
    if (listed(g_fail_start, l->path.c_str())) return kErrorInjected;
    l->started = true;
    if (status) *status = 0;
    return id;
}

int StopModule(int id, uint32_t, const void*, int* status, const void*) {
    Loaded* l = find(id);
    if (l == nullptr) return code(0x8002012E);
    l->started = false;
    if (status) *status = 0;
    return 0;
}

int UnloadModule(int id) {
    Loaded* l = find(id);
    if (l == nullptr) return code(0x8002012E);
    // module_started() does not look at unloaded, so started must be cleared here. The record
    // itself stays, which keeps the ids of later records valid.
    l->started = false;
    l->unloaded = true;
    return 0;
}

int UtilityLoadNetModule(int module) {
    if (module < 1 || module > 2) return kErrorInvalidArgument;
    if (g_net[module]) return code(0x80110F01);  // already loaded
    g_net[module] = true;
    return 0;
}

int UtilityUnloadNetModule(int module) {
    if (module < 1 || module > 2) return kErrorInvalidArgument;
    if (!g_net[module]) return code(0x80110F02);  // not loaded
    g_net[module] = false;
    return 0;
}

// Ignores case; if a path was loaded twice, one started record is enough.
bool module_started(const char* path) {
    for (const auto& l : g_loaded)
        if (l.started && strcasecmp(l.path.c_str(), path) == 0) return true;
    return false;
}

}  // namespace console

namespace console::internal {
void modules_reset() {
    g_loaded.clear();
    g_fail_load.clear();
    g_fail_start.clear();
    g_net[0] = g_net[1] = g_net[2] = false;
}
void modules_fail_load(const std::string& path) { console::g_fail_load.push_back(path); }
void modules_fail_start(const std::string& path) { console::g_fail_start.push_back(path); }
std::vector<ModuleRecord> modules_loaded() {
    std::vector<ModuleRecord> out;
    // Unloaded records are listed too, with started false.
    for (const auto& l : console::g_loaded) out.push_back({l.path, l.partition, l.started});
    return out;
}
}  // namespace console::internal
