#include "engine/form_vorn.h"
#include "render/scene_layout.h"

void FormVorn::SetFullScreen(bool on)
{
    m_bFullScreen = on;
    MenuFullScreen->setChecked(on);
    // The window system answers with a resize, which lays the window out.
    m_platform.mainWindow().setFullScreen(on);
}

void FormVorn::SetScaleEverything(bool on)
{
    m_bScaleEverything = on;
    MenuScaleEverything->setChecked(on);
    // No resize comes: the window is laid out again at once, and a paused
    // game stays paused.
    if (m_iCellSize != 0)
        scene::layout(*this, m_platform.mainWindow());
}
