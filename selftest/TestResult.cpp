#include "selftest/TestResult.h"

#include "selftest/TestFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kReportFile[] = "result.html";

void OpenNothing(const char*) {}

TestResult::ReportOpener g_opener = &OpenNothing;

// Writes the pieces to the report. A report that cannot be opened (a read-only folder, a folder
// of that name) loses only this piece, and the user is told why on standard error.
void WriteReport(const char* mode, const std::string& text) {
    std::FILE* file = std::fopen(kReportFile, mode);
    if (file == nullptr) {
        const int error = errno;
        std::fprintf(stderr,
                     "Le rapport des tests \"%s\" n'a pas pu être ouvert (%s) : cette partie n'est pas écrite.\n",
                     kReportFile, std::strerror(error));
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

void TestResult::SetReportOpener(ReportOpener opener) {
    g_opener = opener != nullptr ? opener : &OpenNothing;
}

TestResult::ReportOpener TestResult::GetReportOpener() {
    return g_opener;
}

void TestResult::BeginReport() {
    // The banner is ISO-8859-1: its accent is the single byte E9.
    WriteReport("w",
                "<html><body><font face=\"courier\"> </FONT><center><h1>CppUnitLite modd\xE9</h1>"
                "Rapport des tests unitaires</center><br>");
    std::fputs("\nTests unitaires en cours :", stdout);
}

void TestResult::ReportFailure(const TestFailure& failure) {
    std::string text = "<table><tr><td>";
    text += "<img src=\"error.png\"></img> Erreur : \n";
    text += failure.Message().Text();
    text += "\n";
    text += "</td></tr><tr>Ligne ";
    text += std::to_string(failure.Line());
    text += " dans ";
    text += failure.FileName().Text();
    text += "</tr></table>";
    text += "\n";
    WriteReport("a", text);
    ++m_failureCount;
}

void TestResult::EndReport() {
    if (m_failureCount <= 0) {
        std::fputs("\nAucune erreur de test\n", stdout);
        WriteReport("a", "<br><strong>Aucune erreurs de test</strong></p></body></html>");
        return;
    }
    WriteReport("a", "<br><strong>Il y a eu " + std::to_string(m_failureCount) +
                         " erreurs</strong></font></body></html>");
    g_opener(kReportFile);
}
