#include "engine/form_vorn.h"

#include <memory>

namespace {

// Result codes as the desktop shell's launch call gives them: above 32 is
// success, 2 "not found" (no program for the address), 31 "no association".
constexpr std::int32_t kLaunched = 42;
constexpr std::int32_t kNoProgram = 2;
constexpr std::int32_t kOtherFailure = 31;

std::int32_t resultCode(platform::LaunchOutcome outcome)
{
    switch (outcome) {
    case platform::LaunchOutcome::Started:
        return kLaunched;
    case platform::LaunchOutcome::NoProgram:
        return kNoProgram;
    case platform::LaunchOutcome::Failed:
        break;
    }
    return kOtherFailure;
}

} // namespace

std::int32_t FormVorn::StartDoc(const QString &DocName, bool bURL)
{
    // The launcher may answer later (the browser starts in the background);
    // until it does, the launch counts as a success, and a late "no program"
    // still shows the fallback window.
    auto result = std::make_shared<std::int32_t>(kLaunched);
    const std::weak_ptr<int> alive = m_lifetime;
    m_platform.openDocument(DocName, [this, alive, DocName, bURL, result](platform::LaunchOutcome outcome) {
        *result = resultCode(outcome);
        if (alive.expired())
            return; // the browser answered after the game was gone
        if (bURL && *result == kNoProgram)
            ShowBrowserError(DocName);
    });
    return *result;
}

void FormVorn::LabelNT_Click()
{
    StartDoc(MakerWebAddress(), true);
}
