/*
 * Turns a console path into a device, a canonical console name and, where the device has a folder,
 * a host path. split_path cuts the text up without touching the host, canonical rebuilds the name
 * from the pieces, and resolve_path walks the device's folder one component at a time through
 * find_entry. Only a path that exists and stays inside that folder with links followed is reported
 * as found. A path that is not found may still carry the host path that was tried, which callers
 * use in messages.
 */
#include "console/io/io_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace console::internal {

namespace {

// fold_case governs the names below the device; the device name itself matches in any case.
struct DeviceInfo {
    const char* name;
    Device device;
    bool fold_case;
};

constexpr DeviceInfo kDevices[] = {
    {"disc0", Device::Disc, true},
    {"host0", Device::Host, false},
    {"ms0", Device::Memstick, true},
    {"fatms0", Device::Fatms, false},
};

// The host folder's name for the disc's data folder.
constexpr const char* kDiscDataFolder[] = {"PSP_GAME", "USRDIR"};

// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
    return true;
}

struct SplitPath {
    const DeviceInfo* device = nullptr;
    std::vector<std::string> components;
    bool leaves_folder = false;
};

bool split_path(const char* path, SplitPath* out) {
    if (path == nullptr) return false;
    const char* colon = std::strchr(path, ':');
    if (colon == nullptr) return false;
    const std::string name(path, colon);
    for (const DeviceInfo& d : kDevices)
        if (same_ignoring_case(name, d.name)) out->device = &d;
    if (out->device == nullptr) return false;
    const char* p = colon + 1;
    while (*p != '\0') {
        const char* end = std::strchr(p, '/');
        if (end == nullptr) end = p + std::strlen(p);
        const std::string part(p, end);
        // ".." is not resolved but marks the whole path, even in "ms0:/a/../b", so that
        // resolve_path can refuse it while the device is still known. Empty and "." parts are
        // dropped: "ms0:/a//./b" gives a and b.
        if (part == "..") out->leaves_folder = true;
        else if (!part.empty() && part != ".") out->components.push_back(part);
        p = (*end == '/') ? end + 1 : end;
    }
    return true;
}

// Gives one name for all spellings that mean the same file: "DISC0:/data//x.bin" becomes
// "disc0:/DATA/X.BIN".
std::string canonical(const SplitPath& s) {
    std::string out = std::string(s.device->name) + ":";
    for (const std::string& c : s.components) {
        out += '/';
        for (char ch : c) out += s.device->fold_case ? ascii_upper(ch) : ch;
    }
    return out;
}

std::string join(const std::string& dir, const std::string& name) {
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat also accepts a link whose target is gone; the stat at the end of resolve_path turns
    // that down.
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` that `name` names: the exact name when it exists, else the
// first (in byte order) of the names that differ from it only in case.
bool find_entry(const std::string& dir, const std::string& name, bool fold_case, std::string* found) {
    if (exists(join(dir, name))) {
        *found = name;
        return true;
    }
    if (!fold_case) return false;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return false;
    bool any = false;
    while (const dirent* e = readdir(d)) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        // readdir gives no fixed order, so taking the smallest name keeps the choice the same on
        // every host. With "Data" and "data" present, "DATA" finds "Data".
        if (same_ignoring_case(entry, name) && (!any || entry < *found)) {
            *found = entry;
            any = true;
        }
    }
    closedir(d);
    return any;
}

// True when `path` (which exists) lies inside `root` once links are followed.
bool inside(const std::string& root, const std::string& path) {
    char real_root[PATH_MAX];
    char real_path[PATH_MAX];
    if (realpath(root.c_str(), real_root) == nullptr) return false;
    if (realpath(path.c_str(), real_path) == nullptr) return false;
    const size_t n = std::strlen(real_root);
    if (std::strncmp(real_root, real_path, n) != 0) return false;
    // A shared prefix is not enough: with root "/srv/disc", the path "/srv/disc2/a" has '2' after
    // the prefix and is refused. Root "/" needs its own case, as its slash is already part of the
    // prefix.
    return real_path[n] == '\0' || real_path[n] == '/' || (n == 1 && real_root[0] == '/');
}

const std::string* device_root(const RunConfig& config, Device device) {
    switch (device) {
        case Device::Disc: return &config.disc_dir;
        case Device::Host: return &config.host_dir;
        case Device::Memstick: return &config.memstick_dir;
        default: return nullptr;
    }
}

}  // namespace

Device path_device(const char* path) {
    SplitPath s;
    return split_path(path, &s) ? s.device->device : Device::None;
}

std::string canonical_console_path(const char* path) {
    SplitPath s;
    // Text that names no known device is handed back unchanged, and null becomes an empty string.
    if (!split_path(path, &s)) return path != nullptr ? path : "";
    return canonical(s);
}

ResolvedPath resolve_path(const RunConfig& config, const char* path) {
    ResolvedPath r;
    SplitPath s;
    if (!split_path(path, &s)) {
        r.console_path = path != nullptr ? path : "";
        return r;
    }
    r.device = s.device->device;
    r.console_path = canonical(s);
    const std::string* root = device_root(config, r.device);
    // host_path stays empty on this return, which tells Open that nowhere on the host was
    // searched.
    if (s.leaves_folder || root == nullptr || root->empty()) return r;

    size_t first = 0;
    if (r.device == Device::Disc) {
        // disc0: holds only the data folder; the --disc folder stands for it.
        for (const char* folder : kDiscDataFolder) {
            // "disc0:/PSP_GAME/USRDIR/X" skips two components and looks for X directly in the
            // root. A path that stops short of the data folder or goes elsewhere is not found.
            if (first >= s.components.size() || !same_ignoring_case(s.components[first], folder)) {
                r.host_path = *root;
                return r;
            }
            ++first;
        }
    }

    std::string current = *root;
    for (size_t i = first; i < s.components.size(); ++i) {
        std::string entry;
        if (!find_entry(current, s.components[i], s.device->fold_case, &entry)) {
            // The rest is appended as the caller spelled it, so a message can show the full path
            // that was looked for.
            for (size_t j = i; j < s.components.size(); ++j) current = join(current, s.components[j]);
            r.host_path = current;
            return r;
        }
        current = join(current, entry);
    }
    r.host_path = current;
    struct stat st;
    // With ".." refused earlier, links are what could still lead out of the folder; this check
    // catches them.
    if (stat(current.c_str(), &st) != 0 || !inside(*root, current)) return r;
    r.found = true;
    r.is_directory = S_ISDIR(st.st_mode);
    return r;
}

}  // namespace console::internal
