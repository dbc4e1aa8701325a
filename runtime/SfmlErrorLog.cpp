/*
 * Redirects SFML's error stream to the log, one entry per line, while the object lives.
 */
#include "runtime/SfmlErrorLog.h"

#include "model/Log.h"

#include <SFML/System/Err.hpp>

#include <streambuf>
#include <string>

class SfmlErrorLog::LineBuffer : public std::streambuf {
public:
    ~LineBuffer() override { FlushLine(); }

protected:
    int_type overflow(int_type c) override {
        // End of file carries no character; any other value reports success.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (traits_type::to_char_type(c) == '\n')
            FlushLine();
        else
            m_line.push_back(traits_type::to_char_type(c));
        return c;
    }
    int sync() override {
        FlushLine();
        return 0;
    }

private:
    void FlushLine() {
        // Blank lines and repeated flushes write no entry.
        if (m_line.empty()) return;
        EcrireLog("SFML", m_line);
        m_line.clear();
    }

    std::string m_line;
};

// Members are built in their declared order, so the buffer must be declared before the saved
// pointer.
SfmlErrorLog::SfmlErrorLog() : m_buffer(std::make_unique<LineBuffer>()), m_previous(sf::err().rdbuf(m_buffer.get())) {}

// Runs before the members are destroyed, so the stream never points at a freed buffer.
SfmlErrorLog::~SfmlErrorLog() { sf::err().rdbuf(m_previous); }
