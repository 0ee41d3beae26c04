// The confirmed save of the system data: a state machine that a save scene
// creates, steps once a frame and answers through its message windows. Each
// state either runs one memory-stick request or waits for the player's answer
// to a prompt; the scene shows the state's message (PromptKind, Message).
//
// CSaveFlow2 is a second flow of the same shape, for the checkpoint data; no
// module constructs it.
#pragma once
#include <cstdint>

#include "shell/save/ms_request.h"

// Prompt kinds.
constexpr int32_t kPromptBusy = 0;
constexpr int32_t kPromptQuestion = 1;
constexpr int32_t kPromptTell = 2;
constexpr int32_t kPromptFinished = 3;
constexpr int32_t kPromptProgress = 4;
// Answers the scene writes.
constexpr int32_t kAnswerYes = 0;
constexpr int32_t kAnswerNo = 1;
constexpr int32_t kAnswerAcknowledged = 2;
constexpr int32_t kAnswerNone = 3;

constexpr int32_t kFlowFinished = 18;

class CSaveFlow {
public:
    CSaveFlow() = default;
    virtual ~CSaveFlow();
    CSaveFlow(const CSaveFlow&) = delete;
    CSaveFlow& operator=(const CSaveFlow&) = delete;

    // Unless finished, runs the state's handler; the answer goes back to none.
    virtual void Step();
    // Creates the request when missing and arms it for the size query; the
    // message file (3 on the rotated display, else 2); state 14 when the
    // stick is missing, else 0. Returns 1 when the stick is missing.
    virtual int32_t Start();

    int32_t PromptKind() const;
    void Message(int32_t* file, int32_t* number) const;
    void ReleaseRequest();

    int32_t state = 0;
    int32_t answer = kAnswerNone;
    int32_t retryCount = 0;
    uint8_t stickMissing = 0;
    CMsRequest* request = nullptr;
    int32_t messageFile = -1;

protected:
    // Re-arms the request in a mode.
    void Arm(int32_t mode);
    // Steps the request; true once it has finished.
    bool Run();
    void StateMessage(int32_t* file, int32_t* number, const int32_t* numbers, int32_t count) const;
    int32_t StartWith(int32_t mode);

private:
    void Handle();
    static int32_t FaultState(int32_t result);
};

class CSaveFlow2 : public CSaveFlow {
public:
    void Step() override;
    int32_t Start() override;
    int32_t PromptKind() const;
    void Message(int32_t* file, int32_t* number) const;

private:
    void Handle();
};
