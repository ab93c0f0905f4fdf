#include "engine/form_vorn.h"

void FormVorn::Form_Load()
{
    BuildTables();
    m_platform.mainWindow().setTitle(ApplicationName() + QStringLiteral(" v") + CurrentVersion());
    LoadSettings();
}

void FormVorn::Form_QueryUnload()
{
    StopOldTimer();
    ListFinishedGameNow();
    SaveName();
    SaveSettings();
    StopMusic();
}

// Until the shell has its own shutdown, Exit closes the window like its close box.
void FormVorn::ExitProgram()
{
    Form_QueryUnload();
}
