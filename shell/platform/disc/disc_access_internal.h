// Between the parts of disc access (drive, FileLoader, asynchronous reader).
#pragma once

// A reader that finds itself shut down lets go of the drive lock (in case it
// held it) and sleeps for ever; the program's teardown goes on without it.
[[noreturn]] void disc_access_park();

// Each part forgets its state (disc_access_reset calls all three).
void drive_reset();
void file_loader_reset();
void async_reader_reset();
