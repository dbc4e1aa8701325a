#include "AttributeCounter.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The count follows the parser's view of the markup: attributes are in start tags only, and a
// quoted value, a comment, a CDATA section, a declaration or a DOCTYPE may hold any "=" or ">".
//
// `Step` takes one byte in any state. The bulk of a file (text, start and end tags, quoted values)
// goes through `FeedBlocks` instead, which finds the few bytes that matter there sixteen at a time
// and steps through them by table look-ups: marks come every few bytes in no steady pattern, and a
// mispredicted branch on the state at each one cost more than all the rest.

namespace {

// The bulk states come first; `FeedBlocks` hands any other over to `Step` through kOpen.
enum State : unsigned {
    kText,
    kTag,
    kDoubleQuoted,
    kSingleQuoted,
    kSkip,
    kOpen,
    kBang,
    kBangDash,
    kComment,
    kCdataName,
    kCdata,
    kDeclaration
};

// The marks of the bulk states. A "<" is told by the byte after it.
enum Mark { kStartTag, kEndTag, kOtherMarkup, kClose, kDoubleQuote, kSingleQuote, kEquals, kMarkCount };

struct Move {
    State next;
    bool count = false;   // one more attribute in this tag
    bool reset = false;   // a new tag starts
};

// What `Step` does on the same bytes, from the bulk states.
constexpr Move MoveOn(State state, Mark mark) {
    switch (state) {
    case kText:
        if (mark == kStartTag) return {kTag, false, true};
        if (mark == kEndTag) return {kSkip};
        if (mark == kOtherMarkup) return {kOpen};
        return {kText};
    case kTag:
        if (mark == kStartTag) return {kTag, false, true};
        if (mark == kEndTag) return {kSkip};
        if (mark == kOtherMarkup) return {kOpen};
        if (mark == kClose) return {kText};
        if (mark == kDoubleQuote) return {kDoubleQuoted};
        if (mark == kSingleQuote) return {kSingleQuoted};
        return {kTag, mark == kEquals};
    case kDoubleQuoted:
        return {mark == kDoubleQuote ? kTag : kDoubleQuoted};
    case kSingleQuoted:
        return {mark == kSingleQuote ? kTag : kSingleQuoted};
    case kSkip:
        return {mark == kClose ? kText : kSkip};
    case kOpen:
    case kBang:
    case kBangDash:
    case kComment:
    case kCdataName:
    case kCdata:
    case kDeclaration:
        break;
    }
    return {kOpen};
}

// For each mark, the moves from the bulk states and kOpen packed a byte each, so that the next
// state is found by a shift: the byte holds the next state times 8, then the two flags.
constexpr unsigned kCountFlag = 0x40, kResetFlag = 0x80;
constexpr uint64_t PackedMoves(Mark mark) {
    uint64_t row = 0;
    for (unsigned s = kText; s <= kOpen; ++s) {
        const Move m = MoveOn(static_cast<State>(s), mark);
        const uint64_t byte = unsigned{m.next} * 8 | (m.count ? kCountFlag : 0) | (m.reset ? kResetFlag : 0);
        row |= byte << (s * 8);
    }
    return row;
}

struct Tables {
    uint64_t moves[kMarkCount] {};
    bool isMark[256] {};
    uint8_t markOf[256] {};      // the marks but "<"
    uint8_t afterOpen[256] {};   // "<", by the byte that follows it
};
constexpr Tables MakeTables() {
    Tables t;
    for (int m = 0; m < kMarkCount; ++m) t.moves[m] = PackedMoves(static_cast<Mark>(m));
    for (const char c : {'<', '>', '"', '\'', '='}) t.isMark[static_cast<unsigned char>(c)] = true;
    t.markOf[static_cast<unsigned char>('>')] = kClose;
    t.markOf[static_cast<unsigned char>('"')] = kDoubleQuote;
    t.markOf[static_cast<unsigned char>('\'')] = kSingleQuote;
    t.markOf[static_cast<unsigned char>('=')] = kEquals;
    for (uint8_t& m : t.afterOpen) m = kStartTag;
    t.afterOpen[static_cast<unsigned char>('/')] = kEndTag;
    t.afterOpen[static_cast<unsigned char>('!')] = kOtherMarkup;
    t.afterOpen[static_cast<unsigned char>('?')] = kOtherMarkup;
    return t;
}

constexpr int kBlock = 64;

// One bit for each byte of the block that is a mark, the first byte lowest.
uint64_t MarksIn(const unsigned char* p, [[maybe_unused]] const Tables& tables) {
    uint64_t marks = 0;
#if defined(__SSE2__)
    const __m128i lt = _mm_set1_epi8('<'), gt = _mm_set1_epi8('>'), dq = _mm_set1_epi8('"'),
                  sq = _mm_set1_epi8('\''), eq = _mm_set1_epi8('=');
    for (int i = 0; i < kBlock; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, gt)),
                                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, dq), _mm_cmpeq_epi8(v, sq)),
                                                      _mm_cmpeq_epi8(v, eq)));
        marks |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(hit))} << i;
    }
#else
    for (int i = 0; i < kBlock; ++i) marks |= uint64_t{tables.isMark[p[i]]} << i;
#endif
    return marks;
}

}  // namespace

void AttributeCounter::Feed(const char* data, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const end = p + size;
    while (p < end) {
        if (m_state < kOpen && end - p > kBlock)
            p = FeedBlocks(p, end);
        else
            Step(static_cast<char>(*p++));
    }
}

// Whole blocks while the state stays a bulk one, each with a byte after it to tell what a "<" at
// its end opens. Returns where it stopped.
const unsigned char* AttributeCounter::FeedBlocks(const unsigned char* p, const unsigned char* end) {
    static constexpr Tables kTables = MakeTables();
    unsigned shift = m_state * 8;
    size_t count = m_count;
    size_t most = m_most;
    const auto stopAt = [&](const unsigned char* at) {
        m_state = shift / 8;
        m_count = count;
        m_most = most;
        return at;
    };
    for (; end - p > kBlock; p += kBlock) {
        for (uint64_t marks = MarksIn(p, kTables); marks; marks &= marks - 1) {
            const int i = __builtin_ctzll(marks);
            const unsigned mark = p[i] == '<' ? kTables.afterOpen[p[i + 1]] : kTables.markOf[p[i]];
            const unsigned move = static_cast<unsigned>(kTables.moves[mark] >> shift) & 0xFF;
            shift = move & 0x3F;
            count = ((move & kResetFlag) ? 0 : count) + ((move & kCountFlag) ? 1 : 0);
            most = std::max(most, count);
            if (shift == kOpen * 8) return stopAt(p + i + 1);
        }
    }
    return stopAt(p);
}

void AttributeCounter::Step(char c) {
    static const char kCdataOpen[] = "[CDATA[";
    switch (static_cast<State>(m_state)) {
    case kText:
        if (c == '<') m_state = kOpen;
        break;
    case kOpen:
        if (c == '!') {
            m_state = kBang;
        } else if (c == '?') {
            m_state = kDeclaration;
            m_run = 0;
        } else if (c == '/') {
            m_state = kSkip;
        } else {
            m_state = kTag;
            m_count = 0;
            Step(c);
        }
        break;
    case kBang:
        if (c == '-') {
            m_state = kBangDash;
        } else if (c == '[') {
            m_state = kCdataName;
            m_run = 1;
        } else {
            m_state = kSkip;
            Step(c);
        }
        break;
    case kBangDash:
        m_state = c == '-' ? kComment : kSkip;
        m_run = 0;
        if (m_state == kSkip) Step(c);
        break;
    case kComment:   // ends at "-->"
        if (c == '>' && m_run >= 2) m_state = kText;
        m_run = c == '-' ? m_run + 1 : 0;
        break;
    case kCdataName:
        if (c != kCdataOpen[m_run]) {
            m_state = kSkip;
            Step(c);
        } else if (++m_run == sizeof kCdataOpen - 1) {
            m_state = kCdata;
            m_run = 0;
        }
        break;
    case kCdata:   // ends at "]]>"
        if (c == '>' && m_run >= 2) m_state = kText;
        m_run = c == ']' ? m_run + 1 : 0;
        break;
    case kDeclaration:   // ends at "?>"
        if (c == '>' && m_run >= 1) m_state = kText;
        m_run = c == '?' ? 1 : 0;
        break;
    case kSkip:
        if (c == '>') m_state = kText;
        break;
    case kTag:
        if (c == '"') {
            m_state = kDoubleQuoted;
        } else if (c == '\'') {
            m_state = kSingleQuoted;
        } else if (c == '=') {
            if (++m_count > m_most) m_most = m_count;
        } else if (c == '>') {
            m_state = kText;
        } else if (c == '<') {
            m_state = kOpen;
        }
        break;
    case kDoubleQuoted:
        if (c == '"') m_state = kTag;
        break;
    case kSingleQuoted:
        if (c == '\'') m_state = kTag;
        break;
    }
}

size_t AttributeCounter::MostOnOneElement(std::string_view bytes, size_t pieceSize) {
    AttributeCounter counter;
    pieceSize = std::max<size_t>(pieceSize, 1);
    for (size_t at = 0; at < bytes.size(); at += pieceSize)
        counter.Feed(bytes.data() + at, std::min(pieceSize, bytes.size() - at));
    return counter.Most();
}

bool AttributeCounter::FileWithinLimit(int fd) {
    AttributeCounter counter;
    std::vector<char> piece(size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        counter.Feed(piece.data(), static_cast<size_t>(n));
        if (counter.Most() > kMostAttributes) return false;
    }
}

bool AttributeCounter::FileWithinLimit(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat st;
    const bool within = fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || FileWithinLimit(fd);
    close(fd);
    return within;
}
