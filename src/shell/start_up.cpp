#include "engine/form_vorn.h"

void FormVorn::Form_Load()
{
    BuildTables();
    m_platform.mainWindow().setTitle(ApplicationName() + QStringLiteral(" v") + CurrentVersion());
    LoadSettings();
    m_bLoaded = true;
}
