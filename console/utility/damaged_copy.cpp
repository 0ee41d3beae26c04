/*
 * Resolves a stick path to its host file and copies that file beside itself, using the error_code
 * form of copy_file so that a failure becomes a return code and a line on standard error, not an
 * exception.
 */
#include "console/utility/damaged_copy.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "console/errors.h"
#include "console/io/io_paths.h"
#include "console/kernel/services.h"

namespace console::utility {

int KeepDamagedCopy(const char* ms_path, const char* what) {
    const internal::ResolvedPath r = internal::resolve_path(internal::config(), ms_path);
    if (r.device != internal::Device::Memstick || !r.found || r.is_directory) return kErrorFileNotFound;
    const std::string copy = r.host_path + ".damaged";
    std::error_code ec;
    // A later call for the same file replaces the earlier copy; without overwrite_existing it
    // would fail.
    std::filesystem::copy_file(r.host_path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "console: %s: %s; no copy could be kept (%s)\n", r.console_path.c_str(), what,
                     ec.message().c_str());
        return kErrorInvalidArgument;
    }
    std::fprintf(stderr, "console: %s: %s; kept as %s\n", r.console_path.c_str(), what, copy.c_str());
    return 0;
}

}  // namespace console::utility
