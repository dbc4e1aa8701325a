#pragma once

class Test;
class TestResult;

// A chain of registered tests, newest first; it only grows. Tests register in the process-wide
// one; a separate list serves code that runs a chosen set of tests.
class TestList {
public:
    TestList() = default;
    TestList(const TestList&) = delete;
    TestList& operator=(const TestList&) = delete;

    // Function-local static: safe to reach from any static initialiser, whatever the file order.
    static TestList& Instance();

    void Add(Test* test);
    static void AddTest(Test* test) { Instance().Add(test); }

    void Run(TestResult& result);
    static void RunAll(TestResult& result) { Instance().Run(result); }

    Test* Head() const { return m_head; }

private:
    Test* m_head = nullptr;  // not owned; tests are static objects living until program end
};
