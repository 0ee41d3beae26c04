// The memory card as the engine reaches it: the platform layer's card
// requests and events (stubs that never accept a request nor set an event),
// the directory search and format (no file, nothing formatted), and the
// console's C-library file calls on card names, which have no file system
// behind them and fail (-1). The table can be given other calls (a card a
// test holds). Over them: the card's start-up, its status with bounded
// attempts a frame apart, and the file calls with their retries.
#pragma once
#include <cstdint>

#include "shell/platform/psx/inert.h"

namespace galvo {

struct CardDevice {
    int32_t (*info_request)(int32_t channel);   // 1: accepted
    int32_t (*clear_request)(int32_t channel);
    int32_t (*load_request)(int32_t channel);
    int32_t (*event_test)(int32_t event);       // event 0-3 of the card: 1 set
    int32_t (*open)(const char* name, int32_t mode);  // a descriptor or -1
    int32_t (*read)(int32_t fd, void* buffer, int32_t count);
    int32_t (*write)(int32_t fd, const void* buffer, int32_t count);
    int32_t (*close)(int32_t fd);
    PsxDirEntry* (*dir_first)(const char* pattern, PsxDirEntry* entry);
    int32_t (*format)(const char* device);
};
extern CardDevice card_device;
// The platform layer's and the console's calls again.
void card_device_reset();

// The card file's name on port 0 ("bu00:" and a 12-character name part).
extern const char* const kCardFileName;
// Open modes.
constexpr int32_t kCardRead = 1, kCardWrite = 2, kCardReadNoWait = 5, kCardWriteNoWait = 6, kCardCreate = 0x10200;

// A request refused this many times in a row counts as no card, and an
// event that never comes after this many passes as a card error; a frame
// passes between attempts.
constexpr int32_t kCardRequestAttempts = 8;
constexpr int32_t kCardEventPasses = 8;

// Engine reset: the card's start-up calls.
void card_init();
// 0 ready, 1 no card or card error, 3 card changed, 4 unformatted.
int32_t card_status(int32_t port);
// The index of the first of the card's four events set (after a card-wait
// step before each pass); 1 after kCardEventPasses passes with none.
int32_t card_event_wait();
void card_events_clear();
// One frame of a card wait: with the screen shown its background steps and
// the text frame starts.
void card_wait_step();

int32_t card_open(const char* name, int32_t mode);
int32_t card_read(int32_t fd, void* buffer, int32_t count);
int32_t card_write(int32_t fd, const void* buffer, int32_t count);
int32_t card_close(int32_t fd);
void card_touch(const char* name);
int32_t card_file_exists(int32_t port);
int32_t card_format(int32_t port);

}  // namespace galvo
