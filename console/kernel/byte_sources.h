// Where bytes in console memory came from. The file service notes the
// console path of each file whose read wrote them; a service that is handed
// bytes rather than a file (the music decoder) names that file in what it
// tells the person. A later read over the same bytes replaces the note.
#pragma once
#include <cstddef>
#include <string>

namespace console {

void note_file_bytes(const void* at, size_t length, const std::string& path);
// The path of the file whose read last wrote the byte at `at`; empty when no
// noted read did.
std::string file_of_bytes(const void* at);
// Forgets every note (at every run's start).
void file_bytes_reset();

}  // namespace console
