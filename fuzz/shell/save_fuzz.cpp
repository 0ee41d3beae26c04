// the fake module's save data as it comes back from the memory stick: the system-data
// file with the module's settings region, and the checkpoint with its save
// block's Restore, Apply and Revert (module_save_fuzz.h has the input).
#include "fuzz/support/module_save_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_save::one_input(data, size); }
