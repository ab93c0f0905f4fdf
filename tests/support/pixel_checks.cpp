/*
 * Checks a painted surface against a function giving the expected colour at each position, and
 * words the first mismatch for a test message. Rows are scanned from the top, each from the left,
 * and the scan stops there.
 */
#include "pixel_checks.h"

QString colourText(platform::Rgb c)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(platform::redOf(c))
        .arg(platform::greenOf(c))
        .arg(platform::blueOf(c));
}

QString firstDifference(const platform::Surface &surface,
                        const std::function<platform::Rgb(int, int)> &expected)
{
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const platform::Rgb want = expected(x, y);
            if (surface.pixel(x, y) != want)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourText(surface.pixel(x, y)), colourText(want));
        }
    }
    return {};
}
