#pragma once

// The editor's application object: start-up (log chain, settings, first-start guide, main frame)
// and shut-down.

#include <wx/app.h>

#include <memory>

class EditorLogChain;
class HtmlHelpService;
class SfmlErrorLog;

class Orvella_EditorApp : public wxApp {
public:
    Orvella_EditorApp();
    ~Orvella_EditorApp() override;

    bool OnInit() override;
    int OnExit() override;
    void OnUnhandledException() override;

private:
    std::unique_ptr<EditorLogChain> m_log;     // message boxes and log.txt, taken down at exit
    std::unique_ptr<HtmlHelpService> m_help;   // the one help controller of the program
    std::unique_ptr<SfmlErrorLog> m_sfmlErrors;
};
