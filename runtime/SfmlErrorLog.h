#pragma once

// Routes SFML's error stream into log.txt, one category line per message line.

#include <iosfwd>
#include <memory>

class SfmlErrorLog {
public:
    SfmlErrorLog();
    ~SfmlErrorLog();   // restores SFML's own stream buffer
    SfmlErrorLog(const SfmlErrorLog&) = delete;
    SfmlErrorLog& operator=(const SfmlErrorLog&) = delete;

private:
    class LineBuffer;
    std::unique_ptr<LineBuffer> m_buffer;
    std::streambuf* m_previous;
};
