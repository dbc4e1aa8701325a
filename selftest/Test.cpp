/*
 * Registers each test as it is built; a failed comparison goes to the TestResult as a TestFailure
 * and returns false to the test.
 */
#include "selftest/Test.h"

#include "selftest/TestFailure.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"
#include "selftest/TextOf.h"

Test::Test(const TestText& name) : m_name(name), m_next(nullptr) {
    // The derived class is not built yet, so registration may keep the pointer but must not call
    // Run.
    TestList::AddTest(this);
}

Test::Test(const TestText& name, TestList& list) : m_name(name), m_next(nullptr) {
    list.Add(this);
}

bool Test::Check(long expected, long found, TestResult& result) {
    if (expected == found) {
        return true;
    }
    result.ReportFailure(TestFailure(m_name, __FILE__, __LINE__, TextOf(expected), TextOf(found)));
    return false;
}

bool Test::Check(const TestText& expected, const TestText& found, TestResult& result) {
    if (expected == found) {
        return true;
    }
    result.ReportFailure(TestFailure(m_name, __FILE__, __LINE__, expected, found));
    return false;
}
