#include "engine/form_vorn.h"

void FormVorn::PlaceDialog(platform::Dialog &dialog)
{
    platform::MainWindow &window = m_platform.mainWindow();
    // Title bar, menu bar and frame above the client area: the dialog's top
    // edge lies that far below the main window's top, whatever its size.
    const int aboveClient = window.outerHeight() - window.client().height();
    dialog.moveTo(window.outerLeft() + (window.outerWidth() - dialog.outerWidth()) / 2,
                  window.outerTop() + aboveClient);
}
