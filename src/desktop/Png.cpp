/*
 * Reads and writes PNG files through libpng's simplified API, with 4 bytes a pixel and rows packed
 * without padding.
 */
#include "desktop/Png.h"

#include <png.h>

#include <bit>

bool ReadPngInto(const std::filesystem::path& file, PixelOrder order,
                 const std::function<void*(int width, int height)>& into) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    constexpr bool kLittle = std::endian::native == std::endian::little;
    // On a little-endian machine the word 0xAARRGGBB lies in memory as B, G, R, A, hence the
    // swapped names.
    image.format = order == PixelOrder::kRgba ? PNG_FORMAT_RGBA : kLittle ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    void* memory = into(static_cast<int>(image.width), static_cast<int>(image.height));
    // Giving up between begin and finish leaves libpng's state to be freed here; finish_read frees
    // it by itself.
    if (!memory) {
        png_image_free(&image);
        return false;
    }
    // The stride of 0 means tightly packed rows, so the memory must hold width * height * 4 bytes.
    return png_image_finish_read(&image, nullptr, memory, 0, nullptr) != 0;
}

Pixels ReadPng(const std::filesystem::path& file) {
    Pixels pixels;
    const bool read = ReadPngInto(file, PixelOrder::kRgba, [&](int width, int height) {
        pixels = {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
        return pixels.rgba.data();
    });
    // Decoding can fail after the buffer was sized, so a half-filled picture is dropped.
    return read ? std::move(pixels) : Pixels{};
}

bool WritePng(const std::filesystem::path& file, const Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.rgba.data(), 0, nullptr) != 0;
}
