#pragma once

// Seam over the toolkit's common dialogs (files, folders, colours, message boxes, text entry):
// the editor asks through Dialogs(), and tests install their own answers.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/filedlg.h>
#include <wx/string.h>

class wxWindow;

struct FileDialogRequest {
    wxString message;
    wxString defaultDir;    // absolute; empty for the current directory
    wxString defaultFile;
    wxString wildcard = wxS("*");
    long style = wxFD_OPEN;  // e.g. wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxFD_OPEN | wxFD_MULTIPLE
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // True after the user accepted; `paths` then holds the chosen file(s), else it is emptied.
    virtual bool ChooseFiles(wxWindow* parent, const FileDialogRequest& request, wxArrayString& paths) = 0;
    // True after the user accepted; `path` then holds the folder.
    virtual bool ChooseDir(wxWindow* parent, const wxString& message, const wxString& defaultPath,
                           wxString& path) = 0;
    // True after the user accepted; `chosen` then holds the colour, else it is left alone.
    virtual bool ChooseColour(wxWindow* parent, const wxColour& initial, wxColour& chosen) = 0;
    // As wxMessageBox: wxYES, wxNO, wxCANCEL or wxOK.
    virtual int MessageBox(wxWindow* parent, const wxString& message, const wxString& caption,
                           long style) = 0;
    // As wxGetTextFromUser: the empty text on cancel.
    virtual wxString AskText(wxWindow* parent, const wxString& message, const wxString& caption,
                             const wxString& defaultValue) = 0;

    // One file: true after the user accepted with a path.
    bool ChooseFile(wxWindow* parent, const FileDialogRequest& request, wxString& path);
};

// The installed service: the real toolkit dialogs unless a test installed its own.
DialogService& Dialogs();
// Installs a service (not owned; it must outlive its installation); nullptr restores the real
// dialogs. Returns the previously installed one (nullptr for the real dialogs).
DialogService* InstallDialogService(DialogService* service);
