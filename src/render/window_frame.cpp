#include "engine/form_vorn.h"
#include "engine/round_half_even.h"

#include <algorithm>

namespace {

platform::Rgb grey(int level) { return platform::rgb(level, level, level); }

// Position of i in first..last as a share of the range. The layout keeps
// the range wider than one pixel; a window too small for its minimum still
// must not divide by nothing.
double shareOf(int i, int first, int last)
{
    return last > first ? double(i - first) / double(last - first) : 0.0;
}

} // namespace

void FormVorn::PaintFrame()
{
    platform::Surface &client = m_platform.mainWindow().client();
    const int SW = client.width();
    const int SH = client.height();
    const int L = PictureBg->left();
    const int T = PictureBg->top();
    const int W = PictureBg->width();
    const int H = PictureBg->height();
    const int S = PictureStatusBar->width();

    // Shading beside the strip: at most 50 pixels, darkening towards the board.
    const int last = L - 2;
    const int first = last <= 50 ? 0 : last - 50;
    // Each shade is two pixels wide and the next one covers its second
    // column, so only the last shows both.
    for (int i = first; i <= last; ++i)
        client.fillBox(i, T - 7, i == last ? i + 1 : i, T + H + 7,
                       grey(roundHalfEven(96 - shareOf(i, first, last) * 48)));

    const int from = L + W + S;
    const int to = std::min(SW, from + 50);
    for (int i = from; i <= to; ++i)
        client.fillBox(i, T - 7, i == to ? i + 1 : i, T + H + 7,
                       grey(roundHalfEven(shareOf(i, from, to) * 48 + 48)));

    // The bevels slope from the shading's outer ends in to the strip's edges.
    const int dl = roundHalfEven((L - first - 2) / 7.0);
    const int dr = roundHalfEven((to - W - S - L) / 7.0);
    for (int j = 0; j <= 7; ++j)
        client.drawLine(first + j * dl, T - 7 + j, to - j * dr, T - 7 + j, grey(96 - 8 * j));
    client.fillBox(0, 0, SW, T - 8, grey(96));
    for (int j = 0; j <= 7; ++j)
        client.drawLine(first + j * dl, T + H + 7 - j, to - j * dr, T + H + 7 - j, grey(96 - 8 * j));
    client.fillBox(0, T + H + 8, SW, SH, grey(96));

    client.drawLine(L, T + H, L + W + S, T + H, platform::rgb(82, 82, 82));
}
