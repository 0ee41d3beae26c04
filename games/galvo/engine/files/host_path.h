// Development file names onto the disc: the engine names its data files as
// its authors' machine did ("host0:galvo\char\glfi.chr"); the file part alone
// finds the file in the disc file-name table, which lies under the module's
// data folder.
#pragma once
#include <cstddef>

namespace galvo {

// Where the earlier disc's files lie.
constexpr const char* kDiscDataFolder = "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/";
constexpr size_t kHostPathSize = 256;

// The part of path after its last '\' or '/': the whole path when it has
// none, an empty string for an empty (or null) path.
const char* file_base_name(const char* path);

// The disc path of a development name into path (kHostPathSize bytes): the
// table entry whose file part equals the name's file part in upper case, under
// kDiscDataFolder, with '/' between folders. False, with path empty, when no
// entry has that file part. The caller's name is left as it was.
bool host_path_resolve(const char* name, char (&path)[kHostPathSize]);

// Opens the disc file of a development name on the reader: the reader slot,
// or -1. With no_open set nothing is opened and the result is -1. A name not
// in the table gives -1 at once; a failed open (or no_open) gives -1 after the
// platform layer's open-failure hook. The third argument is not used.
int host_path_map(const char* name, int no_open, int unused = 0);

}  // namespace galvo
