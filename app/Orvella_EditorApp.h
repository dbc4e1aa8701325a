#pragma once

// The editor's application object: start-up (log chain, settings, first-start guide, main frame)
// and shut-down.

#include <wx/app.h>

#include <memory>

class HtmlHelpService;
class SfmlErrorLog;
class wxLogChain;
class wxLogGui;
class wxLogStderr;

class Orvella_EditorApp : public wxApp {
public:
    Orvella_EditorApp();
    ~Orvella_EditorApp() override;

    bool OnInit() override;
    int OnExit() override;
    void OnUnhandledException() override;

    // The log targets live until the toolkit's own clean-up at the end of the program.
    wxLogGui* logGui = nullptr;
    wxLogStderr* logFile = nullptr;
    wxLogChain* logFileChain = nullptr;
    wxLogChain* logGuiChain = nullptr;

private:
    std::unique_ptr<HtmlHelpService> m_help;   // the one help controller of the program
    std::unique_ptr<SfmlErrorLog> m_sfmlErrors;
};
