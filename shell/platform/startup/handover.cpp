#include "shell/platform/startup/handover.h"

#include <cstring>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/memory.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"

namespace {

bool fits(uint32_t length) { return length <= kHandoverEnd - sizeof(HandoverHeader); }

// This unit's references keep the shared objects for the whole run.
CSharedRef<CSystemData> g_system_data;
CSharedRef<CHandoverBuffer> g_handover;

}  // namespace

void handover_reset() {
    CHandoverBuffer* hb = CSharedInstance<CHandoverBuffer>::Existing();
    if (hb == nullptr) return;
    hb->receiveFailed = 0;
    hb->header = HandoverHeader{-1, 0};
    hb->checksum = 0;
}

int CHandoverBuffer::Write(const uint8_t* data, const uint32_t* length) {
    uint8_t* e = console::edram();
    if (!fits(*length)) return 0;
    console::display::SetFrameBuf(e, 512, console::display::kFormat5551, console::display::kSetNextFrame);
    console::display::WaitVblankStart();
    console::display::SetHoldMode(1);
    checksum = checksum16(data, *length);
    header.flag = receiveFailed;
    uint8_t* block = e + kHandoverEnd - *length;
    std::memcpy(block - sizeof header, &header, sizeof header);
    std::memcpy(block, data, *length);
    return 1;
}

int CHandoverBuffer::Read(uint8_t* destination, uint32_t length) {
    const uint8_t* e = console::edram();
    if (fits(length)) {
        const uint8_t* block = e + kHandoverEnd - length;
        bool present = false;
        for (uint32_t i = 0; i < length && !present; ++i) present = block[i] != 0;
        if (present && checksum16_check(block, length, checksum)) {
            std::memcpy(&header, block - sizeof header, sizeof header);
            std::memcpy(destination, block, length);
            return 1;
        }
    }
    receiveFailed = 1;
    debug_printf("Waring : Receive Data Is Corrupted!\n");
    return 0;
}

namespace {

// The block as the receiver unpacks it: the system-data stream, the relay
// record, the settings store, the checkpoint block and the front end's words,
// from the system data and the two static blocks as they stand.
std::vector<uint8_t> handover_pack(CSystemData& sd) {
    CArchive stream;
    stream.WriteObject(sd);
    const std::vector<uint8_t>& bytes = stream.Buffer();
    const uint32_t n = static_cast<uint32_t>(bytes.size());
    std::vector<uint8_t> block(n + kHandoverFixedSize);
    uint8_t* p = block.data();
    std::memcpy(p, bytes.data(), n);
    p += n;
    const auto relay = sd.RelayRecordBytes();
    std::memcpy(p, relay.data(), relay.size());
    p += relay.size();
    std::memcpy(p, SettingsStoreBlock, kSettingsStoreSize);
    p += kSettingsStoreSize;
    std::memcpy(p, CheckpointBlock, kCheckpointBlockSize);
    p += kCheckpointBlockSize;
    const auto words = sd.FrontEndWordBytes();
    std::memcpy(p, words.data(), words.size());
    return block;
}

// The start-argument record of a block with `checksum`: "Return", NUL, the
// checksum's two bytes, NUL.
void argument_record(uint16_t checksum, uint8_t* out) {
    std::memset(out, 0, kHandoverArgumentLength);
    std::memcpy(out, "Return", 7);
    out[7] = static_cast<uint8_t>(checksum & 0xFF);
    out[8] = static_cast<uint8_t>(checksum >> 8);
    out[9] = 0;
}

}  // namespace

uint8_t* handover_build(int* length) {
    CSystemData* sd = g_system_data.get();
    CHandoverBuffer* hb = g_handover.get();
    settings_store_from_game();
    save_content_store_to_checkpoint();
    hb->header.titleIndex = sd->GetTitleIndex();

    const std::vector<uint8_t> block = handover_pack(*sd);
    const uint32_t total = static_cast<uint32_t>(block.size());
    hb->Write(block.data(), &total);

    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    argument_record(hb->checksum, SaveDataBuffer);
    *length = static_cast<int>(kHandoverArgumentLength);
    return SaveDataBuffer;
}

void handover_place(CSystemData& sd, uint8_t* arguments) {
    const std::vector<uint8_t> block = handover_pack(sd);
    const uint32_t total = static_cast<uint32_t>(block.size());
    const HandoverHeader header{sd.GetTitleIndex(), 0};
    uint8_t* at = console::edram() + kHandoverEnd - total;
    std::memcpy(at - sizeof header, &header, sizeof header);
    std::memcpy(at, block.data(), total);
    argument_record(checksum16(block.data(), total), arguments);
}

void checkpoint_clear() {
    // An empty checkpoint header (19 title records with their flags and
    // counters at 0, every other byte 0) is all zeros, like the rest.
    std::memset(CheckpointBlock, 0, kCheckpointBlockSize);
}
