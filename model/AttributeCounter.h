#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Counts the attributes of each start tag of XML markup in one linear pass, fed in pieces, so that
// a reader can refuse markup that the XML parser would take minutes over: the parser compares each
// attribute with the earlier ones of its element.
class AttributeCounter {
public:
    // The formats read through the parser (project files, templates, TQX games) carry at most ten
    // attributes on an element; markup with more than this on one is refused before parsing.
    static constexpr size_t kMostAttributes = 64;

    void Feed(const char* data, size_t size);
    // The largest number of attributes on one start tag fed so far.
    size_t Most() const { return m_most; }

    // The largest number of attributes on one start tag of `bytes`. The bytes may be taken in
    // pieces of `pieceSize`, as a file is read; the answer is the same.
    static size_t MostOnOneElement(std::string_view bytes, size_t pieceSize = SIZE_MAX);
    // Reads the open file `fd` from where it stands to its end, in small pieces, and says whether
    // no element carries more than kMostAttributes; stops reading at the first that does. A read
    // error ends the count: the parser then meets the same error.
    static bool FileWithinLimit(int fd);
    // The same for the file at `path`. Anything but a regular file that opens (a named pipe, a
    // missing file) is not read, without waiting, and passes: its reader reports it.
    static bool FileWithinLimit(const std::string& path);

private:
    const unsigned char* FeedBlocks(const unsigned char* p, const unsigned char* end);
    void Step(char c);

    unsigned m_state = 0;   // a State of the .cpp
    size_t m_run = 0;
    size_t m_count = 0;
    size_t m_most = 0;
};
