/*
 * Reads one file of the module's folder whole through the platform's file calls, or tells the
 * console why it is refused; the error text starts with the path on the read side, and the report
 * takes that prefix off again.
 */
#include "games/fennimor/port/module_files.h"

#include "console/io/io.h"
#include "shell/platform/psx/file.h"

namespace fennimor {

bool module_file_read(const char* name, std::vector<uint8_t>& bytes, std::string& error) {
    const std::string path = std::string(kModuleFolder) + name;
    const int fd = psx_file_open(path.c_str(), 0);
    if (fd < 0) {
        error = path + ": the file cannot be opened";
        return false;
    }
    const int64_t size = psx_file_seek(fd, 0, 2);
    psx_file_seek(fd, 0, 0);
    // A failed seek, with its negative size, is refused here too; the limit keeps the size within
    // the int32_t that the read takes.
    if (size < 0 || size > kModuleFileLimit) {
        psx_file_close(fd);
        error = path + ": the file is " + std::to_string(size) + " bytes, more than the module reads";
        return false;
    }
    bytes.assign(static_cast<size_t>(size), 0);
    // An empty file is a success with no bytes.
    const int32_t n = size > 0 ? psx_file_read(fd, bytes.data(), static_cast<int32_t>(size)) : 0;
    psx_file_close(fd);
    if (n != size) {
        error = path + ": the file cannot be read";
        return false;
    }
    return true;
}

void module_file_refused(const char* name, const std::string& error, bool required) {
    const std::string path = std::string(kModuleFolder) + name;
    const std::string prefix = path + ": ";
    const std::string what = error.compare(0, prefix.size(), prefix) == 0 ? error.substr(prefix.size()) : error;
    if (required) console::io::DiscFileRequired(path.c_str(), what.c_str());
    console::io::DiscFileRefused(path.c_str(), what.c_str());
}

}  // namespace fennimor
