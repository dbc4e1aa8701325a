#pragma once

class TestFailure;

// Collects failures of a run into "result.html" in the current folder, with a French summary.
class TestResult {
public:
    // Called after a run that had failures, with the report's file name. No-op by default;
    // the application sets one that opens the report in the user's browser.
    using ReportOpener = void (*)(const char* fileName);
    static void SetReportOpener(ReportOpener opener);
    static ReportOpener GetReportOpener();

    TestResult() = default;
    virtual ~TestResult() = default;

    virtual void BeginReport();
    virtual void ReportFailure(const TestFailure& failure);
    virtual void EndReport();

    long FailureCount() const { return m_failureCount; }

private:
    long m_failureCount = 0;
};
