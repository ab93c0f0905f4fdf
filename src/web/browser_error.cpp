#include "engine/form_vorn.h"

// The window itself arrives with the dialog windows; the address is kept.
void FormVorn::ShowBrowserError(const QString &DocName)
{
    m_sBrowserErrorAddress = DocName;
}
