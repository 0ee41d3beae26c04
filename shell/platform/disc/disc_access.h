// Disc access: drive control, the FileLoader and the asynchronous reader.
//
// Every descriptor call of the two readers (open, close, seek, synchronous
// read) runs under the drive I/O lock "DVD_UMD_IO_SEMA". Both readers ride out
// a disc that is taken out: a failed read, seek or open waits until the drive
// is ready again, reopens the file, seeks back to the position reached and
// repeats the step, so callers see only a delay.
#pragma once
#include <cstdint>

// ---- Drive control -------------------------------------------------------

// Creates "DVD_UMD_IO_SEMA" unless it exists; 0 or the creation error.
int umd_io_sema_create();
// Cancels drive-state waits, takes the lock, marks it absent and deletes it.
int umd_io_sema_delete();
int umd_io_lock();
int umd_io_unlock();
// Activates the drive on "disc0:" through the "DVDUMD_ACTIVATE" thread,
// retrying once per vertical blank until the result is final.
int umd_activate();
// Body of the activation thread; its exit status is the activation result.
int umd_activate_thread_main(uint32_t arg_length, void* args);
int umd_deactivate();
int umd_reactivate();
// Waits in 10 ms steps until the drive reports ready.
int umd_wait_ready();

constexpr uint32_t kDriveMediumPresent = 0x02;
constexpr uint32_t kDriveInitialised = 0x10;
constexpr uint32_t kDriveReady = 0x20;

// ---- FileLoader: three handles, synchronous reads --------------------------

constexpr int kFileLoaderSlots = 3;
constexpr int kFileLoaderPathSize = 256;

struct FileLoaderSlot {
    int32_t descriptor;   // -1 = closed
    int64_t position;     // bytes read or sought so far
    char path[kFileLoaderPathSize];  // full device path
};

// Opens a file relative to the disc's data folder; the handle (0-2), or -1
// when no slot is free or the name does not fit the path field.
int file_loader_open(const char* name);
// (Re)opens the slot's path read-only, waiting for the drive as long as it takes.
void OpenFile(int slot);
void CloseFile(int handle);
int32_t file_loader_read(int handle, void* buffer, int32_t length);
// Seeks from the start of the file; the new position (low 32 bits), -1 when
// the handle is not open or the offset lies before the start.
int32_t file_loader_seek(int handle, int32_t offset);
int32_t file_loader_file_size(int handle);
int file_loader_read_async(int handle, void* buffer, int32_t length);
int file_loader_poll_async(int handle, int64_t* result);
void ShutDownFileLoader();
// Upper-cases the name, turns '\' into '/' and, with the prefix flag, puts
// "disc0:/PSP_GAME/USRDIR/" in front. The result lives in a static buffer until
// the next call; a name whose path would not fit gives "".
const char* file_loader_make_path(const char* name, int prefix);

// ---- Asynchronous reader: eight slots ----------------------------------------

constexpr int kAsyncFileSlots = 8;
constexpr int kAsyncFilePathSize = 260;
constexpr int32_t kAsyncSlotFree = -1;
constexpr int32_t kAsyncSlotReserved = -2;
constexpr int32_t kReaderChunk = 204800;

struct AsyncFileSlot {
    int32_t descriptor;   // -1 free, -2 reserved while an open or reopen is under way
    char path[kAsyncFilePathSize];
    int64_t position;
};

// What every open runs first: one step of the loading screen. The loading
// screen draws through the graphics layers above this one, so the start-up
// gives it here (shell_startup); until then an open runs no step.
using AsyncOpenStep = void (*)();
void async_file_set_open_step(AsyncOpenStep step);

// Opens a "host0:" or "disc0:" path read-only (the flags and mode of callers
// that pass them change nothing). The slot, 0x80010002 for a missing file, -1
// for another device, a path that does not fit, or no free slot.
int async_file_open(const char* path, int flags = 1, int mode = 0);
int async_file_close(int slot);
// Reads in chunks of at most 204800 bytes; the total read.
int32_t async_file_read(int slot, void* buffer, int32_t length);
int64_t async_file_seek(int slot, int64_t offset, int whence);
int async_file_read_async(int slot, void* buffer, int32_t length);
// 0 completed (result stored), 1 still running, negative an error (also for a
// slot that is not open).
int async_file_poll(int slot, int64_t* result);
int async_file_wait(int slot, int64_t* result);
int async_file_reopen(int slot);
void async_reader_shutdown();
