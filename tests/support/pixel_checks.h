#pragma once

#include "platform/surface.h"
#include "test_game.h"

#include <QString>

#include <functional>

// "(r, g, b)", for messages.
QString colourText(platform::Rgb c);

// Every pixel of the surface against the expectation: the first difference
// as a message, or an empty string.
QString firstDifference(const platform::Surface &surface,
                        const std::function<platform::Rgb(int, int)> &expected);

// A game whose surfaces are sized for cells of c pixels, with no layout run.
struct Painting
{
    explicit Painting(int c)
    {
        game->m_iCellSize = std::int16_t(c);
        game->PictureBg->setGeometry(0, 0, 7 * c, 10 * c);
        game->PictureBlock->setGeometry(0, 0, c, c);
        game->PictureLaserBomb->setGeometry(0, 0, c, c);
    }
    TestGame game{1, false};
};
