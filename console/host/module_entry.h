// What every module executable supplies to the host front.
#pragma once

// The module's entry: called on "user_main" with the split start arguments
// (at most 20); the raw argument block is console::start_arguments().
int module_main(int argc, char** argv);
// The module's program name, for messages.
extern const char kModuleName[];
