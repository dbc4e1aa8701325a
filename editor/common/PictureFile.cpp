#include "editor/common/PictureFile.h"

#include "model/PictureSize.h"
#include "model/ResourcePaths.h"
#include "textconv/TextConvert.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The largest side at 16 bits a channel with alpha, and room for the format's own data.
constexpr size_t kLargestPictureFile = size_t{kLargestPictureSide} * kLargestPictureSide * 8 + (size_t{1} << 20);

bool Refuse(wxString* why, const wxString& text) {
    if (why) *why = text;
    return false;
}

// Skips the data sub-blocks that start at `pos`, up to the empty one; false when the bytes end first.
bool SkipSubBlocks(std::string_view bytes, size_t& pos) {
    while (pos < bytes.size()) {
        const size_t length = static_cast<unsigned char>(bytes[pos++]);
        if (length == 0) return true;
        pos += length;
    }
    return false;
}

unsigned Le16(std::string_view bytes, size_t pos) {
    return static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8);
}

// The toolkit's GIF decoder reads every frame, each at the size its own descriptor declares, before
// it gives the first one: a GIF of a small declared size could still take gigabytes. The bytes it
// gets therefore stop after the first frame, which must lie within the declared size, as a game
// requires. Nothing when the GIF is damaged or its first frame does not fit.
std::optional<std::string> FirstGifFrame(std::string_view bytes) {
    if (bytes.size() < 13) return std::nullopt;
    const unsigned width = Le16(bytes, 6), height = Le16(bytes, 8);
    const auto tableSize = [](unsigned char flags) { return (flags & 0x80) ? size_t{3} << ((flags & 7) + 1) : 0; };
    size_t pos = 13 + tableSize(static_cast<unsigned char>(bytes[10]));
    while (pos < bytes.size()) {
        const unsigned char block = static_cast<unsigned char>(bytes[pos]);
        if (block == 0x21) {   // an extension: its label, then its sub-blocks
            pos += 2;
            if (!SkipSubBlocks(bytes, pos)) return std::nullopt;
        } else if (block == 0x2C) {   // the first frame
            if (pos + 10 > bytes.size()) return std::nullopt;
            const unsigned left = Le16(bytes, pos + 1), top = Le16(bytes, pos + 3);
            if (left + Le16(bytes, pos + 5) > width || top + Le16(bytes, pos + 7) > height) return std::nullopt;
            pos += 10 + tableSize(static_cast<unsigned char>(bytes[pos + 9])) + 1;   // + the code size
            if (!SkipSubBlocks(bytes, pos)) return std::nullopt;
            return std::string(bytes.substr(0, pos)) + ';';   // the trailer
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

bool LoadPictureFile(const std::string& path, wxImage& image, PictureFormats formats, wxString* why) {
    const wxString cannot = TR("Impossible de charger l'image ") + ToWx(path);
    std::string bytes;
    if (!ReadRegularFile(WithForwardSlashes(path), kLargestPictureFile, bytes)) return Refuse(why, cannot);

    const std::optional<PictureSize> size = PictureSizeOf(bytes);
    if (!size && formats == PictureFormats::Game) return Refuse(why, cannot);
    if (size && (size->width > kLargestPictureSide || size->height > kLargestPictureSide)) {
        // No-break spaces keep the size on one line when the box wraps the sentence.
        return Refuse(why, wxString::Format(TR("%s : %u\u00a0×\u00a0%u pixels, au-delà des %u pixels de côté "
                                               "qu'un jeu affiche."),
                                            cannot, size->width, size->height, kLargestPictureSide));
    }

    if (bytes.starts_with("GIF8")) {
        std::optional<std::string> first = FirstGifFrame(bytes);
        if (!first) return Refuse(why, cannot);
        bytes = std::move(*first);
    }

    wxImage decoded;
    {
        wxLogNull quiet;   // the toolkit's own message is in English; the caller shows ours
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (!decoded.LoadFile(stream, wxBITMAP_TYPE_ANY) || !decoded.IsOk()) return Refuse(why, cannot);
    }
    image = decoded;
    return true;
}
