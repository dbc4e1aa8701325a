#pragma once

#include "selftest/TestText.h"

class TestList;
class TestResult;

// Base of every built-in test. Building one registers it in the process-wide TestList; the list
// keeps a plain pointer, so a test object must live until the program ends (a static object).
class Test {
public:
    // Registers in the process-wide list.
    explicit Test(const TestText& name);
    // Registers in `list` instead; the test must outlive every run of that list.
    Test(const TestText& name, TestList& list);
    virtual ~Test() = default;
    Test(const Test&) = delete;
    Test& operator=(const Test&) = delete;

    virtual void Run(TestResult& result) = 0;

    Test* GetNext() const { return m_next; }
    void SetNext(Test* next) { m_next = next; }
    const TestText& GetName() const { return m_name; }

    // Report a difference against the harness's own source place; true when equal.
    bool Check(long expected, long found, TestResult& result);
    bool Check(const TestText& expected, const TestText& found, TestResult& result);

protected:
    TestText m_name;

private:
    Test* m_next;  // not owned; the following (earlier registered) test, or null
};
