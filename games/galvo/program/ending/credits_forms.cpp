// GALVO's credits: the ending character's partner in the fights, one of the
// twelve by a random draw of 0-15 (at most ten draws, 12-15 drawn again; the
// ending character itself when every draw missed), and the credits' files
// (the stages 6, 8, 7 and 5 in slots 0 to 3).
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/ending/credits_fights.h"

namespace galvo {

uint8_t credits_partner_pick(uint8_t character) {
    for (int tries = 0; tries < 10; ++tries) {
        const uint8_t r = random_byte() & 15;
        if (r < 12) return r;
    }
    return character;
}

const CreditsFiles& credits_files() {
    static const CreditsFiles kFiles = {"host0:galvo\\char\\g_esrcol.psc",
                                        {"host0:galvo\\char\\g_estg6.dat", "host0:galvo\\char\\g_estg8.dat",
                                         "host0:galvo\\char\\g_estg7.dat", "host0:galvo\\char\\g_estg5.dat"}};
    return kFiles;
}

}  // namespace galvo
