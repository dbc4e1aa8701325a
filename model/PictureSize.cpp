#include "PictureSize.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads at given offsets of an open file, or of bytes in memory; a short read counts as a failure.
class HeaderReader {
public:
    explicit HeaderReader(int fd, off_t size) : m_fd(fd), m_size(size) {}
    explicit HeaderReader(std::string_view bytes)
        : m_fd(-1), m_size(static_cast<off_t>(bytes.size())), m_bytes(bytes.data()) {}
    bool Read(off_t offset, unsigned char* out, size_t n) const {
        if (offset < 0 || offset + static_cast<off_t>(n) > m_size) return false;
        if (m_bytes) {
            std::memcpy(out, m_bytes + offset, n);
            return true;
        }
        size_t done = 0;
        while (done < n) {
            const ssize_t r = pread(m_fd, out + done, n - done, offset + static_cast<off_t>(done));
            if (r <= 0) return false;
            done += static_cast<size_t>(r);
        }
        return true;
    }
    off_t Size() const { return m_size; }

private:
    int m_fd;
    off_t m_size;
    const char* m_bytes = nullptr;
};

unsigned Be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
unsigned Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t Be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Le32(const unsigned char* p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

std::optional<PictureSize> Size(uint64_t width, uint64_t height) {
    // Larger than any side we would take: keep it above the limit rather than wrap it.
    const uint64_t cap = 0xFFFFFFFFu;
    return PictureSize{static_cast<unsigned>(width > cap ? cap : width), static_cast<unsigned>(height > cap ? cap : height)};
}

// Walks the segments up to the first start-of-frame, which holds the size.
std::optional<PictureSize> JpegSize(const HeaderReader& file) {
    off_t pos = 2;
    unsigned char b[9];
    while (file.Read(pos, b, 2)) {
        if (b[0] != 0xFF) return std::nullopt;
        if (b[1] == 0xFF) {   // fill byte
            ++pos;
            continue;
        }
        const unsigned marker = b[1];
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;   // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;             // no frame before data
        if (!file.Read(pos, b, 2)) return std::nullopt;
        const unsigned length = Be16(b);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || !file.Read(pos, b, 7)) return std::nullopt;
            return Size(Be16(b + 5), Be16(b + 3));
        }
        pos += length;
    }
    return std::nullopt;
}

// Text header lines up to an empty one, then "-Y height +X width" (or its turned variants).
std::optional<PictureSize> HdrSize(const HeaderReader& file) {
    char text[4096];
    const size_t n = static_cast<size_t>(file.Size() < off_t{sizeof text - 1} ? file.Size() : off_t{sizeof text - 1});
    if (!file.Read(0, reinterpret_cast<unsigned char*>(text), n)) return std::nullopt;
    text[n] = '\0';
    const char* blank = std::strstr(text, "\n\n");
    if (!blank) return std::nullopt;
    char a[3], b[3];
    unsigned long first = 0, second = 0;
    if (std::sscanf(blank + 2, "%2s %lu %2s %lu", a, &first, b, &second) != 4) return std::nullopt;
    // "-Y h +X w": the number after Y is the height.
    if (a[1] == 'Y') return Size(second, first);
    return Size(first, second);
}

// "P5"/"P6", then width, height and maximum, separated by blanks and comments.
std::optional<PictureSize> PnmSize(const HeaderReader& file) {
    unsigned char text[512];
    const size_t n = static_cast<size_t>(file.Size() < off_t{sizeof text} ? file.Size() : off_t{sizeof text});
    if (!file.Read(0, text, n)) return std::nullopt;
    size_t i = 2;
    uint64_t values[2] = {};
    for (uint64_t& value : values) {
        for (;;) {
            while (i < n && std::strchr(" \t\r\n\v\f", text[i]) && text[i]) ++i;
            if (i < n && text[i] == '#') {
                while (i < n && text[i] != '\n') ++i;
                continue;
            }
            break;
        }
        if (i >= n || text[i] < '0' || text[i] > '9') return std::nullopt;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (value < 0xFFFFFFFFu) value = value * 10 + static_cast<unsigned>(text[i] - '0');
            ++i;
        }
    }
    return Size(values[0], values[1]);
}

std::optional<PictureSize> SizeOf(const HeaderReader& file) {
    unsigned char h[32] = {};
    const size_t n = static_cast<size_t>(file.Size() < off_t{sizeof h} ? file.Size() : off_t{sizeof h});
    if (n < 2 || !file.Read(0, h, n)) return std::nullopt;
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 24 && std::memcmp(h, kPng, 8) == 0) return Size(Be32(h + 16), Be32(h + 20));
    if (h[0] == 0xFF && h[1] == 0xD8) return JpegSize(file);
    if (n >= 26 && h[0] == 'B' && h[1] == 'M') {
        const uint32_t header = Le32(h + 14);
        if (header == 12) return Size(Le16(h + 18), Le16(h + 20));
        // A negative height means the rows run top to bottom.
        const int32_t height = static_cast<int32_t>(Le32(h + 22));
        return Size(Le32(h + 18), height < 0 ? -static_cast<int64_t>(height) : height);
    }
    if (n >= 10 && (std::memcmp(h, "GIF87a", 6) == 0 || std::memcmp(h, "GIF89a", 6) == 0))
        return Size(Le16(h + 6), Le16(h + 8));
    if (n >= 22 && std::memcmp(h, "8BPS", 4) == 0) return Size(Be32(h + 18), Be32(h + 14));
    if (h[0] == 'P' && (h[1] == '5' || h[1] == '6')) return PnmSize(file);
    if (n >= 6 && std::memcmp(h, "#?RGBE", 6) == 0) return HdrSize(file);
    if (n >= 10 && std::memcmp(h, "#?RADIANCE", 10) == 0) return HdrSize(file);
    if (n >= 4 && std::memcmp(h, "\x53\x80\xF6\x34", 4) == 0) {
        unsigned char p[8];
        if (!file.Read(88, p, 8) || std::memcmp(p, "PICT", 4) != 0) return std::nullopt;
        return Size(Be16(p + 4), Be16(p + 6));
    }
    // TGA has no signature: its colour-map and image types must be ones the decoder knows.
    if (n >= 18) {
        const unsigned mapType = h[1], type = h[2];
        const bool mapped = mapType == 1 && (type == 1 || type == 9);
        const bool plain = mapType == 0 && (type == 2 || type == 3 || type == 10 || type == 11);
        if (mapped || plain) return Size(Le16(h + 12), Le16(h + 14));
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::string& path) {
    // Non-blocking, so a named pipe is refused instead of waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::optional<PictureSize> size;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) size = SizeOf(HeaderReader(fd, st.st_size));
    close(fd);
    return size;
}

std::optional<PictureSize> PictureSizeOf(std::string_view bytes) { return SizeOf(HeaderReader(bytes)); }
