/*
 * Puts byte vectors on the host's disk, creating the parent folders first, and turns a host error
 * at either step into a std::runtime_error that names the path.
 */
#include "tools/testdisc/file_writer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace testdisc {

void make_folder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot make folder " + path + ": " + ec.message());
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) make_folder(p.parent_path().string());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails this late also shows in the
    // stream state tested next.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace testdisc
