// Development names onto the disc file-name table and the reader.
#include "games/galvo/engine/files/host_path.h"

#include <cstring>

#include "games/galvo/engine/files/disc_names.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/psx/file.h"

namespace galvo {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The upper-case copy of a file part into key; false when it does not fit
// (no table entry is that long).
bool upper_copy(const char* part, char (&key)[kHostPathSize]) {
    size_t i = 0;
    for (; part[i] != '\0'; ++i) {
        if (i + 1 >= kHostPathSize) return false;
        key[i] = upper(part[i]);
    }
    key[i] = '\0';
    return true;
}

}  // namespace

const char* file_base_name(const char* path) {
    if (path == nullptr) return "";
    const char* part = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') part = p + 1;
    }
    return part;
}

bool host_path_resolve(const char* name, char (&path)[kHostPathSize]) {
    path[0] = '\0';
    char key[kHostPathSize];
    if (!upper_copy(file_base_name(name), key) || key[0] == '\0') return false;
    const char* entry = nullptr;
    for (const char* candidate : disc_file_names) {
        if (std::strcmp(file_base_name(candidate), key) == 0) {
            entry = candidate;
            break;
        }
    }
    if (entry == nullptr) return false;
    // Every entry is relative to the disc's root; one that named its device
    // would be taken as it stands.
    const char* prefix = std::strstr(entry, "disc0:/") != nullptr ? "" : kDiscDataFolder;
    const size_t prefix_length = std::strlen(prefix);
    const size_t entry_length = std::strlen(entry);
    if (prefix_length + entry_length >= kHostPathSize) return false;
    std::memcpy(path, prefix, prefix_length);
    std::memcpy(path + prefix_length, entry, entry_length + 1);
    for (char* p = path; *p != '\0'; ++p) {
        if (*p == '\\') *p = '/';
    }
    return true;
}

int host_path_map(const char* name, int no_open, int) {
    char path[kHostPathSize];
    if (!host_path_resolve(name, path)) return -1;
    // The reader gives its own error code for a missing file; the engine's
    // callers know only -1.
    int slot = no_open == 0 ? async_file_open(path) : -1;
    if (slot < 0) slot = -1;
    if (slot == -1) psx_file_error_hook();
    return slot;
}

}  // namespace galvo
