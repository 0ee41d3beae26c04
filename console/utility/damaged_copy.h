// The care the console takes, in the front end's place, of a damaged save
// file on the memory stick: the file is kept whole beside itself before
// anything may write over it.
#pragma once

namespace console::utility {

// Copies the stick's file `ms_path` ("ms0:/...") to the same name with
// ".damaged" added and says so on standard error in one line: the file, what
// is wrong with it (`what`), the copy. 0, or a negative code when the path is
// not a file of the stick or the copy cannot be written (the line then says so).
int KeepDamagedCopy(const char* ms_path, const char* what);

}  // namespace console::utility
