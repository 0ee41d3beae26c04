// PNG files of RGBA pictures through libpng.
#include <png.h>

#include "console/host/headless/screenshot.h"

namespace console {

namespace {

// The picture's description for the writer. Frames are written as fast as
// libpng can (a cheaper filter choice and compression level): a run may leave
// a file for every frame, and the files only need to open anywhere.
png_image image_for(const Rgba& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return image;
}

}  // namespace

bool png_write(const std::string& path, const Rgba& picture, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 4) {
        *error = "png: empty or inconsistent picture for " + path;
        return false;
    }
    png_image image = image_for(picture);
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        *error = "png: cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}

bool png_encode(const Rgba& picture, std::vector<uint8_t>* out, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 4) {
        *error = "png: empty or inconsistent picture";
        return false;
    }
    // The same writer as png_write, into memory; a second try when the
    // storage was too small (the first gives the size needed).
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (out->size() < out->capacity()) out->resize(out->capacity());
        png_image image = image_for(picture);
        png_alloc_size_t size = out->size();
        if (png_image_write_to_memory(&image, out->empty() ? nullptr : out->data(), &size, 0,
                                      picture.pixels.data(), 0, nullptr)) {
            if (size <= out->size()) {
                out->resize(size);
                return true;
            }
            out->resize(size);  // the size needed: write again
            continue;
        }
        if (size > out->size() && attempt == 0) {
            out->resize(size);
            continue;
        }
        *error = std::string("png: cannot encode: ") + image.message;
        return false;
    }
    *error = "png: cannot encode";
    return false;
}

bool png_read(const std::string& path, Rgba* picture, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = "png: cannot read " + path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        *error = "png: unreasonable size in " + path;
        return false;
    }
    Rgba out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        *error = "png: damaged file " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    *picture = std::move(out);
    return true;
}

}  // namespace console
