// Writing the generated files into a host folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testdisc {

// Writes the bytes to the file, making its folders; throws std::runtime_error
// when the host refuses.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);

// Makes the folder and its parents; throws std::runtime_error on failure.
void make_folder(const std::string& path);

}  // namespace testdisc
