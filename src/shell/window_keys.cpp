#include "engine/form_vorn.h"
#include "platform/input_codes.h"

bool FormVorn::WindowKey(int keyCode)
{
    // F11 is the Full Screen item's own key. Escape leaves full screen as on
    // every desktop; a dialog that is open takes Escape for itself.
    if (keyCode == platform::key::Escape && m_bFullScreen) {
        SetFullScreen(false);
        return true;
    }
    return false;
}
