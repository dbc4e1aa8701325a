/*
 * Checks the self-test harness from the outside, with GoogleTest as the judge. Most list tests
 * build a private TestList, register RecordingTest objects in it, run it through RunAndCapture and
 * compare the console text with the result.html left in the current folder, which is why they
 * first create a ScopedTempFolder. Three tests declared with SELFTEST go into the process-wide
 * list instead, and one test runs that list. g_steps and the opener counters are shared by the
 * whole program, so a test that compares them resets them first, the counters through OpenerSpy.
 */
#include "selftest/Test.h"
#include "selftest/TestFailure.h"
#include "selftest/TestList.h"
#include "selftest/TestMacros.h"
#include "selftest/TestResult.h"
#include "selftest/TestText.h"
#include "selftest/TextOf.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The accent is the single byte E9, not UTF-8, because the report is compared byte for byte. The
// escape ends at '<', which is not a hexadecimal digit.
const std::string kBanner =
    "<html><body><font face=\"courier\"> </FONT><center><h1>CppUnitLite modd\xE9</h1>"
    "Rapport des tests unitaires</center><br>";
const std::string kNoErrorSummary = "<br><strong>Aucune erreurs de test</strong></p></body></html>";

std::vector<std::string> g_steps;   // what the registered tests below did, in order
int g_openerCalls = 0;
std::string g_openedReport;

// Stands in for the real opener, so a failing list launches nothing. The name is copied and stays
// readable after the call.
void CountingOpener(const char* fileName) {
    ++g_openerCalls;
    g_openedReport = fileName;
}

// Counts calls of the report opener during one test, then restores the default.
class OpenerSpy {
public:
    // Clears the counters before installing the spy, so a test sees its own openings alone.
    OpenerSpy() {
        g_openerCalls = 0;
        g_openedReport.clear();
        TestResult::SetReportOpener(&CountingOpener);
    }
    // Runs even when an ASSERT leaves the test early, so the counting opener does not stay
    // installed for the next test.
    ~OpenerSpy() { TestResult::SetReportOpener(nullptr); }
};

// A test of a private list that records its name when run and checks one pair of values.
class RecordingTest : public Test {
public:
    // The base constructor registers the object in the list. The tests here declare the list
    // before its RecordingTests, so it outlives them. Without values both sides are 0 and the
    // check passes.
    RecordingTest(const char* name, TestList& list, long expected = 0, long found = 0)
        : Test(TestText(name), list), m_expected(expected), m_found(found) {}
    void Run(TestResult& result_) override {
        // Recorded before the check, so a failing test appears in g_steps as well.
        g_steps.push_back(m_name.Text());
        ExpectEqual(m_expected, m_found);
    }

private:
    long m_expected;
    long m_found;
};

// Returns the progress text of one run. It captures standard output alone, so a caller may capture
// standard error around it.
std::string RunAndCapture(TestList& list, TestResult& result) {
    testing::internal::CaptureStdout();
    list.Run(result);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// Three tests declared the product's way, registered in the process-wide list in this order.
SELFTEST(Harness, First) {
    g_steps.push_back("First");
    ExpectEqual(true, true);
}

SELFTEST(Harness, Second) {
    g_steps.push_back("Second");
    // Leaves the test on failure: the step after it must not appear in g_steps.
    RequireEqualLong(2, 3);
    g_steps.push_back("Second after the failed requirement");
}

SELFTEST(Harness, Third) {
    g_steps.push_back("Third");
    // Records the failure, because case counts, and continues: the step after it must appear.
    ExpectEqual(std::string("Objet"), std::string("objet"));
    g_steps.push_back("Third goes on");
}

TEST(TestText, OwnsItsBufferAndComparesBytes) {
    TestText empty;
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_TRUE(empty == TestText(""));
    EXPECT_FALSE(TestText("Objet") == TestText("objet"));

    TestText source("abc");
    TestText copy(source);
    EXPECT_NE(copy.Text(), source.Text());   // copies never share a buffer
    TestText assigned;
    assigned = source;
    EXPECT_NE(assigned.Text(), source.Text());
    EXPECT_TRUE(assigned == source);
    // The reference makes a self-assignment without spelling it out, which compilers warn about.
    // An assignment that freed its buffer before copying would lose the text here.
    const TestText& same = assigned;
    assigned = same;   // self-assignment keeps the text
    EXPECT_STREQ(assigned.Text(), "abc");
    EXPECT_EQ(TestText(nullptr).Size(), 0u);
}

TEST(TextOf, FormatsLikeTheCLibrary) {
    EXPECT_STREQ(TextOf(true).Text(), "true");
    EXPECT_STREQ(TextOf(false).Text(), "false");
    EXPECT_STREQ(TextOf(-1L).Text(), "-1");
    // The largest 64-bit value: formatted as signed it would come out as -1.
    EXPECT_STREQ(TextOf(std::size_t{18446744073709551615u}).Text(), "18446744073709551615");
    EXPECT_STREQ(TextOf(7u).Text(), "7");
    EXPECT_STREQ(TextOf(0.95).Text(), "0.950000");
    EXPECT_STREQ(TextOf(1.0).Text(), "1.000000");
    EXPECT_STREQ(TextOf(-2.5).Text(), "-2.500000");
    // A char pointer also converts to bool, so this shows that the text form is chosen and not
    // "true".
    EXPECT_STREQ(TextOf("texte").Text(), "texte");
    EXPECT_STREQ(TextOf(std::string("chaîne")).Text(), "chaîne");
    EXPECT_STREQ(TextOf(TestText("x")).Text(), "x");
    // 1e300 has 301 digits before the point. The point and six decimals add 7.
    EXPECT_EQ(TextOf(1e300).Size(), 301u + 7u);   // every digit of "%lf", no truncation
}

TEST(TestFailure, MessageJoinsExpectedAndFound) {
    TestFailure failure(TestText("ATest"), TestText("f.cpp"), 12, TestText("1"), TestText("0.95"));
    EXPECT_STREQ(failure.Message().Text(), "<br>attendu : <b>1</b><br>obtenu  : <b>0.95</b>");
    EXPECT_EQ(failure.Line(), 12);
    EXPECT_STREQ(failure.TestName().Text(), "ATest");
    // Without expected and found values the fourth text becomes the message unchanged.
    TestFailure condition(TestText("ATest"), TestText("f.cpp"), 3, TestText("x > 2"));
    EXPECT_STREQ(condition.Message().Text(), "x > 2");
}

TEST(TestList, EmptyRunWritesHeaderAndNoErrorSummary) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    TestList list;
    TestResult result;
    // No bar follows the colon, because no test ran.
    EXPECT_EQ(RunAndCapture(list, result), "\nTests unitaires en cours :\nAucune erreur de test\n");
    EXPECT_EQ(ReadWholeFile("result.html"), kBanner + kNoErrorSummary);
    EXPECT_EQ(g_openerCalls, 0);
}

TEST(TestList, RunsNewestFirstAndPrintsOneBarPerTest) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    // Steps of tests run earlier in the process would otherwise still be in the list.
    g_steps.clear();
    TestList list;
    // Registered in the order A, B, C. The newest stands at the head of the list, hence the run
    // order C, B, A below.
    RecordingTest a("A", list), b("B", list), c("C", list);
    TestResult result;
    EXPECT_EQ(RunAndCapture(list, result), "\nTests unitaires en cours :|||\nAucune erreur de test\n");
    EXPECT_EQ(g_steps, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(result.FailureCount(), 0);
}

TEST(TestList, FailuresGoToTheReportAndOpenItOnce) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    TestList list;
    RecordingTest ok("Ok", list, 4, 4), first("Bad1", list, 1, 2), second("Bad2", list, 5, 6);
    TestResult result;
    // A failing test still gets its bar. The run prints neither the success line nor the newline
    // before it.
    EXPECT_EQ(RunAndCapture(list, result), "\nTests unitaires en cours :|||");
    EXPECT_EQ(result.FailureCount(), 2);
    // Two failures lead to one opening: it happens per run, not per failure.
    EXPECT_EQ(g_openerCalls, 1);
    EXPECT_EQ(g_openedReport, "result.html");

    const std::string report = ReadWholeFile("result.html");
    // rfind limited to position 0 can match at the start alone, which makes it a "begins with"
    // test.
    ASSERT_EQ(report.rfind(kBanner, 0), 0u);
    // Holds the values of Bad2, which runs before Bad1. The text stops before the line number, so
    // moving code in this file does not break the comparison.
    const std::string table =
        "<table><tr><td><img src=\"error.png\"></img> Erreur : \n"
        "<br>attendu : <b>5</b><br>obtenu  : <b>6</b>\n</td></tr><tr>Ligne ";
    EXPECT_NE(report.find(table), std::string::npos);
    // The check inside RecordingTest::Run is expanded here, so the report names this source file.
    EXPECT_NE(report.find(" dans " __FILE__ "</tr></table>\n"), std::string::npos);
    EXPECT_EQ(report.find("Bad2"), std::string::npos);   // the test's name is not written
    const std::string summary = "<br><strong>Il y a eu 2 erreurs</strong></font></body></html>";
    EXPECT_EQ(report.substr(report.size() - summary.size()), summary);
}

TEST(TestList, ASecondRunKeepsTheFirstRunsCount) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    TestList failing;
    RecordingTest bad("Bad", failing, 1, 0);
    TestList passing;
    RecordingTest good("Good", passing, 1, 1);
    TestResult result;
    RunAndCapture(failing, result);
    // Nothing fails in this run, yet the success line is missing: the result still holds the one
    // failure of the first run, and this count decides.
    EXPECT_EQ(RunAndCapture(passing, result), "\nTests unitaires en cours :|");
    EXPECT_EQ(result.FailureCount(), 1);
    // For the same reason the passing run opens the report again.
    EXPECT_EQ(g_openerCalls, 2);
    const std::string report = ReadWholeFile("result.html");
    // The second run starts result.html afresh. The table of the first failure is gone while the
    // summary still counts it.
    EXPECT_EQ(report, kBanner + "<br><strong>Il y a eu 1 erreurs</strong></font></body></html>");
}

TEST(TestList, AReportThatCannotBeOpenedIsSkippedAndSaidOnStandardError) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    // A folder in its place: no user, root included, can open it as a file.
    ASSERT_TRUE(std::filesystem::create_directory("result.html"));
    TestList list;
    RecordingTest bad("Bad", list, 1, 2);
    TestResult result;
    // Surrounds the capture of standard output in RunAndCapture. The two streams are captured
    // independently.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunAndCapture(list, result), "\nTests unitaires en cours :|");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.FailureCount(), 1);   // the failure still counts
    EXPECT_TRUE(std::filesystem::is_directory("result.html"));
    // An empty folder shows that nothing was written beside or inside it.
    EXPECT_TRUE(std::filesystem::is_empty("result.html"));
    // The opening, the failure and the summary: each skipped write is said once.
    const std::string line = "Le rapport des tests \"result.html\" n'a pas pu être ouvert";
    std::size_t lines = 0;
    // Searching again from at + 1 moves past the occurrence just found, so each one counts once.
    for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) ++lines;
    EXPECT_EQ(lines, 3u) << said;
}

TEST(TestList, ProcessWideTestsRunNewestFirstWithBothCheckForms) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    g_steps.clear();
    ::Test* head = TestList::Instance().Head();
    // Objects of one source file are constructed from top to bottom, so Third registers last and
    // is the head.
    ASSERT_NE(head, nullptr);
    // The macro builds the name from its second argument and "Test".
    EXPECT_STREQ(head->GetName().Text(), "ThirdTest");
    ASSERT_NE(head->GetNext(), nullptr);
    EXPECT_STREQ(head->GetNext()->GetName().Text(), "SecondTest");

    TestResult result;
    testing::internal::CaptureStdout();
    TestList::RunAll(result);
    // Ends the capture and drops the text, which would otherwise mix with gtest's own output.
    testing::internal::GetCapturedStdout();
    // RequireEqualLong ends its test; ExpectEqual lets it go on.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Third", "Third goes on", "Second", "First"}));
    // One failure each from Second and Third. First passes.
    EXPECT_EQ(result.FailureCount(), 2);
    const std::string report = ReadWholeFile("result.html");
    EXPECT_NE(report.find("<br>attendu : <b>Objet</b><br>obtenu  : <b>objet</b>"), std::string::npos);
    EXPECT_NE(report.find("<br>attendu : <b>2</b><br>obtenu  : <b>3</b>"), std::string::npos);
}

TEST(TestCheck, ReportsAgainstTheHarnessSource) {
    ScopedTempFolder folder;
    OpenerSpy opener;
    TestList list;
    RecordingTest test("T", list);
    TestResult result;
    // Check can be called without running the list. It returns whether the values are equal and
    // counts a failure when they are not.
    EXPECT_TRUE(test.Check(3L, 3L, result));
    EXPECT_TRUE(test.Check(TestText("a"), TestText("a"), result));
    EXPECT_EQ(result.FailureCount(), 0);
    EXPECT_FALSE(test.Check(-1L, 2L, result));
    EXPECT_FALSE(test.Check(TestText("a"), TestText("b"), result));
    EXPECT_EQ(result.FailureCount(), 2);
    // The failures are already in the file although no run has written a header or a summary.
    const std::string report = ReadWholeFile("result.html");
    EXPECT_NE(report.find("<b>-1</b><br>obtenu  : <b>2</b>"), std::string::npos);
    EXPECT_NE(report.find("Test.cpp</tr></table>"), std::string::npos);
}
