// One memory-stick request: prepares one save-data operation (the file image,
// the slot, the request type), runs it through the save-data utility under
// the power lock, answers the utility's questions (at once for the automatic
// operations, else with the answer the flow gives) and finishes it (a load's
// data are taken in). Stepped once a frame by a save flow or a save scene.
//
// Modes: 0 system data saved (automatic), 8 the same asked, 1 system data read
// (automatic), 9 the same asked, 2 / 3 / 4 the checkpoint's save, load and
// delete through the save content, 5 system data saved and 6 read through the
// dialog's own screens, 7 delete, 10 checkpoint read (automatic), 11
// checkpoint read and merged with this title's block, 12 checkpoint saved, 13
// the same automatic, 14 / 15 the size query of the system data / checkpoint.
#pragma once
#include <cstdint>

class CMsRequest {
public:
    CMsRequest() = default;

    // Step and its three bytes 0, the mode, no pending answer, no delay.
    void Rearm(int32_t mode);
    // 1 while busy, 0 when finished. A request that runs no operation (in a
    // game-sharing copy, around wireless play, a mode without one) leaves
    // the utility's result at kSaveResultNoOperation, so that no caller acts
    // on the result of an earlier request.
    int32_t Step();
    void Prepare();
    void Poll();
    void Finish();
    // The utility's status as text, for the interactive requests (types 10
    // and 11), at (130, 120) in red.
    void DrawStatus();

    uint8_t step = 0;      // 0 idle, 1 running, 2 finishing, 3 done
    uint8_t spare[3] = {};
    int32_t mode = -1;
    int32_t requestType = 0;
    uint8_t automatic = 0;
    int32_t pendingAnswer = -1;
    uint8_t loaded = 0;
    int16_t delay = 0;
    uint8_t forceFinish = 0;

private:
    // Ends the request at once with the result of no operation; returns 0.
    int32_t EndWithoutOperation();
    // Bytes of the last file read into the SaveDataBuffer, 0 when none fitted.
    uint32_t readBytes_ = 0;
};

// The text DrawStatus shows for a status word, or null for none.
const char* ms_status_text(int32_t status);
