/*
 * Carries one failed check, with its text members held by value, from the check macros to
 * TestResult::ReportFailure, which puts the message, line and file name into the HTML report but
 * not the test name.
 */
#pragma once

#include "selftest/TestText.h"

// One failed check: an HTML message and the place of the check.
class TestFailure {
public:
    TestFailure(const TestText& testName, const TestText& fileName, long line, const TestText& expected,
                const TestText& found);
    TestFailure(const TestText& testName, const TestText& fileName, long line, const TestText& condition);

    const TestText& Message() const { return m_message; }
    const TestText& TestName() const { return m_testName; }
    const TestText& FileName() const { return m_fileName; }
    long Line() const { return m_line; }

private:
    TestText m_message;
    TestText m_testName;
    TestText m_fileName;
    long m_line;
};
