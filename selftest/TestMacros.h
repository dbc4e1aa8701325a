#pragma once

#include "selftest/Test.h"
#include "selftest/TestFailure.h"
#include "selftest/TestResult.h"
#include "selftest/TextOf.h"

// Declares the test <group><name>Test, registered as "<name>Test", with its one static object,
// and opens the body of its Run, where the run's result is `result_`.
#define SELFTEST(group, name)                                                    \
    class group##name##Test : public Test {                                      \
    public:                                                                      \
        group##name##Test() : Test(TestText(#name "Test")) {}                    \
        void Run(TestResult& result_) override;                                  \
    };                                                                           \
    static group##name##Test group##name##Instance;                              \
    void group##name##Test::Run(TestResult& result_)

// Compares with the values' own equality; the test goes on either way.
#define ExpectEqual(expected, found)                                                                \
    do {                                                                                            \
        if (!((expected) == (found))) {                                                             \
            result_.ReportFailure(                                                                  \
                TestFailure(m_name, __FILE__, __LINE__, TextOf(expected), TextOf(found)));          \
        }                                                                                           \
    } while (0)

// Compares as long integers; a difference ends the test once reported.
#define RequireEqualLong(expected, found)                                                           \
    do {                                                                                            \
        const long expected_ = static_cast<long>(expected);                                        \
        const long found_ = static_cast<long>(found);                                              \
        if (expected_ != found_) {                                                                  \
            result_.ReportFailure(                                                                  \
                TestFailure(m_name, __FILE__, __LINE__, TextOf(expected_), TextOf(found_)));        \
            return;                                                                                 \
        }                                                                                           \
    } while (0)
