#include "engine/form_vorn.h"

#include <algorithm>

void FormVorn::PlaceDialog(platform::Dialog &dialog)
{
    platform::MainWindow &window = m_platform.mainWindow();
    // A game filling the screen is played in its middle: a dialog at its top
    // edge would sit far from where the player looks.
    if (window.isFullScreen()) {
        dialog.centreOnScreen();
        return;
    }
    // Title bar, menu bar and frame above the client area: the dialog's top
    // edge lies that far below the main window's top, whatever its size.
    const int aboveClient = window.outerHeight() - window.client().height();
    int top = window.outerTop() + aboveClient;
    if (window.isMaximized())
        top += std::max(0, (window.client().height() - dialog.outerHeight()) / 2);
    dialog.moveTo(window.outerLeft() + (window.outerWidth() - dialog.outerWidth()) / 2, top);
}
