/*
 * Reaches the memory card through card_device, a table of calls that starts as the console's own
 * and can be exchanged. A request is repeated until it is accepted, then four events are polled
 * and cleared; card_status builds its answer from two such rounds. Reads and writes are repeated
 * while they give -1. Waiting is done in one-frame task sleeps, so the functions that wait must
 * run inside a task.
 */
#include "games/galvo/engine/backup/card_device.h"

#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

const char* const kCardFileName = "bu00:BESLES-63017";

namespace {

constexpr int32_t kFileAttempts = 120;
constexpr int32_t kLoadSteps = 72;
constexpr int32_t kTries = 3;

// The console's C library: no file system behind card descriptors.
int32_t no_open(const char*, int32_t) { return -1; }
int32_t no_read(int32_t, void*, int32_t) { return -1; }
int32_t no_write(int32_t, const void*, int32_t) { return -1; }
int32_t no_close(int32_t) { return -1; }
int32_t platform_event(int32_t event) { return psx_event_test(uint32_t(event)); }

// Filled by position, so the entries must keep the order of CardDevice's members.
const CardDevice kPlatformCard = {psx_card_info_request, psx_card_clear_request, psx_card_channel_request,
                                  platform_event,        no_open,                no_read,
                                  no_write,              no_close,               psx_dir_first,
                                  psx_card_format};

// Repeats a request, a card-wait step before each attempt, until it is
// accepted; false (no card) after kCardRequestAttempts refusals.
bool request(int32_t (*call)(int32_t), int32_t channel) {
    for (int32_t i = 0; i < kCardRequestAttempts; ++i) {
        card_wait_step();
        if (call(channel) == 1) return true;
    }
    return false;
}

// The event of one accepted request, or 1 (no card) when it is refused.
int32_t event_of(int32_t (*call)(int32_t), int32_t channel, int32_t steps_between) {
    if (!request(call, channel)) return 1;
    // Lets frames go by between the accepted request and the first look at the events.
    for (int32_t i = 0; i < steps_between; ++i) card_wait_step();
    const int32_t event = card_event_wait();
    // An event left over from this request would otherwise be taken as the answer to the next.
    card_events_clear();
    return event;
}

}  // namespace

CardDevice card_device = kPlatformCard;

void card_device_reset() { card_device = kPlatformCard; }

void card_init() {
    psx_card_setup_1(0);
    psx_card_setup_2();
    psx_card_setup_3();
}

void card_wait_step() {
    if (backup_state == kBackupShown) {
        backup_frame_step(0);
    } else {
        // A frame between attempts in every state, so the game task hands
        // back while the card is asked again.
        task_sleep(1);
    }
}

int32_t card_event_wait() {
    for (int32_t pass = 0; pass < kCardEventPasses; ++pass) {
        card_wait_step();
        // The lowest number wins when several events are set in one pass.
        for (int32_t e = 0; e < 4; ++e)
            if (card_device.event_test(e) == 1) return e;
    }
    // No event after the last pass counts as event 1, the same as no card.
    return 1;
}

void card_events_clear() {
    // Testing an event also resets it, so the results are dropped.
    for (int32_t e = 0; e < 4; ++e) card_device.event_test(e);
}

int32_t card_status(int32_t port) {
    const int32_t channel = port * 16;
    int32_t event = 1;
    for (int32_t t = 0; t < kTries; ++t) {
        // Events 1 and 3 are tried again, three tries in all; the last event seen decides.
        event = event_of(card_device.info_request, channel, 0);
        if (event == 0 || event == 2) break;
    }
    if (event == 1) return 1;
    if (event == 3) return 3;
    // In this round event 2 leads to a clear request before the load; in the second round the same
    // event gives status 4.
    if (event == 2) {
        card_events_clear();
        if (!request(card_device.clear_request, channel)) return 1;
    }
    for (int32_t t = 0; t < kTries; ++t) {
        event = event_of(card_device.load_request, channel, kLoadSteps);
        if (event == 0 || event == 2) break;
    }
    switch (event) {
    case 2: return 4;
    case 0: return 0;
    case 3: return 3;
    default: return 1;
    }
}

int32_t card_open(const char* name, int32_t mode) {
    task_sleep(1);
    return card_device.open(name, mode);
}

namespace {
template <class Call>
int32_t with_attempts(Call call) {
    int32_t result = -1;
    for (int32_t i = 0; i < kFileAttempts && result == -1; ++i) {
        // While silent, a frame passes before each attempt; otherwise this loop does not sleep
        // itself. Any result but -1 ends it, a short count included.
        if (backup_silent) task_sleep(1);
        result = call();
    }
    return result;
}
}  // namespace

int32_t card_read(int32_t fd, void* buffer, int32_t count) {
    return with_attempts([&] { return card_device.read(fd, buffer, count); });
}

int32_t card_write(int32_t fd, const void* buffer, int32_t count) {
    return with_attempts([&] { return card_device.write(fd, buffer, count); });
}

int32_t card_close(int32_t fd) { return card_device.close(fd); }

// Opens through the table directly, without the frame of sleep that card_open adds.
void card_touch(const char* name) { card_close(card_device.open(name, kCardRead)); }

int32_t card_file_exists(int32_t port) {
    if (port != 0) return 0;
    PsxDirEntry entry{};
    // A match is recognised by dir_first handing back the address of the entry it was given.
    return card_device.dir_first(kCardFileName, &entry) == &entry ? 1 : 0;
}

int32_t card_format(int32_t port) {
    // The call's own result is not used; the card_status that follows decides.
    card_device.format(port == 0 ? "bu00:" : "bu10:");
    const int32_t status = card_status(port);
    return status == 0 || status == 2 ? 0 : -1;
}

}  // namespace galvo
