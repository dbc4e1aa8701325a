#include "editor/common/HelpService.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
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

HtmlHelpService::HtmlHelpService(const wxString& bookPath)
    : m_bookPath(bookPath), m_controller(std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE)) {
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
    return EnsureBook() && m_controller->Display(context);
}

bool HtmlHelpService::DisplayContents() {
    return EnsureBook() && m_controller->DisplayContents();
}

HelpService& Help() { return g_installed ? *g_installed : g_none; }

HelpService* InstallHelpService(HelpService* service) {
    HelpService* previous = g_installed;
    g_installed = service;
    return previous;
}
