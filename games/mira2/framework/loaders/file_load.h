// Whole-file reads of the game's data files into fixed buffers, and the one
// way the loaders tell of a file they refuse.
#pragma once
#include <cstdint>
#include <string>

namespace mira2 {

// Where the game's data files lie.
constexpr const char* kDataFolder = "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/";

// The data folder's path of a name below it ("STAGE1/PCG1_1.SLD").
std::string data_path(const std::string& name);

// Reads the file at path whole into destination, which holds capacity bytes,
// in pieces of at most 65535 bytes; gives the file's size. 0 when the file
// cannot be opened (the console names a missing file), is empty, is larger
// than capacity (destination unchanged) or cannot be read whole (destination
// may hold part of it): the last two are refused with a diagnostic.
int32_t file_load(const char* path, void* destination, uint32_t capacity);

// Reads up to capacity bytes from the start of the file at path; gives the
// bytes read, 0 when the file cannot be opened.
int32_t file_load_head(const char* path, void* destination, uint32_t capacity);

// Tells the person at the terminal that the file at path is refused and why,
// one line on standard error once a run ("console: <path>: <what>").
void data_file_refused(const std::string& path, const std::string& what);

}  // namespace mira2
