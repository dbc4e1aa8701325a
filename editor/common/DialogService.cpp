/*
 * Puts the editor's requests for files, folders, colours, answers and text to the user through
 * wxWidgets' modal dialogs. Callers reach them through Dialogs(), which looks up the installed
 * service at each call and falls back to the toolkit one while g_installed is null. The
 * single-file request is built on the multi-file one, so a service has only ChooseFiles() to
 * supply for both.
 */
#include "editor/common/DialogService.h"

#include "textconv/TextConvert.h"

#include <wx/choicdlg.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

class ToolkitDialogs : public DialogService {
public:
    bool ChooseFiles(wxWindow* parent, const FileDialogRequest& request, wxArrayString& paths) override {
        paths.clear();
        wxFileDialog dialog(parent, request.message, request.defaultDir, request.defaultFile,
                            request.wildcard, request.style);
        // GTK may report a path after a cancel: only an accepted dialog counts.
        if (dialog.ShowModal() != wxID_OK)
            return false;
        // With wxFD_MULTIPLE the toolkit wants GetPaths(); GetPath() is for dialogs that take a
        // single file.
        if (request.style & wxFD_MULTIPLE)
            dialog.GetPaths(paths);
        else if (!dialog.GetPath().empty())
            paths.push_back(dialog.GetPath());
        return !paths.empty();
    }

    bool ChooseDir(wxWindow* parent, const wxString& message, const wxString& defaultPath,
                   wxString& path) override {
        wxDirDialog dialog(parent, message, defaultPath);
        // `path` is written only after an accepted, non-empty choice, so a cancel leaves the
        // caller's previous folder in place.
        if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
            return false;
        path = dialog.GetPath();
        return true;
    }

    bool ChooseColour(wxWindow* parent, const wxColour& initial, wxColour& chosen) override {
        wxColourData data;
        data.SetColour(initial);
        wxColourDialog dialog(parent, &data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = dialog.GetColourData().GetColour();
        return true;
    }

    int MessageBox(wxWindow* parent, const wxString& message, const wxString& caption, long style) override {
        wxMessageDialog dialog(parent, message, caption, style | wxCENTRE);
        // GTK's stock labels follow the locale, which may lack French: ours never do.
        if (style & wxCANCEL)
            dialog.SetYesNoCancelLabels(TR("Oui"), TR("Non"), TR("Annuler"));
        else
            dialog.SetYesNoLabels(TR("Oui"), TR("Non"));
        // ShowModal() answers with window ids, while callers expect wxMessageBox's flags, hence
        // the translation. Any other id counts as wxCANCEL, even when the box offered no such
        // button.
        switch (dialog.ShowModal()) {
        case wxID_YES:
            return wxYES;
        case wxID_NO:
            return wxNO;
        case wxID_OK:
            return wxOK;
        case wxID_HELP:
            return wxHELP;
        default:
            return wxCANCEL;
        }
    }

    wxString AskText(wxWindow* parent, const wxString& message, const wxString& caption,
                     const wxString& defaultValue) override {
        return wxGetTextFromUser(message, caption, defaultValue, parent);
    }
};

ToolkitDialogs g_toolkit;
DialogService* g_installed = nullptr;

}  // namespace

bool DialogService::ChooseFile(wxWindow* parent, const FileDialogRequest& request, wxString& path) {
    // Works on a copy, so the caller's request keeps its style: wxFD_OPEN | wxFD_MULTIPLE becomes
    // plain wxFD_OPEN here only.
    FileDialogRequest one = request;
    one.style &= ~static_cast<long>(wxFD_MULTIPLE);
    wxArrayString paths;
    // An installed service could answer true with no path; the second test keeps paths[0] valid.
    if (!ChooseFiles(parent, one, paths) || paths.empty())
        return false;
    path = paths[0];
    return true;
}

DialogService& Dialogs() { return g_installed ? *g_installed : g_toolkit; }

// Passing the returned pointer back undoes the installation, null included; nested installations
// must be undone in reverse order.
DialogService* InstallDialogService(DialogService* service) {
    DialogService* previous = g_installed;
    g_installed = service;
    return previous;
}
