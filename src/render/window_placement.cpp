/*
 * Gives the main window its opening size and state from the stored settings, setting the minimum
 * size first and full screen last.
 */
#include "dialogs/twips.h"
#include "engine/form_vorn.h"
#include "engine/minimum_window_size.h"

void FormVorn::PlaceMainWindow(const StoredWindowSize &stored)
{
    platform::MainWindow &window = m_platform.mainWindow();
    const MinimumWindowSize minimum = minimumWindowSize(m_iTwipsPerPixel);
    window.setMinimumOuterSize(minimum.width, minimum.height);
    int width = kDesignWidth;
    int height = kDesignHeight;
    if (!stored.maximized) {
        // A stored 0 keeps the designed measure, for width and height separately. The sizes stored
        // with a maximized window are not used.
        if (stored.width != 0)
            width = pixelsFromTwips(stored.width, m_iTwipsPerPixel);
        if (stored.height != 0)
            height = pixelsFromTwips(stored.height, m_iTwipsPerPixel);
    }
    window.setOuterSize(width, height);
    // A window that opens maximized returns to its designed size, centred,
    // when the player restores it.
    window.centreOnScreen();
    if (stored.maximized)
        window.setMaximized();
    if (m_bFullScreen)
        window.setFullScreen(true);
}
