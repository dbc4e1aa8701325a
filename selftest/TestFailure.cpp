/*
 * Makes the message of a failed test: two labelled HTML lines for an expected and found pair, or
 * the condition text unchanged.
 */
#include "selftest/TestFailure.h"

#include <string>

TestFailure::TestFailure(const TestText& testName, const TestText& fileName, long line, const TestText& expected,
                         const TestText& found)
    : m_testName(testName), m_fileName(fileName), m_line(line) {
    std::string message = "<br>attendu : <b>";
    message += expected.Text();
    message += "</b><br>obtenu  : <b>";
    message += found.Text();
    message += "</b>";
    // m_message starts default-built and is assigned here, once the text is complete.
    m_message = TestText(message.c_str());
}

TestFailure::TestFailure(const TestText& testName, const TestText& fileName, long line, const TestText& condition)
    : m_message(condition), m_testName(testName), m_fileName(fileName), m_line(line) {}
