#include "engine/form_vorn.h"

void FormVorn::PlaySoundEffect(SoundEffect effect)
{
    if (!m_bSoundEffects)
        return;
    // With no server the effect is skipped.
    m_platform.audio().playEffect(effect);
}

void FormVorn::CheckAudioDevice()
{
    if (m_bSoundEffects || m_bMusic)
        m_platform.audio().prepare();
    m_platform.audio().checkOutputDevice([this, alive = std::weak_ptr<int>(m_lifetime)](bool present) {
        if (present || alive.expired())
            return;
        m_storedSoundChoices = std::pair(m_bSoundEffects, m_bMusic);
        m_bSoundEffects = false;
        m_bMusic = false;
        DisableSoundItems();
        // The answer may come after the options have reached the menu.
        MenuSound->setChecked(false);
        MenuMusic->setChecked(false);
    });
}
