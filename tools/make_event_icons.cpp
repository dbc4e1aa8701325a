// Draws the icons of condition and action codes: a coloured tile with a simple white glyph per
// picture stem, at 16 and 24 pixels, into <res>/actions/ and <res>/conditions/. The drawing uses
// only arithmetic on fixed shapes, so the same program writes the same pixels every time.
//
// Usage: make_event_icons <res folder>

#include "catalogue/EventIconTable.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Channels are plain int so that sums and products such as 204 * 7 fit. Nothing clamps them before
// Draw casts to 8 bits, so keep each within 0 to 255.
struct Rgb {
    int r, g, b;
};

// Shapes are laid out on a 16-unit square, whatever the picture size.
enum class Ink { Glyph, Tile };

// covers answers whether a point, in the 16-unit layout square, lies inside the shape. Shapes in a
// Glyph are painted in list order, and Ink::Tile paints the tile's colour back over earlier ones,
// which is how holes are cut.
struct Shape {
    Ink ink;
    std::function<bool(double x, double y)> covers;
};

using Glyph = std::vector<Shape>;

Shape Rect(double x0, double y0, double x1, double y1, Ink ink = Ink::Glyph) {
    // The lambda copies its bounds, since it is called long after Rect has returned. The low edges
    // belong to the rectangle and the high ones do not, so two rectangles sharing an edge never
    // both claim a point.
    return {ink, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape Frame(double x0, double y0, double x1, double y1, double t, Ink ink = Ink::Glyph) {
    return {ink, [=](double x, double y) {
                // Inside the outer bounds but outside the hole inset by t. Frame(2.5, 2.5, 10, 10,
                // 1.5) leaves a hole from 4 to 8.5; once 2t reaches a side's length the hole is
                // empty and the frame is solid.
                return x >= x0 && x < x1 && y >= y0 && y < y1 &&
                       !(x >= x0 + t && x < x1 - t && y >= y0 + t && y < y1 - t);
            }};
}

// Ellipse, filled or as a ring of thickness t (t <= 0: filled); `side` keeps the part with
// x - cx of that sign only (0: whole).
Shape Ellipse(double cx, double cy, double rx, double ry, double t = 0, int side = 0, Ink ink = Ink::Glyph) {
    return {ink, [=](double x, double y) {
                // The product is negative only on the side opposite to `side`; points exactly on
                // the centre line are kept for both halves.
                if (side != 0 && (x - cx) * side < 0) {
                    return false;
                }
                const double outer = ((x - cx) * (x - cx)) / (rx * rx) + ((y - cy) * (y - cy)) / (ry * ry);
                if (outer > 1.0) {
                    return false;
                }
                if (t <= 0) {
                    return true;
                }
                // The hole is a second ellipse with both half-axes shortened by t: 4.5 by 6.2 with
                // t = 1.4 gives 3.1 by 4.8. A ring too thick to leave a hole counts as filled,
                // which also avoids dividing by zero below.
                const double ix = rx - t;
                const double iy = ry - t;
                if (ix <= 0 || iy <= 0) {
                    return true;
                }
                return ((x - cx) * (x - cx)) / (ix * ix) + ((y - cy) * (y - cy)) / (iy * iy) > 1.0;
            }};
}

Shape Disc(double cx, double cy, double r, Ink ink = Ink::Glyph) {
    return Ellipse(cx, cy, r, r, 0, 0, ink);
}

Shape Ring(double cx, double cy, double r, double t, int side = 0, Ink ink = Ink::Glyph) {
    return Ellipse(cx, cy, r, r, t, side, ink);
}

Shape Line(double x0, double y0, double x1, double y1, double t, Ink ink = Ink::Glyph) {
    return {ink, [=](double x, double y) {
                const double dx = x1 - x0;
                const double dy = y1 - y0;
                const double length2 = dx * dx + dy * dy;
                // u is the position along the segment of the point nearest to (x, y), 0 at the
                // start and 1 at the end. A segment of no length uses 0 and becomes a disc of
                // diameter t.
                double u = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
                // Clamping gives round ends that reach t / 2 beyond the end points: Line(8, 3.5,
                // 8, 12.5, 2.5) covers y from 2.25 to 13.75.
                u = std::clamp(u, 0.0, 1.0);
                const double px = x0 + u * dx - x;
                const double py = y0 + u * dy - y;
                return px * px + py * py <= (t / 2) * (t / 2);
            }};
}

Shape Triangle(double x0, double y0, double x1, double y1, double x2, double y2, Ink ink = Ink::Glyph) {
    return {ink, [=](double x, double y) {
                // Each value tells by its sign on which side of one edge the point lies. Inside,
                // the signs never conflict, whichever way round the corners are listed; zero means
                // on an edge and counts as inside. The three corners must not coincide, or every
                // point would pass.
                const double d0 = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
                const double d1 = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
                const double d2 = (x0 - x2) * (y - y2) - (y0 - y2) * (x - x2);
                const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
                const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
                return !(negative && positive);
            }};
}

// The head is 4 units long and 6 wide, and the shaft stops at its base so that its round end stays
// hidden. Arrow(3, 8, 13.5, 8) has its base at x = 9.5 and head corners at (9.5, 11) and (9.5, 5).
// The two ends must differ, because the direction is divided by the length.
Glyph Arrow(double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double head = 4.0;
    const double bx = x1 - ux * head;
    const double by = y1 - uy * head;
    return {Line(x0, y0, bx, by, 2.0), Triangle(x1, y1, bx - uy * 3.0, by + ux * 3.0, bx + uy * 3.0, by - ux * 3.0)};
}

// Keeps the order of the parts, and so the order of painting.
Glyph Join(std::initializer_list<Glyph> parts) {
    Glyph all;
    for (const Glyph& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// tile fills the background, gives the darker edge through Darker, and is the colour that
// Ink::Tile shapes paint with.
struct Design {
    Rgb tile;
    Glyph glyph;
};

const Rgb kBlue{52, 101, 164}, kOrange{206, 92, 0}, kTeal{17, 138, 128}, kPurple{117, 80, 123}, kGreen{78, 154, 6},
    kRed{204, 0, 0}, kBrown{143, 89, 2}, kGrey{85, 87, 83}, kPink{173, 52, 110}, kNavy{32, 74, 135}, kOlive{116, 120, 0},
    kCyan{6, 120, 168};

std::map<std::string, Design> Designs() {
    // Keys must equal the table's stems letter for letter, case included. main stops on a stem
    // without an entry, while an entry that no stem asks for is silently left undrawn.
    std::map<std::string, Design> d;
    d["add"] = {kGreen, {Line(8, 3.5, 8, 12.5, 2.5), Line(3.5, 8, 12.5, 8, 2.5)}};
    d["position"] = {kBlue,
                     {Ring(8, 8, 4.5, 1.5), Line(8, 1.5, 8, 5, 1.5), Line(8, 11, 8, 14.5, 1.5), Line(1.5, 8, 5, 8, 1.5),
                      Line(11, 8, 14.5, 8, 1.5), Disc(8, 8, 1.2)}};
    // Order matters: the solid square hides the corner of the frame behind it, then the
    // tile-coloured square hollows it out to a rim 1.5 wide.
    d["duplicate"] = {kTeal, {Frame(2.5, 2.5, 10, 10, 1.5), Rect(6, 6, 13.5, 13.5), Rect(7.5, 7.5, 12, 12, Ink::Tile)}};
    d["animation"] = {kPurple,
                      {Frame(2, 3, 14, 13, 1.5), Rect(5, 3, 6.5, 13), Rect(9.5, 3, 11, 13), Rect(2, 7.25, 14, 8.75)}};
    d["direction"] = {kTeal, Join({Arrow(3, 8, 13.5, 8), {Disc(3.5, 8, 1.6)}})};
    d["create"] = {kGreen, {Frame(2.5, 4.5, 11.5, 13.5, 1.5), Line(12, 1.5, 12, 7.5, 2), Line(9, 4.5, 15, 4.5, 2)}};
    d["ecarter"] = {kOrange,
                    {Rect(7.25, 2.5, 8.75, 13.5), Triangle(1.5, 8, 5.5, 4.5, 5.5, 11.5),
                     Triangle(14.5, 8, 10.5, 4.5, 10.5, 11.5)}};
    d["force"] = {kOrange, Arrow(3, 13, 13.5, 2.5)};
    d["forceVers"] = {kOrange, Join({Arrow(2, 8, 10, 8), {Ring(12.5, 8, 2.6, 1.2)}})};
    d["delete"] = {kRed, {Line(4, 4, 12, 12, 2.5), Line(12, 4, 4, 12, 2.5)}};
    d["var"] = {kGreen, {Frame(2, 4, 14, 12, 1.5), Rect(4.5, 6.5, 6, 9.5), Rect(7, 6.5, 11.5, 7.75), Rect(7, 8.25, 11.5, 9.5)}};
    d["sprite"] = {kPink, {Frame(2, 3, 14, 13, 1.3), Triangle(3.5, 11.5, 7.5, 6, 11, 11.5), Disc(10.8, 6.2, 1.5)}};
    d["planicon"] = {kNavy,
                     {Frame(1.5, 1.5, 8.5, 8.5, 1.3), Frame(4.5, 4.5, 11.5, 11.5, 1.3), Rect(7.5, 7.5, 14.5, 14.5)}};
    // The ring is cut into the white body in the tile's colour, between radii 1.5 and 2.8.
    d["camera"] = {kGrey, {Rect(2, 5, 14, 13), Rect(5, 3.5, 9, 5), Ring(8, 9, 2.8, 1.3, 0, Ink::Tile), Disc(8, 9, 1)}};
    d["mouse"] = {kGrey, {Ellipse(8, 8, 4.5, 6.2, 1.4), Line(8, 2, 8, 7.5, 1.3), Line(3.5, 7.5, 12.5, 7.5, 1.3)}};
    d["timer"] = {kBrown, {Ring(8, 8.5, 5.5, 1.5), Line(8, 8.5, 8, 5, 1.5), Line(8, 8.5, 10.5, 10, 1.5), Rect(6.5, 1, 9.5, 2.5)}};
    d["opacity"] = {kCyan, {Ring(8, 8, 5.5, 1.4), Ellipse(8, 8, 5.5, 5.5, 0, -1)}};
    d["visibilite"] = {kCyan, {Ellipse(8, 8, 6.5, 4, 1.3), Disc(8, 8, 2.2)}};
    // With side 1 both rings keep only their right half, giving two arcs around the same centre.
    d["son"] = {kPurple,
                {Rect(2, 6, 5, 10), Triangle(4, 8, 8.5, 3, 8.5, 13), Ring(8.5, 8, 3.5, 1.2, 1), Ring(8.5, 8, 6, 1.2, 1)}};
    d["music"] = {kPurple, {Ellipse(5.5, 12, 2.6, 2), Line(7.6, 12, 7.6, 3, 1.5), Line(7.6, 3.5, 12.5, 5.5, 2)}};
    d["goscene"] = {kBlue, Join({{Frame(7, 2, 14, 14, 1.5)}, Arrow(1.5, 8, 10.5, 8)})};
    // The tile-coloured rectangle opens the top of the ring before the upright stroke is drawn in
    // the gap; placed last, it would erase the stroke down to y = 7.
    d["quit"] = {kRed, {Ring(8, 8.5, 5.2, 1.6), Rect(6, 1, 10, 7, Ink::Tile), Line(8, 2, 8, 8, 2)}};
    d["texte"] = {kNavy, {Rect(3, 2.5, 13, 4.5), Rect(7, 2.5, 9, 13.5), Rect(5.5, 12, 10.5, 13.5)}};
    d["uneaction"] = {kGreen, {Triangle(4.5, 2.5, 13, 8, 4.5, 13.5)}};
    d["scene"] = {kBlue, {Frame(1.5, 3, 14.5, 13, 1.3), Triangle(3, 11.5, 7, 6.5, 10, 11.5), Triangle(8, 11.5, 10.5, 8.5, 13, 11.5)}};
    d["collision"] = {kRed, {Ring(6, 8, 4, 1.4), Ring(10, 8, 4, 1.4)}};
    d["keyboard"] = {kGrey,
                     {Frame(1.5, 4, 14.5, 12, 1.2), Rect(3.5, 6, 5, 7.5), Rect(6, 6, 7.5, 7.5), Rect(8.5, 6, 10, 7.5),
                      Rect(11, 6, 12.5, 7.5), Rect(4.5, 9, 11.5, 10.2)}};
    d["toujours"] = {kGreen, {Ring(5, 8, 3.2, 1.4), Ring(11, 8, 3.2, 1.4)}};
    d["egal"] = {kOlive, {Rect(3, 5, 13, 7), Rect(3, 9, 13, 11)}};
    d["surObjet"] = {kPink, {Frame(2, 2, 10, 10, 1.3), Triangle(7, 7, 14.5, 10, 10, 14.5)}};
    d["depart"] = {kGreen, {Line(4, 2, 4, 14.5, 1.6), Triangle(4.5, 2.5, 13, 5.5, 4.5, 8.5)}};
    d["nbObjet"] = {kOlive, {Disc(4, 11, 2), Disc(8, 5, 2), Disc(12, 11, 2)}};
    d["arret"] = {kRed, {Rect(4, 4, 12, 12)}};
    d["vitesse"] = {kOrange, {Rect(1.5, 4, 9, 5.5), Rect(3.5, 7.25, 11, 8.75), Rect(1.5, 10.5, 9, 12),
                              Triangle(10, 3.5, 15, 8, 10, 12.5)}};
    return d;
}

Rgb Darker(const Rgb& c) {
    // Multiplying before dividing keeps the integer result close: 52 * 7 / 10 is 36, whereas 7 /
    // 10 alone would be 0.
    return {c.r * 7 / 10, c.g * 7 / 10, c.b * 7 / 10};
}

// Rounded tile with a darker edge, then the glyph; 4 x 4 samples per pixel give smooth edges.
sf::Image Draw(const Design& design, unsigned size) {
    const Rgb edge = Darker(design.tile);
    const Rgb white{255, 255, 255};
    sf::Image image;
    image.create(size, size, sf::Color::Transparent);
    const int samples = 4;
    // Layout units per pixel: 1 at 16 pixels, 2/3 at 24. The floating 16.0 is needed, since
    // integer division would give 0 at 24.
    const double unit = 16.0 / size;
    for (unsigned py = 0; py < size; ++py) {
        for (unsigned px = 0; px < size; ++px) {
            // Sums over the samples that fall on the tile only; a grows by 255 for each of them,
            // so it also counts them.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid: at 16 pixels, those of pixel 0
                    // are at 0.125, 0.375, 0.625 and 0.875.
                    const double x = (px + (sx + 0.5) / samples) * unit;
                    const double y = (py + (sy + 0.5) / samples) * unit;
                    // Tile: a square with corners of radius 3 inside a half-unit margin.
                    const double cx = std::clamp(x, 3.5, 12.5);
                    const double cy = std::clamp(y, 3.5, 12.5);
                    // Distance to the inner square from 3.5 to 12.5, zero inside it. At y = 8, x =
                    // 0.625 gives 2.875, which is edge, and x = 0.375 gives 3.125, which is
                    // outside.
                    const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                    // Skipping here also clips the glyph to the tile, as shapes are tested only
                    // afterwards.
                    if (d > 3.0) {
                        continue;
                    }
                    Rgb c = d > 2.0 ? edge : design.tile;
                    // No early exit: the last covering shape decides the colour, which the
                    // Ink::Tile cut-outs depend on.
                    for (const Shape& shape : design.glyph) {
                        if (shape.covers(x, y)) {
                            c = shape.ink == Ink::Glyph ? white : design.tile;
                        }
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += 255;
                }
            }
            const double n = samples * samples;
            // A pixel with no covered sample stays transparent, and the division by zero is
            // avoided.
            if (a > 0) {
                // Colour is averaged over covered samples but alpha over all 16, so edge pixels
                // fade without darkening. With 8 samples covered, the colour is divided by 8 and
                // alpha is 2040 / 16 = 127.5, rounded to 128.
                const double covered = a / 255;
                image.setPixel(px, py,
                               sf::Color(static_cast<sf::Uint8>(std::lround(r / covered)),
                                         static_cast<sf::Uint8>(std::lround(g / covered)),
                                         static_cast<sf::Uint8>(std::lround(b / covered)),
                                         static_cast<sf::Uint8>(std::lround(a / n))));
            }
        }
    }
    return image;
}

// Pictures the action chooser's tree shows besides the table's own.
const char* const kTreeOnlyActionStems[] = {"uneaction", "scene"};

}  // namespace

// Returns 2 for wrong arguments, 1 for a stem without a drawing or a failed save, and 0 on
// success. It stops at the first failure, leaving the pictures already saved, and creates no
// folders itself.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_event_icons <res folder>\n", stderr);
        return 2;
    }
    const std::string res = argv[1];
    const std::map<std::string, Design> designs = Designs();

    // The sets merge rows that share a stem, so each picture is drawn once per family; a stem
    // found in both families is drawn for each.
    std::map<IconFamily, std::set<std::string>> stems;
    for (IconFamily family : {IconFamily::Actions, IconFamily::Conditions}) {
        for (int i = 0; i < EventIconTable::RowCount(family); ++i) {
            stems[family].insert(EventIconTable::Row(family, i).stem);
        }
    }
    for (const char* stem : kTreeOnlyActionStems) {
        stems[IconFamily::Actions].insert(stem);
    }

    int written = 0;
    for (const auto& [family, names] : stems) {
        for (const std::string& stem : names) {
            const auto design = designs.find(stem);
            if (design == designs.end()) {
                std::fprintf(stderr, "no drawing for the stem %s\n", stem.c_str());
                return 1;
            }
            for (const bool small : {true, false}) {
                // The first four characters of the table's path are dropped and the folder from
                // the command line takes their place. substr throws if the path is shorter than
                // that.
                const std::string path = res + "/" + EventIconTable::StemPath(family, stem, small).substr(4);
                if (!Draw(design->second, small ? 16 : 24).saveToFile(path)) {
                    std::fprintf(stderr, "cannot write %s\n", path.c_str());
                    return 1;
                }
                // Counts files, not stems: two sizes for each stem of each family.
                ++written;
            }
        }
    }
    std::printf("%d pictures written under %s\n", written, res.c_str());
    return 0;
}
