#include "engine/form_vorn.h"
#include "render/round_half_even.h"
#include "render/minimum_window_size.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::rgb;

// Space kept free around the strip of board and status bar, in pixels.
constexpr int kMargin = 7;
constexpr int kBoardTop = 30;

// Layout figures round to the nearest pixel, an exact half to the even one.
constexpr auto roundEven = roundHalfEven;

// Grows the window to its minimum in the same resize, so that the layout
// below already works on the grown client area.
void applyMinimumOuterSize(platform::MainWindow &window, int twipsPerPixel)
{
    const MinimumWindowSize minimum = minimumWindowSize(twipsPerPixel);
    const int width = window.outerWidth();
    const int height = window.outerHeight();
    if (width < minimum.width || height < minimum.height)
        window.setOuterSize(std::max(width, minimum.width), std::max(height, minimum.height));
}

} // namespace

void FormVorn::Form_Resize()
{
    platform::MainWindow &window = m_platform.mainWindow();
    if (window.isMinimized()) {
        SetPause(true);
        return;
    }
    // Any other resize of a paused game, the restore after minimizing too,
    // brings the player back into the game.
    if (m_bPaused)
        SetPause(false);

    applyMinimumOuterSize(window, m_iTwipsPerPixel);
    platform::Surface &client = window.client();
    const int SW = client.width();
    const int SH = client.height();

    client.setBackground(rgb(96, 96, 96));
    client.clear();
    PictureNext->clear();

    const int statusWidth = PictureStatusBar->width();
    const int availableHeight = std::max(SH - 2 * kMargin - LabelNT->height() - kBoardTop, 1);
    const int availableWidth = std::max(SW - 2 * kMargin - statusWidth, 1);

    // The board keeps the 7 by 10 proportions of its cells.
    int boardWidth = 0;
    int boardHeight = 0;
    if (availableHeight * 7 > availableWidth * 10) {
        boardWidth = availableWidth;
        boardHeight = roundEven(availableWidth * 10 / 7.0);
    } else {
        boardHeight = availableHeight;
        boardWidth = roundEven(availableHeight * 7 / 10.0);
    }
    PictureBg->setGeometry(PictureBg->left(), kBoardTop, boardWidth, boardHeight);
    PictureStatusBar->move(PictureStatusBar->left(), kBoardTop);

    PictureBg->clear();
    LayoutMessage();

    // Even cells keep the quarters of a block whole for the laser's redraws.
    m_iCellSize = std::int16_t(2 * (boardWidth / 7 / 2));
    const int c = m_iCellSize;
    boardWidth = 7 * c;
    boardHeight = 10 * c;

    const int boardLeft = roundEven((SW - boardWidth - statusWidth) / 2.0);
    PictureBg->setGeometry(boardLeft, kBoardTop, boardWidth, boardHeight);
    PictureStatusBar->setGeometry(boardLeft + boardWidth, kBoardTop, statusWidth, boardHeight);

    const int taglineWidth = LabelNT0->width();
    const int linkWidth = LabelNT->width();
    const double centredLeft = (SW - taglineWidth - linkWidth) / 2.0;
    const int taglineLeft = centredLeft > kMargin ? roundEven(centredLeft) : kMargin;
    LabelNT0->move(taglineLeft, SH - kMargin - LabelNT0->height());
    LabelNT->move(taglineLeft + taglineWidth, SH - kMargin - LabelNT->height());
    LineNT->setGeometry(taglineLeft + taglineWidth, SH - kMargin, linkWidth, 1);
    LineNT->clear();

    PictureStatusBar->drawLine(0, 0, 0, boardHeight, rgb(48, 48, 48));

    PaintFrame();
    PaintBoard();

    PictureBlock->resize(c, c);
    PictureLaserBomb->resize(c, c);
    PictureBlinkBlock->resize(c, c);
    if (m_iTargetCol != 0 && GameMode == mode::Puzzle)
        PictureBlinkBlock->move((m_iTargetCol - 1) * c, (m_iTargetRow - 1) * c);
    PictureBlinkBlock->setBackground(rgb(0, 0, 0));
    PictureBlinkBlock->clear();

    PaintBlock(1, 1, 0, cell::BombBlock, target::BombTile, quarter::Whole, 1, 0, 0);

    // The falling tile's picture is of the old size: the next paint redraws it.
    m_bBlockDrawn = false;
    if (m_iState != state::NoGame && m_iState != state::StartUpScreen) {
        PaintNextBlock();
        // Only a block that still falls has a tile; once it has landed its
        // old cell may be empty again, and drawing there would show a block
        // that is not in the game.
        if (m_iState == state::Falling)
            MoveFallingBlock(false);
    }
}
