#include "editor/common/HelpService.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>

namespace {

class NoHelp : public HelpService {
public:
    bool DisplayHelp(int) override { return false; }
    bool DisplayContents() override { return false; }
};

NoHelp g_none;
HelpService* g_installed = nullptr;

}  // namespace

// wx's controller, whenever a modal dialog is open, gives its window an input grab and runs a
// nested event loop until the window closes: the call does not return and the dialog that asked
// for the help stops answering. This one shows the same window and returns.
class HtmlHelpService::ModelessController : public wxHtmlHelpController {
public:
    explicit ModelessController(WindowHook onNewWindow)
        : wxHtmlHelpController(wxHF_DEFAULT_STYLE), m_onNewWindow(std::move(onNewWindow)) {}

    bool ShowContext(int context) { return OpenWindow() && m_helpWindow->Display(context); }
    bool ShowContents() { return OpenWindow() && m_helpWindow->DisplayContents(); }

private:
    bool OpenWindow() {
        const bool existed = GetFrame() != nullptr;
        CreateHelpWindow();   // builds and shows the frame, or raises the one already open
        if (!existed && GetFrame() && m_onNewWindow) m_onNewWindow(GetFrame());
        return m_helpWindow != nullptr;
    }

    WindowHook m_onNewWindow;
};

HtmlHelpService::HtmlHelpService(const wxString& bookPath, WindowHook onNewWindow)
    : m_bookPath(bookPath), m_controller(std::make_unique<ModelessController>(std::move(onNewWindow))) {
    // The book is a zip: wx reads it through the archive file system.
    static bool handlerAdded = false;
    if (!handlerAdded) {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        handlerAdded = true;
    }
}

HtmlHelpService::~HtmlHelpService() = default;

bool HtmlHelpService::EnsureBook() {
    if (m_tried)
        return m_ok;
    m_tried = true;
    bool added;
    {
        wxLogNull quiet;
        added = m_controller->AddBook(wxFileName(m_bookPath));
    }
    m_ok = added;
    if (m_ok) {
        // A book without topics is as good as no book.
        wxHtmlHelpData* data = m_controller->GetHelpData();
        m_ok = data && !data->GetContentsArray().empty();
    }
    if (!m_ok)
        wxLogWarning(wxS("%s"), wxString::FromUTF8("Le fichier d'aide ne peut pas être ouvert : ") + m_bookPath);
    return m_ok;
}

bool HtmlHelpService::DisplayHelp(int context) {
    return EnsureBook() && m_controller->ShowContext(context);
}

bool HtmlHelpService::DisplayContents() {
    return EnsureBook() && m_controller->ShowContents();
}

wxHtmlHelpController& HtmlHelpService::Controller() { return *m_controller; }

HelpService& Help() { return g_installed ? *g_installed : g_none; }

HelpService* InstallHelpService(HelpService* service) {
    HelpService* previous = g_installed;
    g_installed = service;
    return previous;
}
