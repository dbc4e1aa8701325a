/*
 * Looks up two translator tests by name in the program's own linked list of tests and runs them
 * inside a gtest case, which turns their failure count into an expectation. The staged data files
 * are copied before the run, and the captured log must still be empty after it.
 */
#include "CatalogueFixture.h"

#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "selftest/Test.h"
#include "selftest/TestFailure.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"

#include <string>

namespace {

// Counts failures without writing result.html.
class CountingResult : public TestResult {
public:
    void BeginReport() override {}
    void ReportFailure(const TestFailure&) override { ++failures; }
    void EndReport() override {}
    int failures = 0;
};

::Test* Registered(const std::string& name) {
    for (::Test* test = TestList::Instance().Head(); test != nullptr; test = test->GetNext()) {
        if (name == test->GetName().Text()) {
            return test;
        }
    }
    return nullptr;
}

using BuiltInTests = CatalogueFixture;

TEST_F(BuiltInTests, TranslatorTestsAreRegisteredAndPass) {
    CopyStagedDataFiles();
    // Inside a gtest body plain Test names the gtest base class, so ::Test is needed.
    for (const char* name : {"TranslateActionTest", "TranslateConditionTest"}) {
        ::Test* test = Registered(name);
        ASSERT_NE(test, nullptr) << name;
        CountingResult result;
        test->Run(result);
        EXPECT_EQ(result.failures, 0) << name;
    }
    EXPECT_TRUE(Logged().empty()) << "the condition test runs with the log silenced";
}

}  // namespace
