#include "engine/form_vorn.h"
#include "engine/minimum_window_size.h"
#include "engine/round_half_even.h"
#include "render/scene_layout.h"
#include "render/status_panel.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::rgb;

// Space kept free around the strip of board and status bar, and the
// board's top, in pixels as designed; they grow with the scene's scale.
constexpr int kMargin = 7;
constexpr int kBoardTop = 30;

int scaled(const FormVorn &form, int designed)
{
    return roundHalfEven(designed * form.SceneScale());
}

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

// Places the board and the status bar in the client area (SW by SH pixels)
// and sets the cell size from the room left for them.
void layoutBoard(FormVorn &form, int SW, int SH)
{
    const int statusWidth = form.PictureStatusBar->width();
    const int margin = scaled(form, kMargin);
    const int boardTop = scaled(form, kBoardTop);
    const int availableHeight = std::max(SH - 2 * margin - form.LabelNT->height() - boardTop, 1);
    const int availableWidth = std::max(SW - 2 * margin - statusWidth, 1);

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
    form.PictureBg->setGeometry(form.PictureBg->left(), boardTop, boardWidth, boardHeight);
    form.PictureStatusBar->move(form.PictureStatusBar->left(), boardTop);

    form.PictureBg->clear();
    form.LayoutMessage();

    // Even cells keep the quarters of a block whole for the laser's redraws.
    form.m_iCellSize = std::int16_t(2 * (boardWidth / 7 / 2));
    const int c = form.m_iCellSize;
    boardWidth = 7 * c;
    boardHeight = 10 * c;

    const int boardLeft = roundEven((SW - boardWidth - statusWidth) / 2.0);
    form.PictureBg->setGeometry(boardLeft, boardTop, boardWidth, boardHeight);
    form.PictureStatusBar->setGeometry(boardLeft + boardWidth, boardTop, statusWidth, boardHeight);
}

// The tagline and the link label, centred along the bottom edge.
void layoutBottomLabels(FormVorn &form, int SW, int SH)
{
    const int taglineWidth = form.LabelNT0->width();
    const int linkWidth = form.LabelNT->width();
    const int margin = scaled(form, kMargin);
    const double centredLeft = (SW - taglineWidth - linkWidth) / 2.0;
    const int taglineLeft = centredLeft > margin ? roundEven(centredLeft) : margin;
    form.LabelNT0->move(taglineLeft, SH - margin - form.LabelNT0->height());
    form.LabelNT->move(taglineLeft + taglineWidth, SH - margin - form.LabelNT->height());
    form.LineNT->setGeometry(taglineLeft + taglineWidth, SH - margin, linkWidth, std::max(scaled(form, 1), 1));
    form.LineNT->clear();
}

// The cell-sized tiles on the board follow the new cell size.
void resizeBoardTiles(FormVorn &form)
{
    const int c = form.m_iCellSize;
    form.PictureBlock->resize(c, c);
    form.PictureLaserBomb->resize(c, c);
    form.PictureBlinkBlock->resize(c, c);
    if (form.m_iTargetCol != 0 && form.GameMode == mode::Puzzle)
        form.PictureBlinkBlock->move((form.m_iTargetCol - 1) * c, (form.m_iTargetRow - 1) * c);
    form.PictureBlinkBlock->setBackground(rgb(0, 0, 0));
    form.PictureBlinkBlock->clear();

    form.PaintBlock(1, 1, 0, cell::BombBlock, target::BombTile, quarter::Whole, 1, 0, 0);
}

// The preview and the falling block of a running game, at the new size.
void redrawGamePieces(FormVorn &form)
{
    // The falling tile's picture is of the old size: the next paint redraws it.
    form.m_bBlockDrawn = false;
    if (form.m_iState == state::NoGame || form.m_iState == state::StartUpScreen)
        return;
    form.PaintNextBlock();
    // Only a block that still falls has a tile; once it has landed its old
    // cell may be empty again, and drawing there would show a block that is
    // not in the game.
    if (form.m_iState == state::Falling)
        form.MoveFallingBlock(false);
}

// Scale Everything: the client area's size against the designed window's,
// never below the design.
double sceneScaleFor(const FormVorn &form, int SW, int SH)
{
    if (!form.m_bScaleEverything)
        return 1.0;
    return std::max(1.0, std::min(double(SW) / FormVorn::kDesignWidth, double(SH) / FormVorn::kDesignHeight));
}

// Everything drawn at the design's size times the scale: the status bar's
// contents, the bottom line and the message's text and picture.
void applySceneScale(FormVorn &form, double scale)
{
    const double old = form.SceneScale();
    form.m_dSceneScale = scale;
    form.LayoutStatusPanel();
    const QFont bottomLine = status_panel::designFont(status_panel::kBottomLinePoints * scale, false);
    form.LabelNT0->setFont(bottomLine);
    form.LabelNT->setFont(bottomLine);
    form.LabelMessage->setPointSize(form.LabelMessage->font().pointSizeF() / old * scale);
    if (form.ImageMessage->isVisible())
        form.ImageMessage->setPicture(scene::messageLogo(form));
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
    scene::layout(*this, window);
    // The pictures of the old size are gone.
    m_platform.giveBackFreeMemory();
}

void scene::layout(FormVorn &form, platform::MainWindow &window)
{
    applyMinimumOuterSize(window, form.m_iTwipsPerPixel);
    // The client area, below the menu bar: SW by SH pixels.
    platform::Surface &client = window.client();
    const int SW = client.width();
    const int SH = client.height();
    if (const double scale = sceneScaleFor(form, SW, SH); scale != form.SceneScale())
        applySceneScale(form, scale);

    client.setBackground(rgb(96, 96, 96));
    client.clear();
    form.PictureNext->clear();

    layoutBoard(form, SW, SH);
    layoutBottomLabels(form, SW, SH);
    form.PictureStatusBar->drawLine(0, 0, 0, form.PictureBg->height(), rgb(48, 48, 48));

    form.PaintFrame();
    form.PaintBoard();
    resizeBoardTiles(form);
    redrawGamePieces(form);
}
