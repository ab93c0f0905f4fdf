#include "engine/form_vorn.h"

void FormVorn::Form_Load()
{
    BuildTables();
    m_platform.mainWindow().setTitle(QStringLiteral("Zonko Flarq v") + CurrentVersion());
    LoadSettings();
}

void FormVorn::Form_QueryUnload()
{
    StopOldTimer();
    SaveName();
    StopMusic();
}
