/*
 * Exercises the dialog base, picture loading, message and file dialogs and the help viewer,
 * largely with real toolkit objects and files written to a temporary folder. Dialogs() and Help()
 * reach a service shared by the whole program, so a fake lives in an inner block and the tests
 * check what answers once it is gone. The bitmap cache and captured log are shared too, and are
 * cleared before a test relies on them. Modal questions are answered by a hook, so no test waits
 * for a user.
 */
#include "editor/common/DialogBase.h"
#include "editor/common/DialogService.h"
#include "editor/common/HelpService.h"
#include "editor/common/PictureFile.h"
#include "editor/common/ResBitmap.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/common/HostilePictures.h"
#include "textconv/TextConvert.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace {

// A fresh folder under the system temp dir, removed with its content afterwards.
class TempDir {
public:
    TempDir() {
        // CreateTempFileName reserves a unique name by creating an empty file there. That file has
        // to go before a folder can take the same path.
        m_path = wxFileName::CreateTempFileName(wxS("orvella-f2"));
        wxRemoveFile(m_path);
        wxMkdir(m_path);
    }
    ~TempDir() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    // Only builds the path and creates nothing, so a test can also name a file that does not
    // exist.
    wxString File(const char* name) const { return m_path + wxS("/") + wxString::FromUTF8(name); }

private:
    wxString m_path;
};

// A minimal dialog whose two buttons end it with different codes, 0 and 1, so a test can tell
// which handler ran.
class SampleDialog : public DialogBase {
public:
    explicit SampleDialog(wxWindow* parent) : DialogBase(parent, TR("Réglages")) {
        Content()->Add(new wxStaticText(this, wxID_ANY, TR("Élément")));
        // The second argument becomes the window's name, by which the tests find the button.
        AddButton("Annuler", "ID_BUTTON2")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(0); });
        AddButton("Ok", "ID_BUTTON1")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(1); });
        // Comes last so that the label and both buttons count in the fitted size.
        FitAndCentre();
    }
};

}  // namespace

TEST(DialogBase, ButtonsHavePlainIdsAndFinishWorksUnshown) {
    GUIKIT_REQUIRE_DISPLAY();
    SampleDialog dialog(nullptr);
    auto* ok = edtest::Find<wxButton>(&dialog, "ID_BUTTON1");
    auto* cancel = edtest::Find<wxButton>(&dialog, "ID_BUTTON2");
    ASSERT_TRUE(ok && cancel);
    // wxWidgets treats wxID_OK and wxID_CANCEL specially and can end a dialog by itself on them.
    // Plain ids leave the ending to the bound handlers and their codes.
    EXPECT_NE(ok->GetId(), wxID_OK);
    EXPECT_NE(cancel->GetId(), wxID_CANCEL);
    // The fitted size is also the minimum, so the user cannot shrink the dialog until its content
    // is cut off.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    // The dialog was never shown, so there is no modal loop to end; Finish must still record the
    // code. The second click then replaces 1 with 0.
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    edtest::Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
}

TEST(ResBitmap, MissingPictureGivesTransparentPlaceholderLoggedOnce) {
    GUIKIT_REQUIRE_DISPLAY();
    // The report is made once per path, so the cache is emptied in case an earlier load already
    // used it up; clearing the log leaves only this test's messages to count.
    ClearResBitmapCache();
    guikit::ClearLog();
    const wxBitmap a = LoadResBitmap("res\\absent-picture.png", wxSize(24, 20));
    const wxBitmap b = LoadResBitmap("res/absent-picture.png", wxSize(24, 20));
    ASSERT_TRUE(a.IsOk());
    EXPECT_EQ(a.GetSize(), wxSize(24, 20));
    EXPECT_EQ(b.GetSize(), wxSize(24, 20));
    const wxImage image = a.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Alpha 0 is fully transparent.
    EXPECT_EQ(image.GetAlpha(3, 3), 0);
    int reports = 0;
    for (const guikit::LogRecord& r : guikit::Logged())
        reports += r.text.find("absent-picture.png") != std::string::npos;
    EXPECT_EQ(reports, 1);   // one path, one message, whatever the separator
    // When no size is asked for, the placeholder falls back to 16 by 16.
    EXPECT_EQ(LoadResBitmap("res/absent-picture.png").GetSize(), wxSize(16, 16));
}

TEST(ResBitmap, LoadsAndRescalesToTheAskedSize) {
    GUIKIT_REQUIRE_DISPLAY();
    TempDir dir;
    wxImage red(8, 6);
    red.SetRGB(wxRect(0, 0, 8, 6), 255, 0, 0);
    ASSERT_TRUE(red.SaveFile(dir.File("red.png"), wxBITMAP_TYPE_PNG));
    // Emptying the cache makes the loads below start from the file just written.
    ClearResBitmapCache();
    const std::string path = dir.File("red.png").utf8_string();
    EXPECT_TRUE(ResBitmapExists(path));
    EXPECT_EQ(LoadResBitmap(path).GetSize(), wxSize(8, 6));
    const wxBitmap scaled = LoadResBitmap(path, wxSize(16, 16));
    EXPECT_EQ(scaled.GetSize(), wxSize(16, 16));
    // The source is plain red, so the middle pixel stays at 255 whichever way the scaling blends
    // neighbours.
    EXPECT_EQ(scaled.ConvertToImage().GetRed(8, 8), 255);
}

// Every picture the editor decodes is read only from a regular file, and only when its header
// declares at most 8192 pixels a side; the refusal says why in French.
TEST(PictureFile, RefusesWhatWouldBlockOrTakeGigabytesBeforeDecoding) {
    GUIKIT_REQUIRE_DISPLAY();   // the toolkit's picture decoders come with it
    TempDir dir;
    const auto file = [&dir](const char* name) { return dir.File(name).utf8_string(); };
    ASSERT_TRUE(wxImage(5, 3).SaveFile(dir.File("petite.png"), wxBITMAP_TYPE_PNG));
    // One pixel beyond the limit of 8192 in width; "haute.png" does the same for height.
    ASSERT_TRUE(wxImage(8193, 1).SaveFile(dir.File("large.bmp"), wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(wxImage(16, 16).SaveFile(dir.File("icone.ico"), wxBITMAP_TYPE_ICO));
    // A wxImage holds three bytes per pixel, so decoding 20000 by 20000 would take 1.2 GB. The
    // refusal therefore has to come from the header.
    hostile::WriteDeclaredPng(file("geante.png"), 20000, 20000);
    hostile::WriteDeclaredPng(file("haute.png"), 4, 8193);
    hostile::WriteGif(file("cadre.gif"), 5, 4, {{0, 0, 20000, 20000}});
    hostile::WriteGif(file("anime.gif"), 5, 4, {{0, 0, 2, 1}, {0, 0, 20000, 20000}, {0, 0, 8000, 8000}});
    // The frame starts at column 4 and is 2 wide, so it ends at 6 on a screen 5 wide and is
    // refused in spite of its small size.
    hostile::WriteGif(file("decale.gif"), 5, 4, {{4, 0, 2, 1}});
    hostile::MakePipe(file("tube.png"));
    wxMkdir(dir.File("dossier.png"));
    std::ofstream(file("texte.png")) << "ceci n'est pas une image";

    const std::string cannot = "Impossible de charger l'image ";
    const std::string tooLarge = " pixels, au-delà des 8192 pixels de côté qu'un jeu affiche.";
    struct Row {
        const char* name;
        PictureFormats formats;
        wxSize loaded;        // wxDefaultSize: refused
        // Left empty when the message ends at the path; not looked at for rows that load.
        std::string why;      // after "Impossible de charger l'image <path>"
    };
    const Row rows[] = {
        {"petite.png", PictureFormats::Game, wxSize(5, 3), ""},
        {"geante.png", PictureFormats::Game, wxDefaultSize, " : 20000\u00a0×\u00a020000" + tooLarge},
        {"geante.png", PictureFormats::Any, wxDefaultSize, " : 20000\u00a0×\u00a020000" + tooLarge},
        {"haute.png", PictureFormats::Game, wxDefaultSize, " : 4\u00a0×\u00a08193" + tooLarge},
        {"large.bmp", PictureFormats::Game, wxDefaultSize, " : 8193\u00a0×\u00a01" + tooLarge},
        // The toolkit decodes every frame of a GIF at the size of its own: only the first one is
        // decoded, and it must lie within the declared screen, as a game requires.
        {"cadre.gif", PictureFormats::Game, wxDefaultSize, ""},
        {"decale.gif", PictureFormats::Game, wxDefaultSize, ""},
        {"anime.gif", PictureFormats::Game, wxSize(2, 1), ""},
        {"tube.png", PictureFormats::Game, wxDefaultSize, ""},
        {"tube.png", PictureFormats::Any, wxDefaultSize, ""},
        {"dossier.png", PictureFormats::Any, wxDefaultSize, ""},
        {"texte.png", PictureFormats::Any, wxDefaultSize, ""},
        {"absente.png", PictureFormats::Game, wxDefaultSize, ""},
        {"icone.ico", PictureFormats::Game, wxDefaultSize, ""},   // no game shows an icon
        {"icone.ico", PictureFormats::Any, wxSize(16, 16), ""},
    };
    // A reader that waited on the pipe is freed after two seconds, so waiting shows as time.
    hostile::PipeReleaser releaser(file("tube.png"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row loads a 2 by 2 picture, so finding that size after a refusal shows that the
        // caller's image was left alone.
        wxImage image(2, 2);
        wxString why;
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = LoadPictureFile(file(row.name), image, row.formats, &why);
        // Half the release delay is one second: a reader stuck on the pipe would come back after
        // about two and fail here, while a prompt refusal passes easily.
        EXPECT_LT(std::chrono::steady_clock::now() - start, hostile::PipeReleaser::kFirstRelease / 2) << "waited";
        EXPECT_EQ(loaded, row.loaded != wxDefaultSize);
        if (loaded) {
            EXPECT_EQ(image.GetSize(), row.loaded);
            continue;
        }
        EXPECT_EQ(image.GetSize(), wxSize(2, 2)) << "the image changed";
        EXPECT_EQ(why.utf8_string(), cannot + file(row.name) + row.why);
    }
}

TEST(DialogService, ToolkitMessageBoxAnswersThroughTheModalHook) {
    GUIKIT_REQUIRE_DISPLAY();
    int answer = 0;
    // The hook makes the dialog return the id wxID_NO, but callers of MessageBox expect the flag
    // wxNO. The check is that the service translates one into the other.
    wxTEST_DIALOG(answer = Dialogs().MessageBox(nullptr, TR("Enregistrer ?"), TR("Orvella"), wxYES_NO | wxCANCEL),
                  wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(answer, wxNO);
}

// Reads the labels the question offers, then answers it.
class ExpectQuestionLabels : public wxExpectModalBase<wxMessageDialog, ExpectQuestionLabels> {
public:
    ExpectQuestionLabels(int answer, std::string* labels) : m_answer(answer), m_labels(labels) {}

protected:
    // Runs in place of showing the dialog, and its return value becomes the modal result. The
    // method is const, so the labels leave through the pointer, joined as "Oui|Non|Annuler".
    int OnInvoked(wxMessageDialog* dialog) const override {
        *m_labels = (dialog->GetYesLabel() + wxS("|") + dialog->GetNoLabel() + wxS("|") + dialog->GetCancelLabel())
                        .utf8_string();
        return m_answer;
    }
    int m_answer;
    // Not owned; the string must outlive the expectation.
    std::string* m_labels;
};

TEST(DialogService, ToolkitQuestionsOfferFrenchLabels) {
    GUIKIT_REQUIRE_DISPLAY();
    struct Case {
        long style;
        // The id the hook answers with; the next field is the flag MessageBox must turn it into.
        int button;
        int answer;
    };
    const Case cases[] = {
        {wxYES_NO | wxCANCEL, wxID_YES, wxYES},
        {wxYES_NO | wxCANCEL, wxID_CANCEL, wxCANCEL},
        {wxYES_NO, wxID_NO, wxNO},
    };
    for (const Case& c : cases) {
        std::string labels;
        int answer = 0;
        wxTEST_DIALOG(answer = Dialogs().MessageBox(nullptr, TR("Enregistrer ?"), TR("Orvella"), c.style),
                      ExpectQuestionLabels(c.button, &labels));
        EXPECT_EQ(answer, c.answer);
        // The mnemonic marks are the toolkit's business; the words are ours.
        labels.erase(std::remove(labels.begin(), labels.end(), '&'), labels.end());
        // GTK marks mnemonics with an underscore where wxWidgets uses an ampersand, so both are
        // removed before comparing.
        labels.erase(std::remove(labels.begin(), labels.end(), '_'), labels.end());
        // The last bar separates the cancel label. That label is checked only when the style
        // offers a cancel button.
        EXPECT_EQ(labels.substr(0, labels.rfind('|')), "Oui|Non") << c.style;
        if (c.style & wxCANCEL) {
            EXPECT_EQ(labels.substr(labels.rfind('|') + 1), "Annuler");
        }
    }
}

TEST(DialogService, InstalledServiceIsUsedAndRemoved) {
    DialogService* real = &Dialogs();
    {
        edtest::FakeDialogs fake;
        // A single path is queued; the first ChooseFile takes it, which leaves the second with
        // none.
        fake.files.push_back(wxS("/tmp/a.jov"));
        wxString path;
        FileDialogRequest request;
        request.style = wxFD_OPEN | wxFD_MULTIPLE;   // ChooseFile asks for one file
        EXPECT_TRUE(Dialogs().ChooseFile(nullptr, request, path));
        EXPECT_EQ(path, wxS("/tmp/a.jov"));
        // The request asked for multiple selection, so this shows that ChooseFile drops the flag
        // before the service sees it.
        EXPECT_FALSE(fake.fileRequests.back().style & wxFD_MULTIPLE);
        EXPECT_FALSE(Dialogs().ChooseFile(nullptr, request, path));   // nothing queued: cancelled
    }
    // Comparing addresses proves that the very same service is back, not merely an equivalent one.
    EXPECT_EQ(&Dialogs(), real);
}

TEST(HelpService, NothingInstalledAnswersFalse) {
    // Help() can be called even when nothing is installed; it answers false, so callers need no
    // check beforehand.
    EXPECT_FALSE(Help().DisplayHelp(16));
    {
        edtest::RecordingHelp help;
        EXPECT_TRUE(Help().DisplayHelp(16));
        EXPECT_EQ(help.contexts, std::vector<int>{16});
    }
    EXPECT_FALSE(Help().DisplayContents());
}

TEST(HtmlHelpService, OpensAZippedBookAtAContextId) {
    GUIKIT_REQUIRE_DISPLAY();
    TempDir dir;
    {
        // The streams are in their own block because closing the zip writes its directory, without
        // which the book cannot be opened. The zip is declared after the file, so it is destroyed
        // first, while the file is still open.
        wxFFileOutputStream file(dir.File("aide.htb"));
        wxZipOutputStream zip(file);
        const auto add = [&zip](const char* name, const char* text) {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(text, strlen(text));
        };
        add("aide.hhp", "[OPTIONS]\nContents file=aide.hhc\nTitle=Aide\nDefault topic=start.html\n\n[FILES]\nstart.html\n");
        // The contents page ties ID 16 to start.html, and DisplayHelp(16) depends on that link.
        add("aide.hhc",
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body><ul>"
            "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Démarrage\">"
            "<param name=\"Local\" value=\"start.html\"><param name=\"ID\" value=\"16\"></object></ul></body></html>");
        add("start.html",
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>Démarrage"
            "</title></head><body>Guide de démarrage</body></html>");
    }
    HtmlHelpService service(dir.File("aide.htb"));
    ASSERT_TRUE(service.EnsureBook());
    EXPECT_EQ(service.Controller().GetHelpData()->GetContentsArray().size(), 2u);   // the book, its page
    EXPECT_TRUE(service.DisplayHelp(16));
    wxWindow* frame = service.Controller().GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    // Forces the help window shut, then pumps so its deferred deletion runs while the service
    // still exists.
    frame->Close(true);
    guikit::Pump();
}

TEST(HtmlHelpService, MissingBookIsLoggedOnceAndAnswersFalse) {
    GUIKIT_REQUIRE_DISPLAY();
    guikit::ClearLog();
    HtmlHelpService service(wxS("/nonexistent/aide.htb"));
    EXPECT_FALSE(service.DisplayHelp(16));
    // A second request fails the same way but must add no message, so the total logged stays at
    // one.
    EXPECT_FALSE(service.DisplayContents());
    EXPECT_EQ(guikit::Logged().size(), 1u);
}
