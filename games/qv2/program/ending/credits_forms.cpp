// The first edition's credits: the ending character's partner in the
// fights, a random playable character 0-7 (the next one, 7 wrapping to 0,
// when the draw gives the ending character itself), and the credits' files,
// the QZ3 edition's colours and its stages 5 to 8 in slots 0 to 3.
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/ending/credits_fights.h"

namespace galvo {

uint8_t credits_partner_pick(uint8_t character) {
    const uint8_t r = random_byte() & 7;
    return r == character ? uint8_t((r + 1) & 7) : r;
}

const CreditsFiles& credits_files() {
    static const CreditsFiles kFiles = {"host0:qz3\\char\\z_esrcol.psc",
                                        {"host0:qz3\\char\\z_stage5.dat", "host0:qz3\\char\\z_stage6.dat",
                                         "host0:qz3\\char\\z_stage7.dat", "host0:qz3\\char\\z_stage8.dat"}};
    return kFiles;
}

}  // namespace galvo
