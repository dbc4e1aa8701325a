/*
 * Runs the canvas inside a real window and checks its drawing, sizing, key handling and frame
 * timing. A small subclass draws a known square and records each frame's time, so the tests can
 * compare pixels and durations with fixed values. Frames come only while events are pumped, so
 * each test shows the frame and then pumps until a counter, a size or a captured image reports
 * progress.
 */
#include "editor/scene/wxSFMLCanvas.h"

#include "GuiTestKit.h"
#include "PinGlDriver.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

namespace {

// Draws a red square at (10, 10) on the clear colour.
class SquareCanvas : public wxSFMLCanvas {
public:
    using wxSFMLCanvas::wxSFMLCanvas;
    void OnUpdate() override {
        sf::RectangleShape square({20, 20});
        square.setPosition(10, 10);
        square.setFillColor(sf::Color::Red);
        draw(square);
        // Recorded before the frame is shown, so an entry is the time that this frame's own update
        // worked with.
        frameTimes.push_back(GetFrameTime());
        ShowFrame();
    }
    std::vector<float> frameTimes;   // as each frame saw it
    void OnKeyDown(wxKeyEvent&) override { ++keys; }
    int keys = 0;
};

// Keeps the window for the length of a test. Destroy is deferred for a top-level window, so the
// destructor pumps to have it and its child canvases deleted before the next test starts.
struct Frame {
    Frame() : frame(new wxFrame(nullptr, wxID_ANY, wxS("canvas"), wxDefaultPosition, wxSize(300, 240))) {}
    ~Frame() { frame->Destroy(); guikit::Pump(); }
    wxFrame* frame;
};

}  // namespace

TEST(wxSFMLCanvas, ShowsWhatItsSubclassDrawsOnTheClearColour) {
    GUIKIT_REQUIRE_DISPLAY();
    Frame f;
    auto* canvas = new SquareCanvas(f.frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 150), 0);
    canvas->SetClearColour(sf::Color(0, 0, 255));
    f.frame->Show();
    f.frame->Layout();
    PinGlDriver();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas->FramesShown() >= 2; }));   // the first frame may be black
    canvas->CaptureNextFrame();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas->CapturedFrame().getSize().x > 0; }));
    const sf::Image& shot = canvas->CapturedFrame();
    EXPECT_EQ(shot.getSize(), canvas->getSize());
    // The square covers 10 to 29 on both axes, so (15, 15) lies inside it and (100, 100) well
    // outside.
    EXPECT_EQ(shot.getPixel(15, 15), sf::Color::Red);
    EXPECT_EQ(shot.getPixel(100, 100), sf::Color(0, 0, 255));
    EXPECT_GT(canvas->GetFrameTime(), 0.f);
}

TEST(wxSFMLCanvas, FollowsTheControlSize) {
    GUIKIT_REQUIRE_DISPLAY();
    Frame f;
    auto* panel = new wxPanel(f.frame);   // a frame's only child would fill it
    auto* canvas = new SquareCanvas(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 150), 0);
    f.frame->Show();
    PinGlDriver();
    canvas->SetSize(120, 90);
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas->getSize() == sf::Vector2u(120, 90); }));
    EXPECT_EQ(canvas->getView().getSize(), sf::Vector2f(120, 90));   // one unit, one pixel
}

TEST(wxSFMLCanvas, BaseClassDrawsNothingAndKeysArriveOnce) {
    GUIKIT_REQUIRE_DISPLAY();
    Frame f;
    auto* bare = new wxSFMLCanvas(f.frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), 0);
    auto* square = new SquareCanvas(f.frame, wxID_ANY, wxPoint(100, 0), wxSize(100, 100), 0);
    EXPECT_EQ(bare->GetName(), wxS("control"));
    f.frame->Show();
    PinGlDriver();
    // The drawing canvas serves as the clock: once it has shown three frames, its bare neighbour
    // has had the same event loop time.
    guikit::PumpUntil([&] { return square->FramesShown() >= 3; });
    EXPECT_EQ(bare->FramesShown(), 0u);

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_INSERT;
    key.SetEventObject(square);
    // Sent straight to the window, without needing the focus. A count of 2 would mean that the key
    // reached the handler by two routes.
    square->ProcessWindowEvent(key);
    EXPECT_EQ(square->keys, 1);
}

// A running scene must not jump by the time its page was hidden.
TEST(wxSFMLCanvas, TheTimeSpentHiddenIsNoFrame) {
    GUIKIT_REQUIRE_DISPLAY();
    Frame f;
    auto* canvas = new SquareCanvas(f.frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), 0);
    f.frame->Show();
    PinGlDriver();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas->FramesShown() >= 3; }));
    canvas->Hide();
    guikit::Pump();
    // Twice the 0.2 s limit checked below, so hidden time counted as a frame would fail the test.
    wxMilliSleep(400);
    guikit::Pump();
    // Also the index of the first frame recorded after the canvas is shown again.
    const std::size_t before = canvas->frameTimes.size();
    canvas->Show();
    // Waits for two new entries, since both before and before + 1 are read below.
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas->frameTimes.size() > before + 1; }));
    EXPECT_LT(canvas->frameTimes[before], 0.2f);
    EXPECT_LT(canvas->frameTimes[before + 1], 0.2f);
}

TEST(wxSFMLCanvasSize, SidesStayWithinOneTo8192) {
    EXPECT_EQ(wxSFMLCanvas::ClampSize(wxSize(800, 600)), wxSize(800, 600));
    // Zero and negative sides both rise to 1.
    EXPECT_EQ(wxSFMLCanvas::ClampSize(wxSize(0, -5)), wxSize(1, 1));
    // 8193 is the first value over the limit, and each side is clamped on its own.
    EXPECT_EQ(wxSFMLCanvas::ClampSize(wxSize(100000, 8193)), wxSize(8192, 8192));
}
