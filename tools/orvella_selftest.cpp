// orvella-selftest: runs the editor's built-in tests and writes their report "result.html".
//
//   orvella-selftest [folder]
//
// The tested classes read reference.dat and res/ from the current folder, as the editor does, so
// the run happens in `folder`: by default the one that holds this program, the stage folder of a
// build. The report goes there too. The exit status is the number of failed checks (250 stands for
// 250 or more); 255 when the run could not start.

#include "app/EditorStartup.h"
#include "app/InterfaceLocale.h"
#include "selftest/Test.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/stdpaths.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <typeinfo>

// Outside any namespace: wxIMPLEMENT_APP_NO_MAIN declares wxGetApp() returning it.
class SelfTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(SelfTestApp);

namespace {

constexpr int kCouldNotStart = 255;
constexpr long kMostFailuresShown = 250;

// The tests never show a dialog; one that did would wait for a user who is not there.
class RefuseModalDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        std::fprintf(stderr, "orvella-selftest : fenêtre modale \"%s\" refusée pendant les tests\n",
                     dialog->GetTitle().utf8_str().data());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Said on standard error instead of the toolkit's question box, which would wait for an answer.
void PrintAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                 const wxString& message) {
    std::fprintf(stderr, "orvella-selftest : assertion du toolkit %s:%d dans %s : %s %s\n",
                 file.utf8_str().data(), line, function.utf8_str().data(), condition.utf8_str().data(),
                 message.utf8_str().data());
}

// The test's class name, which tells apart the many tests that share a registered name.
std::string ClassName(const Test& test) {
    const char* mangled = typeid(test).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

bool UsageAsked(int argc, char** argv) {
    return argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0);
}

void PrintUsage(std::FILE* out) {
    std::fputs("Utilisation : orvella-selftest [dossier]\n"
               "Lance les tests intégrés de l'éditeur dans le dossier donné (par défaut celui du programme),\n"
               "qui doit contenir reference.dat et res/, et y écrit le rapport result.html.\n"
               "Le code de sortie est le nombre d'erreurs de test.\n",
               out);
}

// The folder to run in: the one given, or the program's own.
std::filesystem::path RunFolder(int argc, char** argv) {
    if (argc > 1)
        return std::filesystem::path(argv[1]);
    return std::filesystem::path(wxStandardPaths::Get().GetExecutablePath().utf8_string()).parent_path();
}

// Enters `folder` and checks that the tested classes will find their data there.
bool EnterRunFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "orvella-selftest : impossible d'aller dans le dossier \"%s\" (%s).\n",
                     folder.c_str(), error.message().c_str());
        return false;
    }
    if (!std::filesystem::is_regular_file("reference.dat") || !std::filesystem::is_directory("res")) {
        std::fprintf(stderr,
                     "orvella-selftest : le dossier \"%s\" ne contient pas reference.dat et res/, que les "
                     "tests lisent.\n",
                     folder.c_str());
        return false;
    }
    return true;
}

long RunEveryTest() {
    std::puts("Tests intégrés, dans l'ordre où ils tournent :");
    for (const Test* test = TestList::Instance().Head(); test != nullptr; test = test->GetNext())
        std::printf("  %s (\"%s\")\n", ClassName(*test).c_str(), test->GetName().Text());
    std::fflush(stdout);

    RefuseModalDialogs refuse;
    refuse.Register();
    TestResult result;
    {
        // The tests build windows, which expect a loop to exist; none is run.
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        TestList::RunAll(result);
    }
    refuse.Unregister();

    // With failures the harness ends its line of progress without a line end.
    if (result.FailureCount() > 0)
        std::printf("\nIl y a eu %ld erreurs de test\n", result.FailureCount());
    std::error_code error;
    const std::filesystem::path report = std::filesystem::absolute("result.html", error);
    std::printf("Rapport : %s\n", report.c_str());
    std::fflush(stdout);
    return result.FailureCount();
}

}  // namespace

int main(int argc, char** argv) {
    if (UsageAsked(argc, argv)) {
        PrintUsage(stdout);
        return 0;
    }
    // The tested windows are X11 ones, as in the editor.
    setenv("GDK_BACKEND", "x11", 1);
    SetInterfaceLocale();
    if (!wxEntryStart(argc, argv)) {
        std::fputs("orvella-selftest : l'interface graphique n'a pas pu démarrer (la variable DISPLAY "
                   "désigne-t-elle un écran ?).\n",
                   stderr);
        return kCouldNotStart;
    }
    if (argc > 2) {
        PrintUsage(stderr);
        wxEntryCleanup();
        return kCouldNotStart;
    }
    wxTheApp->CallOnInit();
    // As the editor starts: numbers read and written with a point, its picture handlers, and its
    // log kept off question boxes, on standard error.
    SetInterfaceLocale();
    UseFrenchTranslations();
    RegisterFileHandlers();
    wxSetAssertHandler(&PrintAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);

    long failures = kCouldNotStart;
    if (EnterRunFolder(RunFolder(argc, argv)))
        failures = std::min(RunEveryTest(), kMostFailuresShown);

    wxTheApp->OnExit();
    wxEntryCleanup();
    return static_cast<int>(failures);
}
