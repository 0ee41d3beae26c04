#include "games/galvo/engine/scripts/text_attribute.h"

#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

void text_put_with_attribute(const uint8_t* script, int32_t attribute) {
    text_script_write(script, SIZE_MAX, 1, attribute & 0xFF);
}

void text_put_with_attribute_sized(const uint8_t* script, size_t size, int32_t attribute) {
    text_script_write(script, size, 1, attribute & 0xFF);
}

}  // namespace galvo
