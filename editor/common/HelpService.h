#pragma once

// Seam over the help viewer. The application owns one HtmlHelpService and installs it at start-up;
// tests install a recorder. Until something is installed, help requests do nothing and answer false.

#include <wx/string.h>

#include <functional>
#include <memory>

class wxHtmlHelpController;
class wxWindow;

class HelpService {
public:
    virtual ~HelpService() = default;
    // Shows the page bound to a context id of the help book (16: getting started).
    virtual bool DisplayHelp(int context) = 0;
    // Shows the contents page.
    virtual bool DisplayContents() = 0;
};

// The real service: one wxHtmlHelpController over an HTML help book (a zip, "aide.htb"). The book is
// added on first use; a book that cannot be read, or holds no topics, is logged once. The help
// window is never modal: showing it returns at once, even from inside a modal dialog, which
// stays usable while the help is open.
class HtmlHelpService : public HelpService {
public:
    // Called with each help window the controller creates, before it is shown to the user.
    using WindowHook = std::function<void(wxWindow*)>;

    explicit HtmlHelpService(const wxString& bookPath = wxS("aide.htb"), WindowHook onNewWindow = {});
    ~HtmlHelpService() override;

    bool DisplayHelp(int context) override;
    bool DisplayContents() override;

    // Adds the book now if not done yet; true when it holds topics.
    bool EnsureBook();
    wxHtmlHelpController& Controller();

private:
    class ModelessController;

    wxString m_bookPath;
    std::unique_ptr<ModelessController> m_controller;
    bool m_tried = false;
    bool m_ok = false;
};

HelpService& Help();
// Not owned; nullptr uninstalls. Returns the previous one (nullptr when none was installed).
HelpService* InstallHelpService(HelpService* service);
