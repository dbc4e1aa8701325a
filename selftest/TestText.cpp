/*
 * Keeps a heap copy of a C string, with every constructor and the assignment going through Assign
 * so that the buffer is never null afterwards.
 */
#include "selftest/TestText.h"

#include <cstring>

TestText::TestText() : m_buffer(nullptr) {
    Assign("");
}

TestText::TestText(const char* text) : m_buffer(nullptr) {
    Assign(text != nullptr ? text : "");
}

TestText::TestText(const TestText& other) : m_buffer(nullptr) {
    Assign(other.m_buffer);
}

TestText& TestText::operator=(const TestText& other) {
    if (this != &other) {
        Assign(other.m_buffer);
    }
    return *this;
}

TestText::~TestText() {
    delete[] m_buffer;
}

std::size_t TestText::Size() const {
    return std::strlen(m_buffer);
}

void TestText::Assign(const char* text) {
    const std::size_t size = std::strlen(text);
    // The copy is made before the old buffer is freed, so a throwing new leaves the text
    // unchanged; the extra byte holds the NUL.
    char* copy = new char[size + 1];
    std::memcpy(copy, text, size + 1);
    delete[] m_buffer;
    m_buffer = copy;
}

bool operator==(const TestText& a, const TestText& b) {
    return std::strcmp(a.Text(), b.Text()) == 0;
}

bool operator!=(const TestText& a, const TestText& b) {
    return !(a == b);
}
