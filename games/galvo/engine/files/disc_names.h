// The disc file-name table: every data file of the earlier console's disc by
// its path from the disc's root, upper case, '\' between folders and file,
// 8.3 file names. No two entries share a file part, so a file part alone
// finds its entry (host_path.h).
#pragma once

namespace galvo {

constexpr int kDiscFileNameCount = 863;

extern const char* const disc_file_names[kDiscFileNameCount];

}  // namespace galvo
