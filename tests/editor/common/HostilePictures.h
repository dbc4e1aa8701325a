#pragma once

// Picture files that a careless decoder chokes on, for the editor's picture tests: a tiny PNG that
// declares a huge size, and a named pipe with a helper that frees a reader stuck opening it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>

namespace hostile {

inline uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc32(type + data));
}

// A PNG of a few dozen bytes whose header declares width × height RGB pixels (8 bits each) and
// whose data is empty: decoding it would first take width × height × 3 bytes.
inline std::string WriteDeclaredPng(const std::string& path, uint32_t width, uint32_t height) {
    const std::string header = Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
    const std::string emptyZlib("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << std::string("\x89PNG\r\n\x1a\n", 8) << Chunk("IHDR", header) << Chunk("IDAT", emptyZlib)
        << Chunk("IEND", "");
    return path;
}

struct GifFrame {
    uint16_t left, top, width, height;
};

// A GIF whose screen is width × height, of two colours, with the given frames, each holding one
// pixel of data: a few dozen bytes, whatever sizes they declare.
inline std::string WriteGif(const std::string& path, uint16_t width, uint16_t height,
                            std::initializer_list<GifFrame> frames) {
    std::string b = "GIF89a";
    const auto le16 = [&b](uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    le16(width);
    le16(height);
    b += std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
    for (const GifFrame& f : frames) {
        b += std::string("!\xF9\x04\x00\x0A\x00\x00\x00", 8);   // 0.1 s before the next frame
        b += ',';
        for (const uint16_t v : {f.left, f.top, f.width, f.height}) le16(v);
        b += std::string("\x00\x02\x02\x44\x01\x00", 6);        // no table; LZW: clear, 0, end
    }
    b += ';';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
    return path;
}

inline std::string MakePipe(const std::string& path) {
    mkfifo(path.c_str(), 0644);
    return path;
}

// Two seconds after it is made, and every 100 ms then while it lives, opens the write end of the
// named pipe and closes it at once: a reader that waits in open() then comes out with nothing read,
// so a test of code that would block on the pipe fails on its timing instead of hanging.
class PipeReleaser {
public:
    static constexpr std::chrono::milliseconds kFirstRelease{2000};

    explicit PipeReleaser(std::string path)
        : m_path(std::move(path)), m_thread([this] {
              for (auto wait = kFirstRelease; !m_done; wait = std::chrono::milliseconds(100)) {
                  const auto until = std::chrono::steady_clock::now() + wait;
                  while (!m_done && std::chrono::steady_clock::now() < until)
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  const int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) close(fd);
              }
          }) {}
    ~PipeReleaser() {
        m_done = true;
        m_thread.join();
    }
    PipeReleaser(const PipeReleaser&) = delete;
    PipeReleaser& operator=(const PipeReleaser&) = delete;

private:
    std::string m_path;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace hostile
