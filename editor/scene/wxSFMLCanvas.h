#pragma once

// A toolkit control that is also an SFML render window opened on the control's own X11 window.
// It repaints on every idle event; each paint calls OnUpdate, whose override draws and calls
// ShowFrame(). Input reaches the five virtual operations from wx events only.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <wx/control.h>

class wxSFMLCanvas : public wxControl, public sf::RenderWindow {
public:
    wxSFMLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    ~wxSFMLCanvas() override;

    // Each side of a canvas is kept within 1..8192 pixels (GL textures and X11 windows have limits).
    static wxSize ClampSize(const wxSize& size);

    // display(), then the frame time is measured and the back buffer cleared to the clear colour,
    // so the next frame starts on it. Ends every frame of a subclass's OnUpdate.
    void ShowFrame();
    // Seconds between the two last ShowFrame calls (0 before the second one and for the first
    // frame after the canvas was hidden), or the fixed step.
    float GetFrameTime() const { return m_fixedFrameTime > 0 ? m_fixedFrameTime : m_frameTime; }
    // Every frame then counts as this many seconds (tests and benchmarks that replay exact frames);
    // 0 goes back to the measured time.
    void SetFixedFrameTime(float seconds) { m_fixedFrameTime = seconds; }
    void SetClearColour(const sf::Color& colour) { m_clearColour = colour; }
    const sf::Color& GetClearColour() const { return m_clearColour; }
    // The next ShowFrame copies the drawn frame before showing it (tests, screenshots).
    void CaptureNextFrame() { m_captureNext = true; }
    // Empty until a capture happened.
    const sf::Image& CapturedFrame() const { return m_captured; }
    // Number of frames shown so far.
    unsigned long FramesShown() const { return m_framesShown; }

    virtual void OnUpdate() {}
    virtual void OnLeftDown(wxMouseEvent&) {}
    virtual void OnRightUp(wxMouseEvent&) {}
    virtual void OnMouseMove(wxMouseEvent&) {}
    virtual void OnKeyDown(wxKeyEvent&) {}

private:
    void OnIdle(wxIdleEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    // Pushes the control's pixel size to SFML (it learns it only from a racing ConfigureNotify).
    void SyncSize();

    sf::Color m_clearColour = sf::Color(125, 125, 125);
    sf::Clock m_clock;
    float m_frameTime = 0;
    float m_fixedFrameTime = 0;
    unsigned long m_framesShown = 0;
    sf::Vector2u m_lastShownSize;
    bool m_captureNext = false;
    bool m_resumed = false;   // hidden since the last frame
    sf::Image m_captured;
};
