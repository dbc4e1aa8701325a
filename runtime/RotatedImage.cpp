/*
 * Builds a copy of a picture turned clockwise on screen by a number of degrees, in a new image
 * sized to hold it. It walks the new pixels and looks each one up in the source by the opposite
 * turn, which leaves no holes inside the turned picture.
 */
#include "runtime/RotatedImage.h"

#include <cmath>

sf::Image RotatedImage(const sf::Image& source, int direction) {
    const double radians = static_cast<double>(direction) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const int width = static_cast<int>(source.getSize().x);
    const int height = static_cast<int>(source.getSize().y);
    // A 40 × 20 picture at 90 degrees has s = 1 and c near 0, giving 20 × 40.
    const int newWidth = static_cast<int>(std::ceil(std::fabs(s) * height + std::fabs(c) * width));
    const int newHeight = static_cast<int>(std::ceil(std::fabs(c) * height + std::fabs(s) * width));

    sf::Image turned;
    if (newWidth <= 0 || newHeight <= 0) return turned;
    // Transparent, not opaque black: the corners the picture leaves uncovered are not solid.
    turned.create(static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight), sf::Color(0, 0, 0, 0));
    for (int i = 0; i < newHeight; ++i) {
        for (int j = 0; j < newWidth; ++j) {
            const int dx = j - newWidth / 2;
            const int dy = i - newHeight / 2;
            // Offsets are taken from the centres: in that example, new pixel (10, 0) has dy = -20
            // and reads source pixel (0, 10).
            const int sx = width / 2 + static_cast<int>(c * dx + s * dy);
            const int sy = height / 2 + static_cast<int>(c * dy - s * dx);
            if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
                turned.setPixel(static_cast<unsigned>(j), static_cast<unsigned>(i),
                                source.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy)));
            }
        }
    }
    return turned;
}
