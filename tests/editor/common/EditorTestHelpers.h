#pragma once

// Helpers of the editor's GUI tests: finding controls by window name, clicking them, typing into
// them, the live-object registry, and recorders that stand in for the dialog, link and help seams
// while a test runs.

#include "editor/common/DialogService.h"
#include "editor/common/HelpService.h"
#include "editor/common/LinkLauncher.h"
#include "model/MemTrace.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Failures show colours as their channels.
inline void PrintTo(const wxColour& colour, std::ostream* out) {
    *out << colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

namespace edtest {

// Two valid pictures of one size with the same colours, pixel by pixel.
inline bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

template <class T = wxWindow>
T* Find(wxWindow* top, const char* name) {
    wxWindow* found = wxWindow::FindWindowByName(wxString::FromUTF8(name), top);
    T* typed = dynamic_cast<T*>(found);
    EXPECT_NE(typed, nullptr) << "no control named " << name;
    return typed;
}

// Sends a button click to the named control, as the toolkit would.
inline void Click(wxWindow* top, const char* name) {
    wxWindow* button = Find(top, name);
    if (!button)
        return;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Replaces the named field's text without a text event, as the dialogs' own loading does.
inline void Type(wxWindow* top, const char* name, const char* text) {
    if (auto* field = Find<wxTextCtrl>(top, name))
        field->ChangeValue(wxString::FromUTF8(text));
}

// True when the field is wide enough to show `text` whole.
inline bool ShowsWhole(wxTextCtrl* field, const char* text) {
    return field && field->GetSize().x >= field->GetSizeFromText(wxString::FromUTF8(text)).x;
}

// True when `address` is in the live-object registry under `name`.
inline bool Registered(const void* address, const char* name) {
    for (size_t i = 0; i < memTrace.addresses.size(); ++i)
        if (memTrace.addresses[i] == reinterpret_cast<std::uintptr_t>(address))
            return memTrace.names[i] == name;
    return false;
}

// The control's rectangle in the coordinates of `top`, one of its ancestors.
inline wxRect RectIn(wxWindow* control, wxWindow* top) {
    wxRect rect = control->GetRect();
    for (wxWindow* w = control->GetParent(); w && w != top; w = w->GetParent())
        rect.Offset(w->GetPosition() + w->GetClientAreaOrigin());
    return rect;
}

inline std::string Label(wxWindow* top, const char* name) {
    wxWindow* w = Find(top, name);
    return w ? w->GetLabel().utf8_string() : std::string();
}

// Answers the common dialogs from queues; a dialog with no queued answer counts as cancelled.
class FakeDialogs : public DialogService {
public:
    FakeDialogs() { m_previous = InstallDialogService(this); }
    ~FakeDialogs() override { InstallDialogService(m_previous); }

    bool ChooseFiles(wxWindow*, const FileDialogRequest& request, wxArrayString& paths) override {
        fileRequests.push_back(request);
        paths.clear();
        if (files.empty())
            return false;
        paths.push_back(files.front());
        files.pop_front();
        return !paths.back().empty();
    }
    bool ChooseDir(wxWindow*, const wxString& message, const wxString&, wxString& path) override {
        dirMessages.push_back(message.utf8_string());
        if (dirs.empty())
            return false;
        path = dirs.front();
        dirs.pop_front();
        return !path.empty();
    }
    bool ChooseColour(wxWindow*, const wxColour& initial, wxColour& chosen) override {
        colourStarts.push_back(initial);
        if (colours.empty())
            return false;
        chosen = colours.front();
        colours.pop_front();
        return true;
    }
    int MessageBox(wxWindow*, const wxString& message, const wxString&, long) override {
        messages.push_back(message.utf8_string());
        if (answers.empty())
            return wxCANCEL;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    wxString AskText(wxWindow*, const wxString&, const wxString&, const wxString&) override {
        if (texts.empty())
            return wxString();
        const wxString text = texts.front();
        texts.pop_front();
        return text;
    }

    std::deque<wxString> files, dirs, texts;
    std::deque<wxColour> colours;   // an empty queue cancels the colour dialog
    std::deque<int> answers;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> dirMessages;
    std::vector<wxColour> colourStarts;
    std::vector<std::string> messages;

private:
    DialogService* m_previous;
};

class RecordingLinks : public LinkLauncher {
public:
    RecordingLinks() { m_previous = InstallLinkLauncher(this); }
    ~RecordingLinks() override { InstallLinkLauncher(m_previous); }
    bool OpenUrl(const wxString& url) override { urls.push_back(url.utf8_string()); return true; }
    bool OpenPath(const wxString& path) override { paths.push_back(path.utf8_string()); return true; }

    std::vector<std::string> urls, paths;

private:
    LinkLauncher* m_previous;
};

class RecordingHelp : public HelpService {
public:
    RecordingHelp() { m_previous = InstallHelpService(this); }
    ~RecordingHelp() override { InstallHelpService(m_previous); }
    bool DisplayHelp(int context) override { contexts.push_back(context); return true; }
    bool DisplayContents() override { contexts.push_back(-1); return true; }

    std::vector<int> contexts;   // -1: the contents page

private:
    HelpService* m_previous;
};

}  // namespace edtest
