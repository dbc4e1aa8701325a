#include "editor/scene/wxSFMLCanvas.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>

#include <algorithm>

wxSFMLCanvas::wxSFMLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    // Without a border of its own asked for, the drawing fills the control exactly.
    : wxControl(parent, id, pos, ClampSize(size),
                style | ((style & wxBORDER_MASK) ? 0 : wxBORDER_NONE) | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS,
                wxDefaultValidator, wxS("control")) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    // SFML draws on the control's own X11 window: make it native and hand its XID over. Realizing
    // the widget realizes its hidden parents too, so this works before the frame is shown.
    GtkWidget* widget = static_cast<GtkWidget*>(GetHandle());
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(widget, FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_realize(widget);
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    const ::Window xid = gdk_x11_window_get_xid(gdkWindow);
    XFlush(GDK_WINDOW_XDISPLAY(gdkWindow));

    sf::ContextSettings settings;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.antialiasingLevel = 0;
    sf::RenderWindow::create(static_cast<sf::WindowHandle>(xid), settings);
    SyncSize();

    Bind(wxEVT_IDLE, &wxSFMLCanvas::OnIdle, this);
    Bind(wxEVT_PAINT, &wxSFMLCanvas::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &wxSFMLCanvas::OnEraseBackground, this);
    Bind(wxEVT_SIZE, &wxSFMLCanvas::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnLeftDown(event); });
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) { OnRightUp(event); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { OnMouseMove(event); });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { OnKeyDown(event); });
}

// The render window closes (base order) before the control's X11 window goes away.
wxSFMLCanvas::~wxSFMLCanvas() = default;

wxSize wxSFMLCanvas::ClampSize(const wxSize& size) {
    const auto clamp = [](int side) { return std::clamp(side, 1, 8192); };
    return wxSize(clamp(size.x), clamp(size.y));
}

void wxSFMLCanvas::SyncSize() {
    const wxSize pixels = GetClientSize() * GetContentScaleFactor();
    if (pixels.x <= 0 || pixels.y <= 0 || !isOpen())
        return;
    const sf::Vector2u size(static_cast<unsigned>(pixels.x), static_cast<unsigned>(pixels.y));
    if (getSize() != size) {
        setSize(size);
        setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
    }
}

void wxSFMLCanvas::OnIdle(wxIdleEvent& event) {
    // A hidden canvas gets no paint events: asking for more idle time would only spin.
    if (IsShownOnScreen()) {
        Refresh(false);
        event.RequestMore();
    } else {
        m_resumed = true;
    }
}

void wxSFMLCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // SFML selects input on our window; its queue grows unless drained. Input comes from wx.
    sf::Event ignored;
    while (pollEvent(ignored)) {
    }
    SyncSize();
    // The time the page was hidden is no frame: a running scene would jump by all of it.
    if (m_resumed) {
        m_resumed = false;
        m_frameTime = 0;
        m_clock.restart();
    }
    OnUpdate();
}

void wxSFMLCanvas::OnEraseBackground(wxEraseEvent&) {}

void wxSFMLCanvas::OnSize(wxSizeEvent& event) {
    SyncSize();
    Refresh(false);
    event.Skip();
}

void wxSFMLCanvas::ShowFrame() {
    if (!isOpen())
        return;
    if (m_captureNext) {
        m_captureNext = false;
        sf::Texture texture;
        if (texture.create(getSize().x, getSize().y)) {
            texture.update(*this);
            m_captured = texture.copyToImage();
        }
    }
    display();
    m_frameTime = m_clock.restart().asSeconds();
    if (m_framesShown == 0)
        m_frameTime = 0;
    ++m_framesShown;
    clear(m_clearColour);
    // Mesa shows the first frame after a resize at the old buffer size: draw once more.
    if (getSize() != m_lastShownSize) {
        m_lastShownSize = getSize();
        CallAfter([this] { Refresh(false); });
    }
}
