#pragma once

#include <optional>
#include <string>
#include <string_view>

// The largest side of a picture the canvas can show as one texture.
constexpr unsigned kLargestPictureSide = 8192;

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

// The size a picture file declares in its header, read without decoding it, for the formats the
// picture decoder takes (PNG, JPEG, BMP, GIF, TGA, PSD, PNM, HDR, PIC). Nothing when the path is no
// regular file or its header is none of those, so a decoder would not take it either.
std::optional<PictureSize> ReadPictureSize(const std::string& path);
// The same for a file's bytes already in memory.
std::optional<PictureSize> PictureSizeOf(std::string_view bytes);
