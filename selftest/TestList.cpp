/*
 * Links tests through their own next pointers, so a test fits in one list only, and runs them
 * newest first between opening and closing the report.
 */
#include "selftest/TestList.h"

#include "selftest/Test.h"
#include "selftest/TestResult.h"

#include <cstdio>

TestList& TestList::Instance() {
    static TestList instance;
    return instance;
}

void TestList::Add(Test* test) {
    test->SetNext(m_head);
    m_head = test;
}

void TestList::Run(TestResult& result) {
    result.BeginReport();
    for (Test* test = m_head; test != nullptr; test = test->GetNext()) {
        std::fputs("|", stdout);
        test->Run(result);
    }
    result.EndReport();
}
