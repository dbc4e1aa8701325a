// The first-start guide with its help window open: the help never goes modal over the dialog,
// which keeps answering its buttons and Escape, however often the guide button is pressed.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/OwnWindowGroup.h"
#include "editor/common/HelpService.h"
#include "editor/dialogs/Demarrage.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/timer.h>

namespace {

// A dialog that wx takes for a modal one while `open`, as the guide is while the start-up shows
// it: the test kit answers every ShowModal itself, so no dialog of a test runs its own modal loop.
// It stops pretending before it hides (wx ends a modal dialog that hides).
class OpenModalDialog : public wxDialog {
public:
    OpenModalDialog() : wxDialog(nullptr, wxID_ANY, wxS("modal")) { Show(); }
    ~OpenModalDialog() override { Leave(); }
    bool IsModal() const override { return open; }
    void Leave() {
        open = false;
        Hide();
    }
    bool open = true;
};

int HelpFramesOpen() {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDynamicCast(window, wxHtmlHelpFrame) && window->IsShown()) ++count;
    return count;
}

}  // namespace

using GuideHelpTest = AppTest;

TEST_F(GuideHelpTest, GuidePressedAgainAndAgainLeavesTheDialogUsable) {
    HtmlHelpService service(wxS("aide.htb"), &MoveToOwnWindowGroup);
    HelpService* recorder = InstallHelpService(&service);
    OpenModalDialog modal;
    Demarrage guide(nullptr);
    guide.Show();

    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        bool returned = false;
        // A help window that went modal would run its own loop inside the click: end it.
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (returned) return;
            ADD_FAILURE() << "the guide button did not return while the help was open";
            if (wxHtmlHelpFrame* frame = service.Controller().GetFrame()) frame->Close(true);
        });
        watchdog.StartOnce(2000);
        edtest::Click(&guide, "ID_BUTTON1");
        returned = true;
        watchdog.Stop();

        wxHtmlHelpFrame* help = service.Controller().GetFrame();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->IsShown());
        EXPECT_FALSE(help->IsGrabbed());
        // The guide's own grab (GTK's, while it is modal) does not reach the help window.
        GtkWindowGroup* helpGroup = gtk_window_get_group(GTK_WINDOW(help->GetHandle()));
        GtkWindowGroup* guideGroup = gtk_window_get_group(GTK_WINDOW(guide.GetHandle()));
        EXPECT_NE(helpGroup, guideGroup);
        EXPECT_EQ(HelpFramesOpen(), 1);
    }

    struct Case {
        const char* what;
        const char* button;   // nullptr: the Escape key
        int result;
    };
    const Case cases[] = {{"Exemples", "ID_BUTTON2", 1}, {"Fermer", "ID_BUTTON4", 0}, {"Escape", nullptr, wxID_CANCEL}};
    for (const Case& c : cases) {
        guide.SetReturnCode(-1);
        if (c.button) {
            edtest::Click(&guide, c.button);
        } else {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&guide);
            guide.ProcessWindowEvent(escape);
        }
        EXPECT_EQ(guide.GetReturnCode(), c.result) << c.what;
    }

    // The help stays open once the guide has gone.
    guide.Hide();
    modal.Leave();
    guikit::Pump();
    EXPECT_EQ(HelpFramesOpen(), 1);
    service.Controller().GetFrame()->Close(true);
    guikit::Pump();
    InstallHelpService(recorder);
}
