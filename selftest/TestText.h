#pragma once

#include <cstddef>

// Owning NUL-terminated text of the built-in test harness. Every instance owns its own buffer,
// also when empty, so copies never share storage.
class TestText {
public:
    TestText();
    TestText(const char* text);  // NOLINT: implicit, as test code passes literals
    TestText(const TestText& other);
    TestText& operator=(const TestText& other);
    ~TestText();

    std::size_t Size() const;
    const char* Text() const { return m_buffer; }

private:
    void Assign(const char* text);

    char* m_buffer;
};

// Byte-for-byte, case-sensitive comparison.
bool operator==(const TestText& a, const TestText& b);
bool operator!=(const TestText& a, const TestText& b);

// Older name the product's own tests use.
using SimpleString = TestText;
