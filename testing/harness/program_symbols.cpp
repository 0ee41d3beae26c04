#include "testing/harness/program_symbols.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <sstream>

namespace harness {

std::string program_symbols() {
    std::string out;
    // The program's own path: a /proc/self/exe handed to nm would name nm.
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return out;
    self[length] = 0;
    const std::string command = "nm --defined-only --demangle --format=posix '" + std::string(self) + "' 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

char symbol_type(const std::string& symbols, const std::string& name) {
    // posix format: "<name> <type> <value> <size>"; a demangled name holds
    // spaces, so the line must start with the whole name and a space.
    std::istringstream in(symbols);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > name.size() + 1 && line.compare(0, name.size(), name) == 0 && line[name.size()] == ' ')
            return line[name.size() + 1];
    }
    return 0;
}

}  // namespace harness
