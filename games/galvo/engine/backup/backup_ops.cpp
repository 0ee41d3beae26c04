/*
 * Saves, loads and resets the record file on a memory card. backup_save, backup_load and
 * backup_reset run a whole operation and report its outcome, while the functions they call hand
 * back codes: 0 for success, -1 for no card, -2 for a failed transfer, -3 for a file that does not
 * open and -4 for an unformatted card. Transfers go through card_record_buffer, and a save first
 * merges what the card holds. backup_state is kBackupOperation during the work and returns to
 * kBackupShown before the outcome is reported.
 */
#include "games/galvo/engine/backup/backup_ops.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

constexpr int32_t kRecordBytes = int32_t(kCardRecordSize);
constexpr int32_t kFileTries = 10;
constexpr int32_t kUnformattedChecks = 8;
constexpr int32_t kYesSound = 34, kNoSound = 35;

// Message types.
enum : int32_t { kFormatFailed, kSaveFailed, kLoadFailed, kCreateFailed, kOpenFailed, kSaveNoCard, kNoCard,
                 kResetFailed, kNoFile };

void access_notice() { backup_notice(backup_reset_count ? kSetAccessNotice2 : kSetAccessNotice); }

// Opens the file for reading and closes it: true when the open succeeded.
bool file_opens() {
    const int32_t fd = card_open(kCardFileName, kCardRead);
    card_close(fd);
    return fd != -1;
}

// Up to ten reads of the record, each checked with the card's status.
int32_t read_tries(int32_t fd) {
    for (int32_t t = 0; t < kFileTries; ++t) {
        const int32_t read = card_read(fd, card_record_buffer, kRecordBytes);
        if (read != -1 && card_status(0) == 0) return card_close(fd) == -1 ? -2 : 0;
    }
    card_close(fd);
    return -2;
}

}  // namespace

int32_t backup_write(int32_t port) {
    const int32_t status = card_status(port);
    if (status == 4) return -4;
    if (status == 1) return -1;
    if (status != 0) return -2;
    // The record is built before the open because backup_create, the way out when the file does
    // not open, writes the same buffer and does not build it.
    card_record_build();
    backup_wait(2);
    const int32_t fd = card_open(kCardFileName, kCardWriteNoWait);
    if (fd == -1) {
        card_close(fd);
        return backup_create(port);
    }
    if (backup_reset_count != 0) access_notice();
    backup_wait(2);
    bool written = false;
    for (int32_t t = 0; t < kFileTries && !written; ++t) {
        const int32_t w = card_write(fd, card_record_buffer, kRecordBytes);
        // A write counts only when the card's status is also 0 afterwards; otherwise the next try
        // writes the whole record again.
        written = card_status(port) == 0 && w != -1;
    }
    if (!written) {
        card_close(fd);
        return -2;
    }
    return card_close(fd) == -1 ? -1 : 0;
}

// Expects card_record_buffer to be filled already. The file is created and closed first, then
// opened again for writing.
int32_t backup_create(int32_t port) {
    backup_wait(2);
    int32_t fd = card_open(kCardFileName, kCardCreate);
    if (fd == -1) {
        card_close(fd);
        return card_status(port) == 1 ? -1 : -3;
    }
    if (card_close(fd) == -1) return -2;
    backup_notice(kSetAccessNotice);
    backup_wait(2);
    fd = card_open(kCardFileName, kCardWrite);
    if (card_write(fd, card_record_buffer, kRecordBytes) != -1) return card_close(fd) == -1 ? -1 : 0;
    card_close(fd);
    card_touch(kCardFileName);
    card_device.clear_request(0);
    return -2;
}

int32_t backup_read_merge() {
    backup_wait(2);
    const int32_t fd = card_open(kCardFileName, kCardReadNoWait);
    if (fd == -1) {
        card_close(fd);
        const int32_t status = card_status(0);
        if (status == 1) return -1;
        if (status != 4) return -3;
        // The answer -4 can lead to an offer to format, so status 4 must hold for eight more
        // readings; a single different one turns the result into -2.
        for (int32_t i = 0; i < kUnformattedChecks; ++i)
            if (card_status(0) != 4) return -2;
        return -4;
    }
    const int32_t read = read_tries(fd);
    if (read != 0) return read;
    card_record_intake();
    // The restore runs under kBackupMerging here, unlike in backup_read_apply, and the state must
    // go back afterwards because a save continues with its write.
    backup_state = kBackupMerging;
    backup_image_restore();
    backup_state = kBackupOperation;
    access_notice();
    return 0;
}

int32_t backup_format_dialog() {
    if (backup_confirm(kSetFormatQuestion) != kChoiceYes) return kCancelled;
    backup_state = kBackupOperation;
    int32_t status = card_status(0);
    if (status == 4) {
        card_touch(kCardFileName);
        status = card_status(0);
    }
    // Formats only if the card still reads 4 after the touch. If it now reads 0, that counts as
    // success and the card's contents stay.
    const int32_t result = status == 4 ? card_format(0) : status == 0 ? 0 : -1;
    if (result == 0) {
        backup_state = kBackupOperation;
        return 0;
    }
    backup_message(kFormatFailed, 0);
    backup_state = kBackupShown;
    return kCancelled;
}

int32_t backup_save() {
    // Comes round again only after a successful format dialog. A freshly formatted card has no
    // file, so the next read gives -3 and the save goes on to create it.
    for (;;) {
        backup_state = kBackupOperation;
        int32_t result = 0;
        for (int32_t i = 0; i < 4; ++i) {
            result = backup_read_merge();
            if (result != -4) break;
            card_touch(kCardFileName);
        }
        if (result == -4) {
            // A last test after four results of -4: a card whose file opens is not unformatted, so
            // the save fails here and no format is offered.
            if (file_opens()) {
                result = -2;
            } else {
                if (backup_format_dialog() != 0) return kDeclined;
                access_notice();
                continue;
            }
        }
        // A result of -3 is accepted because a first save has no file to merge. With -1 or -2
        // nothing is written, so a record that could not be read is not overwritten.
        if (result == 0 || result == -3) {
            edition_records_save();
            backup_image_store();
            const int32_t written = backup_write(0);
            backup_edition = uint8_t(edition_byte);
            backup_state = kBackupShown;
            switch (written) {
            case -3: backup_message(kCreateFailed, 0); break;
            case -1: backup_message(kSaveNoCard, 0); break;
            case 0: backup_notice_wait(kSetSaveDone); break;
            default: backup_message(kSaveFailed, 0); break;
            }
            return written;
        }
        backup_state = kBackupShown;
        backup_message(result == -1 ? kSaveNoCard : kSaveFailed, 0);
        return result;
    }
}

int32_t backup_read_apply() {
    const int32_t status = card_status(0);
    // A status of 4 is checked against the file: if it opens, the result is a failed load rather
    // than an unformatted card.
    if (status == 4) return file_opens() ? -2 : -4;
    if (status == 1) return -1;
    if (status != 0) return -2;
    if (backup_state == kBackupShown) backup_wait(2);
    const int32_t fd = card_open(kCardFileName, kCardReadNoWait);
    if (fd == -1) return -3;
    backup_notice(kSetReadNotice);
    backup_wait(2);
    const int32_t read = read_tries(fd);
    if (read != 0) return read;
    // Reached only after a complete read, so a failed one leaves the running records as they were.
    card_record_intake();
    backup_image_restore();
    edition_records_apply();
    return 0;
}

void backup_load() {
    card_touch(kCardFileName);
    backup_state = kBackupOperation;
    const int32_t result = backup_read_apply();
    backup_state = kBackupShown;
    switch (result) {
    case -1: backup_message(kNoCard, 0); break;
    case -2: backup_message(kLoadFailed, 0); break;
    case -3: backup_message(kOpenFailed, 0); break;
    case -4: backup_notice_wait(kSetUnformatted); break;
    default: backup_notice_wait(kSetLoadDone); break;
    }
}

void backup_reset() {
    backup_state = kBackupOperation;
    // Raised before the write, so backup_write already shows the second access notice; nothing
    // here sets the count back.
    ++backup_reset_count;
    int32_t result = 0;
    // A reset needs an existing file. Without this test, backup_write would create one on a card
    // that had none.
    if (!file_opens()) {
        const int32_t status = card_status(0);
        result = status == 1 ? -1 : status == 4 ? -4 : -3;
    } else {
        backup_defaults_apply();
        result = backup_write(0);
    }
    backup_state = kBackupShown;
    switch (result) {
    case -1: backup_message(kNoCard, 0); break;
    case -2: backup_message(kResetFailed, 0); break;
    case -4: backup_notice_wait(kSetUnformatted); break;
    default:
        // Results 0 and -3 both arrive here, and the file's presence on the card picks the
        // message.
        if (card_file_exists(0)) {
            backup_notice_wait(kSetResetDone);
        } else {
            backup_message(kNoFile, 0);
        }
        break;
    }
}

}  // namespace galvo
