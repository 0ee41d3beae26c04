// The menus' sound player: every shell menu plays its cursor, decide and
// cancel sounds through it. The sounds are entries of the common effect bank
// (COMMON_SE.DAT, loaded by the effect mixer); the player chooses the mixer
// voice, sets the effect output volume and starts or stops voices.
//
// Voices 0-2 are reserved for callers that name them (a caller that owns one
// marks it busy in `reserved_busy`); plays without a voice rotate through
// voices 3, 7, 11, 15 and 19.
//
// A reference-counted singleton (CSharedRef<CMenuSe>); a static holder keeps
// it, and with it the rotation, for the module's lifetime. Main thread only.
#pragma once
#include <cstdint>

constexpr int32_t kMenuSeFirstVoice = 3;
constexpr int32_t kMenuSeLastVoice = 22;  // voices 0-22 are the menus'
constexpr int32_t kMenuSeReserved = 3;

class CMenuSe {
public:
    CMenuSe() = default;
    virtual ~CMenuSe() = default;

    // Plays common-bank entry `sound` on `voice` (-1: the next rotating
    // voice). 1 when the mixer took it; 0 for a reserved voice marked busy or
    // a sound the common bank does not hold (nothing plays, nothing changes).
    int Play(int32_t sound, int32_t voice);
    // Keys off the voice (-1: voices 0-22 in order, stopping with 0 at the
    // first the mixer refuses). 1 when stopped.
    int Stop(int32_t voice);
    // A fade-out over `steps` mixer blocks on the voice (-1: voices 0-22).
    void FadeOut(int32_t steps, int32_t voice);
    void SetVolume(int32_t volume);

    int32_t next_voice = kMenuSeFirstVoice;
    uint8_t reserved_busy[kMenuSeReserved] = {};
};

// Plays through the singleton: the shortcut every menu uses.
int menu_se_play(int32_t sound, int32_t voice = -1);

// Test support (shell_reset.h): the rotation from voice 3, no reserved voice busy.
void menu_se_reset();
