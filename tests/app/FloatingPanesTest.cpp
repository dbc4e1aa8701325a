// A floating pane docks back as the user docks it: dragged by its title onto an edge of the main
// window, with the docking hint shown on the way, or double-clicked on its title; and a saved
// layout never leaves a floating pane off the screen. The drags are real pointer input (XTest).

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/FloatingPaneFrame.h"
#include "editor/events/EditorEvents.h"

#include <wx/config.h>
#include <wx/display.h>
#include <wx/uiaction.h>

namespace {

class FloatingPanesTest : public AppTest {
protected:
    wxAuiPaneInfo& EventsPane() { return Probe().Panes().GetPane(Probe().EventsEditor()); }

    // The events pane floated as a drag of its caption leaves it: floating at `where`.
    FloatingPaneFrame* FloatEvents(const wxPoint& where = wxPoint(300, 250)) {
        EventsPane().Float().FloatingPosition(where);
        Probe().Panes().Update();
        guikit::Pump();
        auto* floating = dynamic_cast<FloatingPaneFrame*>(EventsPane().frame);
        EXPECT_NE(floating, nullptr);
        if (floating != nullptr) {
            EXPECT_TRUE(guikit::PumpUntil([&] { return floating->IsShownOnScreen(); }));
            floating->Raise();
        }
        return floating;
    }
    // The middle of the floating frame's title bar, in screen pixels.
    static wxPoint TitleOf(const FloatingPaneFrame* floating) {
        const wxRect outer = floating->GetScreenRect();
        const int clientTop = floating->ClientToScreen(wxPoint(0, 0)).y;
        return wxPoint(outer.x + outer.width / 2, (outer.y + clientTop) / 2);
    }
    bool EventsDocked() { return EventsPane().IsOk() && EventsPane().IsDocked() && EventsPane().frame == nullptr; }

    // Moves the real pointer in small steps, letting the toolkit follow each one.
    void MovePointer(wxUIActionSimulator& sim, const wxPoint& from, const wxPoint& to) {
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            sim.MouseMove(from + (to - from) * i / steps);
            guikit::Pump(2);
            wxMilliSleep(15);
        }
    }
};

}  // namespace

TEST_F(FloatingPanesTest, DraggedOntoTheBottomEdgeTheEventsPaneDocksThere) {
    MakeFrame();
    guikit::Pump();
    FloatingPaneFrame* floating = FloatEvents();
    ASSERT_NE(floating, nullptr);

    // The strip along the bottom of the frame where a new bottom row opens.
    const wxSize client = frame->GetClientSize();
    const wxPoint edge = frame->ClientToScreen(wxPoint(client.x / 2, client.y - 20));
    wxUIActionSimulator sim;
    const wxPoint title = TitleOf(floating);
    sim.MouseMove(title);
    guikit::Pump(2);
    sim.MouseDown();
    guikit::Pump(2);
    MovePointer(sim, title, edge);
    EXPECT_TRUE(guikit::PumpUntil([&] { return !Probe().Panes().ShownHint().IsEmpty(); }))
        << "the docking hint shows while the pane is held over the edge";
    sim.MouseUp();
    EXPECT_TRUE(guikit::PumpUntil([&] { return EventsDocked(); }));
    EXPECT_EQ(EventsPane().dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(Probe().Panes().ShownHint().IsEmpty());
    EXPECT_EQ(Probe().EventsEditor()->GetParent(), frame) << "the panel is back in the main window";
}

TEST_F(FloatingPanesTest, DoubleClickOnTheTitleDocksThePaneWhereItWas) {
    MakeFrame();
    guikit::Pump();
    FloatingPaneFrame* floating = FloatEvents();
    ASSERT_NE(floating, nullptr);

    // Inside the pane, a double click is the pane's own business.
    const wxPoint inside = floating->ClientToScreen(wxPoint(5, 5));
    EXPECT_FALSE(floating->IsOnTitle(inside));
    floating->OnDoubleClick(inside);
    guikit::Pump();
    ASSERT_TRUE(EventsPane().IsFloating());

    wxUIActionSimulator sim;
    sim.MouseMove(TitleOf(floating));
    guikit::Pump(2);
    sim.MouseDblClick();
    EXPECT_TRUE(guikit::PumpUntil([&] { return EventsDocked(); }));
    EXPECT_EQ(EventsPane().dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(EventsPane().IsShown());
}

TEST_F(FloatingPanesTest, SavedLayoutNeverLeavesAFloatingPaneOffTheScreen) {
    MakeFrame();
    guikit::Pump();
    FloatEvents();
    EventsPane().FloatingPosition(wxPoint(20000, 15000)).FloatingSize(wxSize(500, 180));
    const wxString offScreen = Probe().Panes().SavePerspective();
    EventsPane().FloatingPosition(wxPoint(-9000, 40)).FloatingSize(wxSize(30000, 180));
    const wxString tooWide = Probe().Panes().SavePerspective();

    for (const wxString& layout : {offScreen, tooWide}) {
        DestroyFrame();
        wxConfigBase::Get()->Write(wxS("/Workspace/Actuel"), layout);
        MakeFrame();
        guikit::Pump();
        ASSERT_TRUE(EventsPane().IsFloating());
        const wxRect screen = wxDisplay(0u).GetClientArea();
        const wxRect placed(EventsPane().floating_pos, EventsPane().floating_size);
        EXPECT_TRUE(screen.Contains(placed)) << placed.x << "," << placed.y << " " << placed.width;
        ASSERT_NE(EventsPane().frame, nullptr);
        EXPECT_TRUE(screen.Intersects(EventsPane().frame->GetScreenRect()));
    }
}
