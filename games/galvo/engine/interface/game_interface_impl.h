// The module's game interface: moves the engine's options, button masks, high
// scores and wireless records of one edition between the engine and the
// interface block the shell saves, and answers the shell's cheat and key
// configuration questions.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/title_form.h"
#include "shell/platform/game_interface.h"

namespace galvo {

class CGameInterfaceImpl : public CGameInterface {
public:
    // The title's edition (whose copies it reads and writes) and switches.
    explicit CGameInterfaceImpl(const TitleForm& title);
    // The GALVO title's form for `edition`.
    explicit CGameInterfaceImpl(int edition) : CGameInterfaceImpl(title_form_of_edition(edition)) {}

    SHELL_GAME_INTERFACE_MEMBERS

private:
    int edition_;
    int32_t switches_[2];
};

}  // namespace galvo
