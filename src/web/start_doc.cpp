#include "engine/form_vorn.h"

#include <memory>

platform::LaunchOutcome FormVorn::StartDoc(const QString &DocName, bool bURL)
{
    // The launcher may answer later (the browser starts in the background);
    // until it does, the launch counts as started, and a late "no program"
    // still shows the fallback window.
    auto result = std::make_shared<platform::LaunchOutcome>(platform::LaunchOutcome::Started);
    const std::weak_ptr<int> alive = m_lifetime;
    m_platform.openDocument(DocName, [this, alive, DocName, bURL, result](platform::LaunchOutcome outcome) {
        *result = outcome;
        if (alive.expired())
            return; // the browser answered after the game was gone
        if (bURL && outcome == platform::LaunchOutcome::NoProgram)
            ShowBrowserError(DocName);
    });
    return *result;
}

void FormVorn::LabelNT_Click()
{
    StartDoc(MakerWebAddress(), true);
}
