// Draws the main window's pictures (coloured tiles with simple glyphs) into res/, and the pictures of
// the example game into Exemples/. Our own drawings: every shape is a point-in-shape test sampled 8×8
// times per pixel, so the output is identical on every machine.
//
//   make_editor_icons <res folder> [<examples folder>]

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;
// Samples along each side of a pixel. 8 gives 64 per pixel, so coverage moves in steps of 1/64;
// the cost of a fill grows with the square of this value.
constexpr int kSamples = 8;

using Shape = std::function<bool(float, float)>;   // design units: 0..16 across the picture

// Channels run from 0 to 1 and are not multiplied by alpha. Blend and ToImage both count on that.
struct Colour {
    float r, g, b, a = 1;
};

// The channels are given as 0 to 255, but alpha is already a fraction from 0 to 1.
Colour Rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
// A factor below 1 darkens and one above 1 lightens; alpha is kept. The clamp matters for bright
// tiles: a red of 225 times 1.25 would be 281 and stops at 255.
Colour Shade(Colour c, float f) {
    return {std::clamp(c.r * f, 0.f, 1.f), std::clamp(c.g * f, 0.f, 1.f), std::clamp(c.b * f, 0.f, 1.f), c.a};
}

// ---- shapes ----------------------------------------------------------------------------------

Shape Circle(float cx, float cy, float r) {
    // Comparing squares avoids a square root. The captures are by value, here and in the other
    // shapes, because the lambda outlives the parameters.
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    // Dividing by the radii turns the test into one against a unit circle, so neither radius may
    // be zero.
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
Shape Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    // The point is pulled to the nearest spot of the rectangle shrunk by r, then must lie within r
    // of it. With corners at 0.5 and r = 3.2, the point (1, 1) is pulled to (3.7, 3.7); its
    // squared distance 14.58 exceeds 10.24, so the corner is cut. r must not exceed half the
    // shorter side, or clamp would get its bounds reversed.
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
// Thick segment with round ends.
Shape Line(float x0, float y0, float x1, float y1, float w) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float len2 = dx * dx + dy * dy;
        // t is the position along the segment of the point nearest to (x, y). A segment of length
        // zero takes t = 0 and becomes a dot, without a division by zero.
        float t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
        // Past either end the distance is measured to the end point itself, which makes the round
        // caps. A line therefore reaches w / 2 beyond the coordinates given.
        t = std::clamp(t, 0.f, 1.f);
        const float px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= w * w / 4;
    };
}
// Takes a flat list x0, y0, x1, y1 and so on; the outline closes itself and may run in either
// direction. An empty list covers nothing.
Shape Polygon(std::vector<float> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool inside = false;
        const size_t n = pts.size() / 2;
        // j trails i by one point and starts at the last, which supplies the closing edge.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
            // Counts the edges crossed by a ray going right from the point; an odd number means
            // inside. A horizontal edge fails the first test, so the division never sees yj equal
            // to yi.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}
// Ring between two radii, limited to the angles [a0, a1] in degrees (0 = +x, clockwise on screen).
Shape Arc(float cx, float cy, float r, float w, float a0, float a1) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        // The width is centred on r: r = 5.2 with w = 1.8 covers the radii from 4.3 to 6.1.
        if (d < r - w / 2 || d > r + w / 2) return false;
        float a = std::atan2(y - cy, x - cx) * 180 / kPi;
        // atan2 yields -180 to 180, while the limits are given in 0 to 360: straight up comes out
        // as -90 and becomes 270.
        if (a < 0) a += 360;
        // With a0 greater than a1 the arc runs through 0: limits 320 and 40 accept 350 and 10 but
        // not 180.
        return a0 <= a1 ? (a >= a0 && a <= a1) : (a >= a0 || a <= a1);
    };
}
// Filling parts as one union counts a sample once even where they overlap. Separate fills would
// blend twice along shared edges, and everywhere they overlap in a translucent colour.
Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](float x, float y) {
        for (const Shape& s : parts)
            if (s(x, y)) return true;
        return false;
    };
}
// A point on the edge of b counts as part of b, so it is removed.
Shape Minus(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// ---- picture ---------------------------------------------------------------------------------

class Picture {
public:
    // Starts fully transparent; the size is in pixels and the picture is square.
    explicit Picture(int size) : m_size(size), m_px(size * size, Colour{0, 0, 0, 0}) {}

    // Paints a shape, source over what is there.
    void Fill(const Shape& shape, Colour c) {
        // Later fills cover earlier ones, so callers paint from back to front. The weight is alpha
        // times coverage: 32 of 64 samples at alpha 0.7 blend with 0.35.
        for (int py = 0; py < m_size; ++py)
            for (int px = 0; px < m_size; ++px)
                if (const int hits = Hits(shape, px, py))
                    Blend(m_px[py * m_size + px], c, c.a * hits / float(kSamples * kSamples));
    }
    // Same, with a top-to-bottom gradient from `top` to `bottom`.
    void FillGradient(const Shape& shape, Colour top, Colour bottom) {
        for (int py = 0; py < m_size; ++py) {
            // The gradient spans the whole picture, not the shape, so a small shape shows only the
            // middle part of the range. In a 16-pixel picture t goes from 0.03 in the top row to
            // 0.97 in the bottom one.
            const float t = (py + 0.5f) / m_size;
            // The result is opaque whatever alpha the two colours carry.
            const Colour c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                           top.b + (bottom.b - top.b) * t, 1};
            for (int px = 0; px < m_size; ++px)
                if (const int hits = Hits(shape, px, py))
                    Blend(m_px[py * m_size + px], c, hits / float(kSamples * kSamples));
        }
    }

    int Size() const { return m_size; }
    // No range check: x and y must lie in 0 to Size() - 1.
    const Colour& At(int x, int y) const { return m_px[y * m_size + x]; }

    sf::Image ToImage() const {
        sf::Image img;
        img.create(m_size, m_size, sf::Color::Transparent);
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x) {
                const Colour& c = At(x, y);
                // sf::Image also keeps colour and alpha unmultiplied, so the channels go over as
                // they are.
                img.setPixel(x, y, sf::Color(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
            }
        return img;
    }

    // Clamps first, so the rounded value fits a byte; 0.5 gives 128. Public because WriteIco needs
    // the same rounding as the PNG path.
    static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

private:
    // How many of the pixel's kSamples × kSamples sample points the shape covers.
    int Hits(const Shape& shape, int px, int py) const {
        // Pixels per design unit: 1 at 16 pixels, 1.5 at 24, 6 at 96. This is what lets one shape
        // serve every picture size.
        const float unit = m_size / 16.f;
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx) {
                // Samples sit at the centres of an 8×8 grid inside the pixel. In a 24-pixel
                // picture the first sample of column 12 is (12 + 0.0625) / 1.5 = 8.04 design
                // units.
                const float x = (px + (sx + 0.5f) / kSamples) / unit;
                const float y = (py + (sy + 0.5f) / kSamples) / unit;
                if (shape(x, y)) ++hits;
            }
        return hits;
    }

    static void Blend(Colour& dst, const Colour& src, float a) {
        // Source over with unmultiplied colours: the weighted sum is divided by the new alpha.
        // White at 0.5 on a transparent pixel gives 0.5 / 0.5 = 1, so it stays white at half alpha
        // instead of turning grey.
        const float outA = a + dst.a * (1 - a);
        // Nothing visible results, and going on would divide by zero.
        if (outA <= 0) return;
        dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / outA;
        dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / outA;
        dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / outA;
        dst.a = outA;
    }

    int m_size;
    // Row by row from the top, m_size pixels in each.
    std::vector<Colour> m_px;
};

// A rounded tile with a soft gradient and a darker rim: the background of every icon.
void Tile(Picture& p, Colour c) {
    // The rim is a full dark tile whose middle the next fill covers, leaving 0.8 units visible on
    // each side. Must run before the glyph, which it would otherwise paint over.
    p.Fill(RoundRect(0.5f, 0.5f, 15.5f, 15.5f, 3.2f), Shade(c, 0.62f));
    p.FillGradient(RoundRect(1.3f, 1.3f, 14.7f, 14.7f, 2.5f), Shade(c, 1.25f), Shade(c, 0.9f));
}

const Colour kWhite = Rgb(255, 255, 255);
const Colour kInk = Rgb(40, 40, 48);

// ---- glyphs (drawn in white on the tile unless stated) ----------------------------------------

Shape ArrowRight(float cx, float cy, float s) {   // s = half length
    // The shaft runs 0.1 s into the head so that no gap shows between them. For a centre of (8, 8)
    // and s = 5 the arrow spans x from 3 to 13, and its head y from 4 to 12.
    return Union({Rect(cx - s, cy - s * 0.28f, cx + s * 0.1f, cy + s * 0.28f),
                  Polygon({cx, cy - s * 0.8f, cx + s, cy, cx, cy + s * 0.8f})});
}
Shape Rotated(Shape s, float degrees) {   // about the picture's centre
    // The sample point is turned backwards and given to the unrotated shape. With y pointing down,
    // positive angles turn clockwise: at 90 degrees the point (8, 12) is looked up at (12, 8), so
    // a shape pointing right points down, and -90 makes it point up.
    const float c = std::cos(degrees * kPi / 180), sn = std::sin(degrees * kPi / 180);
    return [=](float x, float y) {
        const float dx = x - 8, dy = y - 8;
        return s(8 + dx * c + dy * sn, 8 - dx * sn + dy * c);
    };
}
Shape Chevron(float cx, float cy, float s, float w) {   // ">" pointing right
    // s is the full width but only half the height. The two strokes share an end point, whose
    // round caps form the tip.
    return Union({Line(cx - s / 2, cy - s, cx + s / 2, cy, w), Line(cx + s / 2, cy, cx - s / 2, cy + s, w)});
}
Shape Page() {
    return Polygon({3.5f, 2, 10, 2, 12.5f, 4.5f, 12.5f, 14, 3.5f, 14});
}
Shape Folder() {
    return Union({RoundRect(2, 5, 14, 13.5f, 1), RoundRect(2, 3.5f, 7, 6, 1)});
}
// Needs several colours, so unlike a Shape it paints by itself, and the order of the fills
// matters: shutter over body, slot over shutter.
void Disk(Picture& p) {
    p.Fill(RoundRect(2.5f, 2.5f, 13.5f, 13.5f, 1.2f), kWhite);
    p.Fill(Rect(5, 3.3f, 10.5f, 6.5f), Rgb(90, 100, 120));
    p.Fill(Rect(8.6f, 3.8f, 9.8f, 6), kWhite);
    p.Fill(RoundRect(4.3f, 8.8f, 11.7f, 12.8f, 0.4f), Rgb(170, 195, 235));
}
Shape Pencil() {
    return Union({Polygon({10.5f, 2.5f, 13.5f, 5.5f, 6, 13, 3, 13.8f, 3, 13, 2.5f, 10.5f}),
                  Polygon({2.5f, 10.5f, 5.5f, 13.5f, 2.2f, 13.8f})});
}
Shape Gear(float cx, float cy, float r) {
    std::vector<Shape> parts{Circle(cx, cy, r * 0.72f)};
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        // Each tooth is a thick line from the centre; the body disc hides the inner part. The
        // round ends add 0.19 r, so a gear of r = 5.6 reaches out to about 6.7.
        parts.push_back(Line(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.38f));
    }
    // The hole is cut from the finished union. Cutting it from the disc alone would let the teeth
    // fill it again.
    return Minus(Union(parts), Circle(cx, cy, r * 0.3f));
}
Shape Cross(float cx, float cy, float s, float w) {
    // s measures to the stroke ends before their caps: with centre 8, s = 3.6 and w = 2.4 the
    // cross spans 3.2 to 12.8.
    return Union({Line(cx - s, cy - s, cx + s, cy + s, w), Line(cx - s, cy + s, cx + s, cy - s, w)});
}
Shape Plus(float cx, float cy, float s, float w) {
    return Union({Line(cx - s, cy, cx + s, cy, w), Line(cx, cy - s, cx, cy + s, w)});
}
Shape Question() {
    // The hook runs from the left over the top to 60 degrees, ending near (9.4, 8.4), where the
    // next stroke picks it up.
    return Union({Arc(8, 6, 2.8f, 2, 180, 60), Line(9.5f, 8.3f, 8, 9.6f, 2), Line(8, 9.6f, 8, 10.2f, 2),
                  Circle(8, 12.8f, 1.2f)});
}
Shape Bolt() {
    return Polygon({9.5f, 1.8f, 4, 9, 7.6f, 9, 6.3f, 14.2f, 12, 6.8f, 8.3f, 6.8f});
}
Shape Eye() {
    // The inner Minus is the opening without the pupil. Taking that away from the outer ellipse
    // leaves the rim and the pupil.
    return Minus(Ellipse(8, 8, 6.2f, 3.8f), Minus(Ellipse(8, 8, 5, 2.8f), Circle(8, 8, 2.1f)));
}
Shape Magnifier() {
    // The handle starts inside the band of the ring, which crosses the diagonal at about 9.6, so
    // the two join.
    return Union({Arc(6.8f, 6.8f, 3.9f, 1.6f, 0, 360), Line(9.7f, 9.7f, 13.5f, 13.5f, 2.4f)});
}
Shape RefreshArrows() {
    // The second arrow is the first turned by half a circle: (11, 4.5) answers to (5, 11.5). To
    // keep them matching, move (16 - x, 16 - y) along with (x, y).
    return Union({Arc(8, 8, 4.5f, 1.9f, 200, 340), Polygon({11, 4.5f, 14.2f, 5.5f, 12.4f, 8.6f}),
                  Arc(8, 8, 4.5f, 1.9f, 20, 160), Polygon({5, 11.5f, 1.8f, 10.5f, 3.6f, 7.4f})});
}

// Glyphs drawn at both the menu and the tool bar size.
void NewPage(Picture& p) {
    p.Fill(Page(), kWhite);
    // The base colour of the blue tile this glyph is drawn on, so the plus looks cut out of the
    // page.
    p.Fill(Plus(8, 9, 2.6f, 1.6f), Rgb(58, 110, 190));
}
void Landscape(Picture& p) {
    p.Fill(RoundRect(2.5f, 3.5f, 13.5f, 12.5f, 0.8f), kWhite);
    p.Fill(Polygon({3.5f, 11.5f, 7, 6.5f, 9.5f, 9.5f, 11, 8, 12.5f, 11.5f}), Rgb(60, 150, 80));
    p.Fill(Circle(10.8f, 5.8f, 1.2f), Rgb(225, 140, 40));
}
void Box(Picture& p) {
    p.Fill(Polygon({8, 2.5f, 13.5f, 5.3f, 13.5f, 11, 8, 13.8f, 2.5f, 11, 2.5f, 5.3f}), kWhite);
    // The three edges meet at (8, 8.3), which makes the flat hexagon read as a solid box.
    p.Fill(Union({Line(8, 8.3f, 8, 13.5f, 0.9f), Line(2.8f, 5.5f, 8, 8.3f, 0.9f), Line(13.2f, 5.5f, 8, 8.3f, 0.9f)}),
           Rgb(225, 140, 40));
}
Shape PlayTriangle() {
    return Polygon({5, 3.5f, 12.5f, 8, 5, 12.5f});
}
Shape PauseBars() {
    return Union({Rect(4.5f, 4, 7, 12), Rect(9, 4, 11.5f, 12)});
}
// The arrow buttons: one chevron or two, rotated to point their way.
Shape OneChevron() {
    return Chevron(7.5f, 8, 4, 2.2f);
}
Shape TwoChevrons() {
    return Union({Chevron(5.7f, 8, 4, 2), Chevron(9.7f, 8, 4, 2)});
}

// The program's logo for the about box and the first-start dialog: a ring and an arrow pointing on.
void OrvellaLogo(Picture& p) {
    p.Fill(Arc(8, 8, 5.2f, 1.8f, 0, 360), kWhite);
    p.Fill(Polygon({6.6f, 5.2f, 11.2f, 8, 6.6f, 10.8f}), Rgb(225, 140, 40));
}

// One output file: main makes a picture of the given size, lays the tile if there is one, then
// calls glyph. The name is a plain pointer, so it must refer to text that lives on, such as a
// literal.
struct IconDrawing {
    const char* name;
    int size;
    Colour tile;   // fully transparent: the glyph stands alone, without a tile
    std::function<void(Picture&)> glyph;
};

// main looks at the alpha alone, so the zero there is what suppresses the tile.
const Colour kNoTile{0, 0, 0, 0};

// A bare tick: green with a darker rim, so it reads on light and dark backgrounds alike and is not
// taken for a tick box.
void Tick(Picture& p) {
    const Colour green = Rgb(60, 150, 80);
    // The same stroke is painted twice, wide and dark, then narrow and light. The difference of
    // the widths leaves a rim of (3.6 - 2.2) / 2 = 0.7 units.
    const auto stroke = [](float w) {
        return Union({Line(2.6f, 8.6f, 6.2f, 12.2f, w), Line(6.2f, 12.2f, 13.4f, 3.6f, w)});
    };
    p.Fill(stroke(3.6f), Shade(green, 0.62f));
    p.Fill(stroke(2.2f), Shade(green, 1.15f));
}

std::vector<IconDrawing> EditorIcons() {
    // Tile colours. The glyph lambdas in the table capture none of them and spell their colours
    // out, so a change here has to be repeated there where a detail should match its tile.
    const Colour blue = Rgb(58, 110, 190), green = Rgb(60, 150, 80), red = Rgb(195, 60, 55),
                 orange = Rgb(225, 140, 40), purple = Rgb(125, 80, 170), teal = Rgb(40, 140, 150),
                 grey = Rgb(110, 118, 130), gold = Rgb(205, 165, 40), brown = Rgb(150, 100, 60);
    // Turns a one-colour shape into a painter. The shape is captured by copy, because the argument
    // is gone by the time main calls the painter.
    auto white = [](Shape s) { return [s](Picture& p) { p.Fill(s, kWhite); }; };

    // Each row becomes one file, so two rows with the same name would overwrite each other. The
    // two logo names differ only in case but share one drawing, so a file system that ignores case
    // loses nothing.
    std::vector<IconDrawing> icons = {
        // scene page
        {"editicon.png", 16, orange, white(Pencil())},
        {"viewicon.png", 16, teal, white(Eye())},
        {"refreshicon.png", 16, green, white(RefreshArrows())},
        {"starticon.png", 16, green, white(PlayTriangle())},
        {"pauseicon.png", 16, orange, white(PauseBars())},
        {"1leftarrow.png", 16, blue, white(Rotated(OneChevron(), 180))},
        {"2leftarrow.png", 16, blue, white(Rotated(TwoChevrons(), 180))},
        {"1rightarrow.png", 16, blue, white(OneChevron())},
        {"2rightarrow.png", 16, blue, white(TwoChevrons())},
        // The view buttons name their files by habit: "1downarrow.png" is the one-step *up* button.
        {"1downarrow.png", 16, blue, white(Rotated(OneChevron(), -90))},
        {"2uparrow.png", 16, blue, white(Rotated(TwoChevrons(), -90))},
        {"1downarrow1.png", 16, blue, white(Rotated(OneChevron(), 90))},
        {"3downarrow.png", 16, blue, white(Rotated(TwoChevrons(), 90))},
        {"backh.png", 16, purple, white(Union({Rect(2.8f, 3, 4.6f, 13), Rotated(ArrowRight(8, 8, 4.6f), 180)}))},
        {"back.png", 16, purple, white(Union({Rect(3, 2.8f, 13, 4.6f), Rotated(ArrowRight(8, 8.6f, 4.6f), -90)}))},
        {"zoomminus.png", 16, teal, [](Picture& p) {
             p.Fill(Magnifier(), kWhite);
             // Centred on (6.8, 6.8), the middle of the lens, as is the plus of the next icon.
             p.Fill(Line(5, 6.8f, 8.6f, 6.8f, 1.4f), kWhite);
         }},
        {"zoomplus.png", 16, teal, [](Picture& p) {
             p.Fill(Magnifier(), kWhite);
             p.Fill(Plus(6.8f, 6.8f, 1.9f, 1.4f), kWhite);
         }},
        // menus
        {"newicon.png", 16, blue, NewPage},
        {"openicon.png", 16, gold, white(Folder())},
        {"saveicon.png", 16, blue, Disk},
        {"saveasicon.png", 16, blue, [](Picture& p) {
             Disk(p);
             // The pen stroke goes over the finished disk, so it must come second.
             p.Fill(Line(8.5f, 13.5f, 14, 8, 2.2f), Rgb(225, 140, 40));
         }},
        {"compil.png", 16, grey, white(Gear(8, 8, 5.6f))},
        {"quiticon.png", 16, red, white(Cross(8, 8, 3.6f, 2.4f))},
        {"imageicon.png", 16, teal, Landscape},
        {"objeticon.png", 16, orange, Box},
        {"eventicon.png", 16, purple, white(Bolt())},
        {"toolbaricon.png", 16, grey, white(Union({RoundRect(2, 6, 5.5f, 10, 0.6f), RoundRect(6.3f, 6, 9.8f, 10, 0.6f),
                                                   RoundRect(10.5f, 6, 14, 10, 0.6f)}))},
        {"preficon.png", 16, grey, white(Union({Line(3, 5, 13, 5, 1.4f), Line(3, 11, 13, 11, 1.4f), Circle(6, 5, 1.9f),
                                                Circle(10.5f, 11, 1.9f)}))},
        {"saveWSicon.png", 16, teal, [](Picture& p) {
             // The bars overlap at the corners; as one union they fill without seams.
             p.Fill(Union({Rect(2.5f, 3, 13.5f, 4.8f), Rect(2.5f, 3, 4.3f, 13), Rect(2.5f, 11.2f, 13.5f, 13),
                           Rect(11.7f, 3, 13.5f, 13), Rect(6.5f, 3, 7.6f, 13)}),
                    kWhite);
         }},
        {"helpicon.png", 16, blue, white(Question())},
        // condition and action choosers: a condition is a test (a tick), an action a step forward
        {"conditionicon.png", 16, purple, white(Union({Line(3.5f, 8.5f, 6.8f, 11.8f, 2.2f),
                                                      Line(6.8f, 11.8f, 12.8f, 4.8f, 2.2f)}))},
        {"actionicon.png", 16, green, white(ArrowRight(8, 8, 5))},
        // scene context menu
        {"editpropicon.png", 16, orange, [](Picture& p) {
             // The text lines get shorter downwards to leave room for the pen stroke, which runs
             // from the lower left to the upper right.
             p.Fill(Union({Line(3, 4, 9, 4, 1.3f), Line(3, 7, 8, 7, 1.3f), Line(3, 10, 6.5f, 10, 1.3f)}), kWhite);
             p.Fill(Line(7.5f, 13, 13.5f, 7, 2.3f), kWhite);
         }},
        {"editnom.png", 16, orange, [](Picture& p) {
             p.Fill(Union({Line(3, 4, 8, 4, 1.6f), Line(5.5f, 4, 5.5f, 11, 1.6f)}), kWhite);
             p.Fill(Line(8, 13, 13.5f, 7.5f, 2.3f), kWhite);
         }},
        {"addicon.png", 16, green, white(Plus(8, 8, 4.5f, 2.6f))},
        {"deleteicon.png", 16, red, white(Cross(8, 8, 3.8f, 2.5f))},
        {"copyicon.png", 16, blue, [](Picture& p) {
             // The rear sheet is tinted and painted first, so the white front sheet stands out
             // where they overlap.
             p.Fill(RoundRect(2.5f, 2.5f, 10, 11, 0.6f), Rgb(200, 215, 240));
             p.Fill(RoundRect(6, 5, 13.5f, 13.5f, 0.6f), kWhite);
         }},
        {"cuticon.png", 16, red, white(Union({Arc(5, 11.5f, 1.8f, 1.2f, 0, 360), Arc(11, 11.5f, 1.8f, 1.2f, 0, 360),
                                              Line(6.3f, 10.2f, 11, 2.5f, 1.3f), Line(9.7f, 10.2f, 5, 2.5f, 1.3f)}))},
        {"pasteicon.png", 16, brown, [](Picture& p) {
             p.Fill(RoundRect(3, 3, 13, 14, 1), kWhite);
             // The clip sticks out above the board's top edge at y = 3, so it is painted after the
             // board.
             p.Fill(RoundRect(5.5f, 1.8f, 10.5f, 4.5f, 0.8f), Rgb(90, 60, 35));
             p.Fill(Union({Line(5, 8, 11, 8, 1.1f), Line(5, 11, 9.5f, 11, 1.1f)}), Rgb(150, 100, 60));
         }},
        // image lists
        {"jeueditor.png", 16, blue, [](Picture& p) {
             p.Fill(RoundRect(2, 5, 14, 11.5f, 3), kWhite);
             p.Fill(Plus(5.5f, 8.2f, 1.6f, 1.1f), Rgb(58, 110, 190));
             p.Fill(Union({Circle(10.5f, 7.4f, 0.9f), Circle(12, 9, 0.9f)}), Rgb(195, 60, 55));
         }},
        {"sceneeditor.png", 16, green, [](Picture& p) {
             p.Fill(RoundRect(2.5f, 3.5f, 13.5f, 12.5f, 0.8f), kWhite);
             p.Fill(Rect(3.5f, 9.5f, 12.5f, 11.5f), Rgb(60, 150, 80));
             p.Fill(Circle(7, 7.5f, 1.6f), Rgb(225, 140, 40));
         }},
        {"info.png", 16, blue, white(Union({Circle(8, 4.3f, 1.3f), RoundRect(6.9f, 6.5f, 9.1f, 12.8f, 0.5f)}))},
        {"message.png", 16, teal, white(Union({RoundRect(2, 3, 14, 10.5f, 2.2f), Polygon({4.5f, 9, 8, 9, 4, 13.5f})}))},
        {"warning.png", 16, gold, [](Picture& p) {
             p.Fill(Polygon({8, 2, 14.3f, 13.5f, 1.7f, 13.5f}), kWhite);
             p.Fill(Union({Line(8, 6, 8, 9.8f, 1.6f), Circle(8, 11.7f, 0.9f)}), kInk);
         }},
        {"error.png", 16, red, [](Picture& p) {
             p.Fill(Circle(8, 8, 5.6f), kWhite);
             // Repeats the base colour of the red tile, so the cross looks cut through the disc.
             p.Fill(Cross(8, 8, 2.6f, 1.9f), Rgb(195, 60, 55));
         }},
        // tool bars
        {"newicon24.png", 24, blue, NewPage},
        {"openicon24.png", 24, gold, white(Folder())},
        {"saveicon24.png", 24, blue, Disk},
        {"imageicon24.png", 24, teal, Landscape},
        {"objeticon24.png", 24, orange, Box},
        {"eventicon24.png", 24, purple, white(Bolt())},
        {"refreshicon24.png", 24, green, white(RefreshArrows())},
        {"starticon24.png", 24, green, white(PlayTriangle())},
        {"stopicon24.png", 24, orange, white(PauseBars())},
        // dialogs: status mark, preferences band, credits and first-start logos
        {"ok.png", 16, kNoTile, Tick},
        {"wizard.png", 64, purple, white(Union({Line(3.5f, 12.5f, 10, 6, 1.4f),
                                                Polygon({11.5f, 1.8f, 12.3f, 3.7f, 14.3f, 4.2f, 12.7f, 5.4f, 13.1f, 7.4f,
                                                         11.5f, 6.3f, 9.9f, 7.4f, 10.3f, 5.4f, 8.7f, 4.2f, 10.7f, 3.7f}),
                                                Circle(4.5f, 4.5f, 0.8f), Circle(13, 11, 0.7f)}))},
        {"OV-logo.png", 96, blue, OrvellaLogo},
        {"ov-logo.png", 96, blue, OrvellaLogo},
        {"powered-tw.png", 32, blue, white(Union({Arc(8, 8, 5, 1.6f, 0, 360), Line(8, 3, 8, 13, 1.4f)}))},
        {"powered-cpp.png", 32, grey, white(Union({Arc(6.5f, 8, 3.8f, 1.5f, 40, 320), Plus(11.5f, 6, 1.8f, 1), Plus(11.5f, 10.5f, 1.8f, 1)}))},
        {"powered-gcc.png", 32, brown, white(Gear(8, 8, 5.6f))},
        {"powered-cmake.png", 32, teal, white(Polygon({8, 2.5f, 13.5f, 13, 2.5f, 13}))},
        {"powered-sfml.png", 32, green, white(Union({Arc(8, 8, 5, 1.5f, 0, 360), Circle(8, 8, 1.6f)}))},
        {"powered-wx.png", 32, orange, white(Union({Line(2.5f, 4, 8, 12, 1.6f), Line(8, 12, 13.5f, 4, 1.6f)}))},
    };
    return icons;
}

// The image bank's pictures: the folder button, the search button and "remove from folder".
std::vector<IconDrawing> ImageBankIcons() {
    const Colour gold = Rgb(205, 165, 40), teal = Rgb(40, 140, 150), red = Rgb(195, 60, 55);
    return {
        {"dossier.png", 16, gold, [](Picture& p) {
             p.Fill(Folder(), kWhite);
             // The same value as gold above, which this lambda does not capture: the stripe looks
             // like a gap that shows the tile.
             p.Fill(Rect(3.2f, 7, 12.8f, 7.9f), Rgb(205, 165, 40));
         }},
        {"searchicon.png", 16, teal, [](Picture& p) { p.Fill(Magnifier(), kWhite); }},
        {"remove.png", 16, red, [](Picture& p) { p.Fill(RoundRect(3, 6.8f, 13, 9.2f, 0.8f), kWhite); }},
    };
}

// The program's own icon: a ring on a blue tile.
Picture ProgramIcon(int size) {
    Picture p(size);
    Tile(p, Rgb(58, 110, 190));
    // The ring covers the radii 3 to 5.4, which leaves a gap around the centre dot of radius 1.2.
    p.Fill(Arc(8, 8, 4.2f, 2.4f, 0, 360), kWhite);
    p.Fill(Circle(8, 8, 1.2f), Rgb(225, 140, 40));
    return p;
}

bool WritePng(const Picture& p, const std::string& path) {
    // SFML picks the file format by the extension of the path, and the folder must already exist.
    // On failure the caller gets false and can go on with the next picture.
    if (p.ToImage().saveToFile(path)) return true;
    std::fprintf(stderr, "make_editor_icons: cannot write %s\n", path.c_str());
    return false;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    // Low byte first, as the icon format requires on any machine: 1128 is 0x0468 and goes out as
    // 68 04.
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// An .ico holding one 32-bit image (BGRA rows bottom-up, then an all-zero AND mask).
bool WriteIco(const Picture& p, const std::string& path) {
    const int n = p.Size();
    // The mask has one bit per pixel, with rows padded to four bytes: a width of 16 needs 2 bytes
    // and takes 4.
    const int maskRow = ((n + 31) / 32) * 4;
    // Header, colour rows and mask: 40 + 1024 + 64 = 1128 bytes for 16 pixels. The directory entry
    // states this size, so it must match what is appended below.
    const unsigned imageBytes = 40 + n * n * 4 + maskRow * n;
    std::vector<std::uint8_t> out;
    Put16(out, 0), Put16(out, 1), Put16(out, 1);                           // header: icon, one image
    // Width and height have one byte each. 256 wraps to 0, which the format reads as 256; larger
    // pictures cannot be described.
    out.push_back(n), out.push_back(n), out.push_back(0), out.push_back(0);  // w, h, palette, reserved
    // Planes, bits per pixel, data size, and the offset of the data: 6 bytes of header plus 16 of
    // directory entry make 22.
    Put16(out, 1), Put16(out, 32), Put32(out, imageBytes), Put32(out, 22);
    // The height is doubled because the format counts the colour rows and the mask rows together.
    Put32(out, 40), Put32(out, n), Put32(out, n * 2), Put16(out, 1), Put16(out, 32);   // BITMAPINFOHEADER
    // No compression, then the size of the colour rows alone; the resolution and palette fields
    // stay zero.
    Put32(out, 0), Put32(out, n * n * 4), Put32(out, 0), Put32(out, 0), Put32(out, 0), Put32(out, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            const Colour& c = p.At(x, y);
            out.push_back(Picture::Byte(c.b)), out.push_back(Picture::Byte(c.g));
            out.push_back(Picture::Byte(c.r)), out.push_back(Picture::Byte(c.a));
        }
    // Zero mask bits hide nothing, so the alpha channel alone decides what shows.
    out.insert(out.end(), maskRow * n, 0);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // f is tested first, so a failed open never reaches fwrite. A short write counts as failure
    // too.
    const bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing flushes the buffered bytes, so a full disk may show up only here.
    if (f && std::fclose(f) != 0) return false;
    if (!ok) std::fprintf(stderr, "make_editor_icons: cannot write %s\n", path.c_str());
    return ok;
}

// ---- example game pictures --------------------------------------------------------------------

bool WriteExamplePictures(const std::string& dir) {
    bool ok = true;
    {   // the ball the player steers
        Picture p(32);
        p.Fill(Circle(8, 8, 7.2f), Rgb(150, 30, 30));
        // The radius is 0.7 smaller than the disc below, which leaves a dark rim.
        p.FillGradient(Circle(8, 8, 6.5f), Rgb(250, 110, 90), Rgb(190, 40, 40));
        p.Fill(Ellipse(6, 5.2f, 2.2f, 1.4f), Rgb(255, 255, 255, 0.7f));
        ok &= WritePng(p, dir + "/balle.png");
    }
    {   // a star to collect
        Picture p(32);
        std::vector<float> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, alternating between the radii 7.2 and 3. The angle
            // starts at -90 degrees, so the first tip points up, at (8, 1.1).
            const float r = i % 2 ? 3 : 7.2f, a = -kPi / 2 + i * kPi / 5;
            pts.push_back(8 + r * std::cos(a));
            pts.push_back(8.3f + r * std::sin(a));
        }
        p.Fill(Polygon(pts), Rgb(190, 130, 20));
        // Same outline again, so the first colour survives only in partly covered pixels. At half
        // coverage a third of it remains: 0.25 of the total 0.75.
        p.FillGradient(Polygon(pts), Rgb(255, 235, 110), Rgb(240, 170, 30));
        ok &= WritePng(p, dir + "/etoile.png");
    }
    {   // a block of wall
        Picture p(32);
        // The mortar fills the picture to its edges. The bricks keep 0.5 units from the border and
        // 1 unit from each other, so blocks placed side by side show an even joint.
        p.Fill(Rect(0, 0, 16, 16), Rgb(120, 80, 50));
        p.Fill(Union({Rect(0.5f, 0.5f, 7.5f, 7.5f), Rect(8.5f, 0.5f, 15.5f, 7.5f), Rect(0.5f, 8.5f, 3.5f, 15.5f),
                      Rect(4.5f, 8.5f, 11.5f, 15.5f), Rect(12.5f, 8.5f, 15.5f, 15.5f)}),
               Rgb(185, 120, 75));
        ok &= WritePng(p, dir + "/mur.png");
    }
    return ok;
}

// ---- expression editor ------------------------------------------------------------------------

// The radical sign of the root buttons, drawn in ink on a transparent ground like a button label.
Shape Radical(float x0) {
    // x0 shifts the sign, but the top bar always ends at x = 15, so a larger x0 shortens the bar:
    // from 8.6 for x0 = 1, from 9.1 for 1.5.
    return Union({Line(x0, 9.5f, x0 + 2, 8.6f, 1.3f), Line(x0 + 2, 8.6f, x0 + 4.6f, 13.6f, 1.6f),
                  Line(x0 + 4.6f, 13.6f, x0 + 7.6f, 2.6f, 1.3f), Line(x0 + 7.6f, 2.6f, 15, 2.6f, 1.3f)});
}

bool WriteExpressionPictures(const std::string& res) {
    const Colour blue = Rgb(58, 110, 190);
    bool ok = true;
    {   // the window icon: an expression between parentheses
        Picture p(16);
        Tile(p, blue);
        // Each parenthesis is an arc centred beyond the middle: the left one lies at 9.6 - 6 =
        // 3.6, the right one at 6.4 + 6 = 12.4. The right one passes through angle 0, hence the
        // limits 320 and 40.
        p.Fill(Union({Arc(9.6f, 8, 6, 1.6f, 140, 220), Arc(6.4f, 8, 6, 1.6f, 320, 40), Plus(8, 8, 2.2f, 1.5f)}),
               kWhite);
        ok &= WritePng(p, res + "/expressionicon.png");
    }
    {   // square root of x
        Picture p(16);
        p.Fill(Radical(1), kInk);
        p.Fill(Cross(12, 8.8f, 1.8f, 1.2f), blue);
        ok &= WritePng(p, res + "/sqrt.png");
    }
    {   // n-th root: the index n above the radical's tick
        Picture p(16);
        p.Fill(Radical(1.5f), kInk);
        // The letter is two stems joined by the upper half of a circle; the stems stand at 2.6 -
        // 1.4 and 2.6 + 1.4.
        p.Fill(Union({Line(1.2f, 3.4f, 1.2f, 6.6f, 0.9f), Arc(2.6f, 4.6f, 1.4f, 0.9f, 180, 360),
                      Line(4, 4.6f, 4, 6.6f, 0.9f)}),
               blue);
        p.Fill(Cross(12.3f, 8.8f, 1.8f, 1.2f), blue);
        ok &= WritePng(p, res + "/nth root.png");
    }
    return ok;
}


// The object editor's pictures: the compass between the direction toggles, and the image strip's
// adding slot and unknown-image slot (drawn at the slot's size, shown unscaled).
bool WriteObjectEditorPictures(const std::string& res) {
    const Colour green = Rgb(60, 150, 80), red = Rgb(195, 60, 55), grey = Rgb(120, 120, 128);
    bool ok = true;
    {   // eight ticks around a ring, the one pointing right (direction 0) longer and red
        // An odd size puts the design centre in the middle of a pixel: 8 × 25 / 16 = 12.5, the
        // centre of pixel 12.
        Picture p(25);
        p.Fill(Arc(8, 8, 4.6f, 1, 0, 360), kInk);
        std::vector<Shape> ticks;
        // Starts at 1 because direction 0 gets the red arrow below. Angles grow clockwise, so d =
        // 2 points down.
        for (int d = 1; d < 8; ++d)
            ticks.push_back(Rotated(Line(12.2f, 8, 14.6f, 8, 1.1f), d * 45.f));
        p.Fill(Union(ticks), kInk);
        // Painted after the ring, so the red crosses it unbroken.
        p.Fill(Union({Line(9.5f, 8, 15.2f, 8, 1.4f), Polygon({15.8f, 8, 13.2f, 6.4f, 13.2f, 9.6f})}), red);
        p.Fill(Circle(8, 8, 1.2f), kInk);
        ok &= WritePng(p, res + "/direction.png");
    }
    {   // a dashed frame with a plus: where a new image goes
        Picture p(96);
        std::vector<Shape> dashes;
        // Six dashes a side, starting at 1.5, 3.7 and so on to 12.5. The round ends add 0.5 to
        // each length of 1.2, so a pitch of 2.2 leaves gaps of 0.5.
        for (float t = 1.5f; t < 14; t += 2.2f) {
            dashes.push_back(Line(t, 1.5f, t + 1.2f, 1.5f, 0.5f));
            dashes.push_back(Line(t, 14.5f, t + 1.2f, 14.5f, 0.5f));
            dashes.push_back(Line(1.5f, t, 1.5f, t + 1.2f, 0.5f));
            dashes.push_back(Line(14.5f, t, 14.5f, t + 1.2f, 0.5f));
        }
        p.Fill(Union(dashes), grey);
        p.Fill(Circle(8, 8, 4.2f), green);
        p.Fill(Plus(8, 8, 2.4f, 1.2f), kWhite);
        ok &= WritePng(p, res + "/addimage.png");
    }
    {   // a picture crossed out in red: a name no image of the bank bears
        Picture p(96);
        p.Fill(RoundRect(2, 3, 14, 13, 0.8f), grey);
        // Inset by 0.7, so the grey below remains as a frame.
        p.Fill(RoundRect(2.7f, 3.7f, 13.3f, 12.3f, 0.5f), kWhite);
        p.Fill(Polygon({3.5f, 11.5f, 7, 6.5f, 9.5f, 9.5f, 11, 8, 12.5f, 11.5f}), Rgb(170, 175, 180));
        p.Fill(Cross(8, 8, 4, 1.3f), red);
        ok &= WritePng(p, res + "/errorimage.png");
    }
    return ok;
}

// ---- event templates --------------------------------------------------------------------------

// Two sheets of events, the front one with a dashed blank to fill in.
void TemplateGlyph(Picture& p) {
    // The rear sheet comes first and is translucent, so the tile tints it and it recedes behind
    // the front one.
    p.Fill(RoundRect(5.2f, 2.6f, 13.4f, 12.2f, 1), Rgb(255, 255, 255, 0.55f));
    p.Fill(RoundRect(2.6f, 4.6f, 10.8f, 14.2f, 1), kWhite);
    p.Fill(Union({Rect(4, 6.6f, 9.4f, 7.6f), Rect(4, 11.6f, 8, 12.6f)}), kInk);
    // Three dashes of 1.2 at a pitch of 2.1; they end at 9.4, level with the text line above.
    p.Fill(Union({Rect(4, 9.1f, 5.2f, 10.1f), Rect(6.1f, 9.1f, 7.3f, 10.1f), Rect(8.2f, 9.1f, 9.4f, 10.1f)}),
           Rgb(225, 140, 40));
}

bool WriteTemplatePictures(const std::string& res) {
    bool ok = true;
    // Both sizes come from one drawing. The first element names its type so that the list's type
    // can be deduced; the second may then be a bare pair of braces.
    for (const auto& [name, size] : {std::pair<const char*, int>{"template.png", 48}, {"templateicon.png", 16}}) {
        Picture p(size);
        Tile(p, Rgb(125, 80, 170));
        TemplateGlyph(p);
        ok &= WritePng(p, res + "/" + name);
    }
    return ok;
}


// ---- events sheet: folder rows and the sheet's context menu -----------------------------------

// A folder drawn without a tile: it sits on the folder row's own colour.
void FolderRowGlyph(Picture& p) {
    const Colour rim = Rgb(150, 110, 25);
    // The back with its tab, as one dark outline. The next two fills are inset by 0.6 and leave it
    // as the rim.
    p.Fill(Union({RoundRect(1.2f, 3, 7.2f, 6.2f, 1), RoundRect(1.2f, 4.4f, 14.8f, 13.6f, 1)}), rim);
    p.Fill(RoundRect(1.8f, 3.6f, 6.6f, 6, 0.7f), Rgb(225, 185, 70));
    p.Fill(RoundRect(1.8f, 5, 14.2f, 13, 0.7f), Rgb(215, 170, 50));
    // The front flap slants and has its own rim, so it must come after the back it partly covers.
    p.Fill(Polygon({3.2f, 7, 15.2f, 7, 14.2f, 13.6f, 1.2f, 13.6f}), rim);
    p.FillGradient(Polygon({3.7f, 7.6f, 14.5f, 7.6f, 13.7f, 13, 1.9f, 13}), Rgb(255, 225, 120), Rgb(235, 185, 55));
}

// The sheet's "delete the conditions" and "delete the actions": the chooser's mark with a red cross
// badge in the corner.
void DeleteBadge(Picture& p) {
    // The white disc is 0.8 larger than the red one and separates the badge from the mark beneath.
    // Call this last, after tile and mark.
    p.Fill(Circle(11.6f, 11.6f, 4), Rgb(255, 255, 255));
    p.Fill(Circle(11.6f, 11.6f, 3.2f), Rgb(195, 60, 55));
    p.Fill(Cross(11.6f, 11.6f, 1.5f, 1.1f), kWhite);
}

bool WriteEventsSheetPictures(const std::string& res) {
    const Colour blue = Rgb(58, 110, 190), purple = Rgb(125, 80, 170), green = Rgb(60, 150, 80);
    bool ok = true;
    {
        Picture p(48);
        FolderRowGlyph(p);
        ok &= WritePng(p, res + "/dossier48.png");
    }
    // The fold button of a folder row: up when it can fold, down when it can open.
    for (const auto& [name, degrees] : {std::pair<const char*, float>{"haut24.png", -90}, {"bas24.png", 90}}) {
        Picture p(24);
        Tile(p, blue);
        // The chevron points right by itself, so -90 turns it up for haut24.png and 90 turns it
        // down for bas24.png.
        p.Fill(Rotated(Chevron(7, 8, 3.6f, 2.4f), degrees), kWhite);
        ok &= WritePng(p, res + "/" + name);
    }
    {
        Picture p(16);
        Tile(p, purple);
        // Smaller and further to the upper left than the chooser's tick, since the badge takes the
        // lower right corner.
        p.Fill(Union({Line(2.5f, 7, 5.3f, 9.8f, 2), Line(5.3f, 9.8f, 10.5f, 3.6f, 2)}), kWhite);
        DeleteBadge(p);
        ok &= WritePng(p, res + "/deletecondition.png");
    }
    {
        Picture p(16);
        Tile(p, green);
        // Shrunk from half length 5 to 4 and moved to the upper left, again to make room for the
        // badge.
        p.Fill(ArrowRight(6.2f, 6.4f, 4), kWhite);
        DeleteBadge(p);
        ok &= WritePng(p, res + "/deleteaction.png");
    }
    return ok;
}

// ---- events sheet cells -----------------------------------------------------------------------

// The marks in front of an entry of the events grid (an inverted condition, a global entry) and
// the comment picture of the sheet's menu.
bool WriteEventCellPictures(const std::string& res) {
    const Colour red = Rgb(195, 60, 55), blue = Rgb(58, 110, 190), gold = Rgb(205, 165, 40);
    bool ok = true;
    {   // "not": a barred circle
        Picture p(16);
        Tile(p, red);
        // The bar's ends lie about 4.5 from the centre, within the ring's band, so they do not
        // stick out.
        p.Fill(Union({Arc(8, 8, 4.6f, 1.8f, 0, 360), Line(4.8f, 11.2f, 11.2f, 4.8f, 1.8f)}), kWhite);
        ok &= WritePng(p, res + "/contraire.png");
    }
    {   // the whole scene: a globe with its meridian and parallels
        Picture p(16);
        Tile(p, blue);
        // The meridian is a narrow ellipse with a smaller one cut out. The parallels at 5.2 and
        // 10.8 are shorter than the middle one because the ring is narrower there.
        p.Fill(Union({Arc(8, 8, 5, 1.3f, 0, 360), Minus(Ellipse(8, 8, 2.6f, 5), Ellipse(8, 8, 1.5f, 4)),
                      Line(3.2f, 8, 12.8f, 8, 1.1f), Line(4.2f, 5.2f, 11.8f, 5.2f, 0.9f),
                      Line(4.2f, 10.8f, 11.8f, 10.8f, 0.9f)}),
               kWhite);
        ok &= WritePng(p, res + "/global.png");
    }
    {   // a speech bubble holding two lines of text
        Picture p(16);
        Tile(p, gold);
        // The tail starts at y = 9, inside the bubble that ends at 10.5, so the two join into one
        // outline.
        p.Fill(Union({RoundRect(2, 3, 14, 10.5f, 2.2f), Polygon({4.5f, 9, 8, 9, 4, 13.5f})}), kWhite);
        p.Fill(Union({Line(4.5f, 5.6f, 11.5f, 5.6f, 1.1f), Line(4.5f, 8, 9.5f, 8, 1.1f)}), kInk);
        ok &= WritePng(p, res + "/commentaire.png");
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_editor_icons <res folder> [<examples folder>]\n");
        return 2;
    }
    const std::string res = argv[1];
    // Updated with &=, which still calls the function on its right after a failure. One unwritable
    // file thus does not keep the others from being drawn.
    bool ok = true;
    std::vector<IconDrawing> icons = EditorIcons();
    // The list is a temporary that lives until the loop ends, so its elements can be moved out
    // instead of copying their painters.
    for (IconDrawing& icon : ImageBankIcons()) icons.push_back(std::move(icon));
    for (const IconDrawing& icon : icons) {
        Picture p(icon.size);
        if (icon.tile.a > 0)
            Tile(p, icon.tile);
        // After the tile, which would otherwise cover the glyph.
        icon.glyph(p);
        ok &= WritePng(p, res + "/" + icon.name);
    }
    ok &= WriteIco(ProgramIcon(16), res + "/icon16.ico");
    ok &= WriteExpressionPictures(res);
    ok &= WriteObjectEditorPictures(res);
    ok &= WriteTemplatePictures(res);
    ok &= WriteEventsSheetPictures(res);
    ok &= WriteEventCellPictures(res);
    // The example pictures are drawn only when a second folder is given.
    if (argc > 2) ok &= WriteExamplePictures(argv[2]);
    // 1 means that at least one file could not be written; 2 is kept for wrong usage.
    return ok ? 0 : 1;
}
