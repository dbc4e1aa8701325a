#pragma once

// Shared fixture of the main-window tests: a private HOME with its own options.cfg, scripted
// common dialogs, a recording help service, and a main frame built on demand.

#include "app/Orvella_EditorFrame.h"
#include "editor/common/DialogService.h"
#include "editor/common/HelpService.h"
#include "model/Game.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Answers the common dialogs from queues; an empty queue cancels.
class FakeDialogs : public DialogService {
public:
    bool ChooseFiles(wxWindow* parent, const FileDialogRequest& request, wxArrayString& paths) override;
    bool ChooseDir(wxWindow*, const wxString&, const wxString&, wxString&) override { return false; }
    bool ChooseColour(wxWindow*, const wxColour&, wxColour&) override { return false; }
    int MessageBox(wxWindow* parent, const wxString& message, const wxString& caption, long style) override;
    wxString AskText(wxWindow*, const wxString&, const wxString&, const wxString&) override { return wxString(); }

    std::deque<wxString> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<int> messageAnswers;   // wxYES, wxNO, wxCANCEL, wxOK
    std::vector<wxString> messages;
};

class RecordingHelp : public HelpService {
public:
    bool DisplayHelp(int context) override {
        contexts.push_back(context);
        return true;
    }
    bool DisplayContents() override {
        ++contentsShown;
        return true;
    }
    std::vector<int> contexts;
    int contentsShown = 0;
};

// The frame with its nested context-menu loop replaced by a counter.
class TestFrame : public Orvella_EditorFrame {
public:
    using Orvella_EditorFrame::Orvella_EditorFrame;
    void ShowContextMenu() override { ++contextMenus; }
    int contextMenus = 0;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds, shows and lays out a frame on `game`; the fixture destroys it.
    TestFrame* MakeFrame(const Game& game = Game());
    // Destroys the fixture's frame now (when a test wants a second one).
    void DestroyFrame();
    // A path in the private temporary folder.
    std::string TempPath(const std::string& name) const;
    // Writes a game as a project file; true when written.
    static bool WriteProject(const std::string& path, const Game& game);
    // Sends a menu or tool command to the frame as the toolkit would.
    void Command(int id);

    static Game GameWithScenes(std::initializer_list<const char*> names);

    FakeDialogs dialogs;
    RecordingHelp help;
    TestFrame* frame = nullptr;
    std::string home;

private:
    DialogService* m_previousDialogs = nullptr;
    HelpService* m_previousHelp = nullptr;
    std::string m_previousHome;
    bool m_hadHome = false;
    bool m_ready = false;
};
