#include "engine/form_vorn.h"
#include "platform/logging.h"

#include <QUrl>

#include <memory>

namespace {

// Only the game's own addresses leave it: the maker's site over http(s) and
// the maker's mail address. Whatever else reaches here (a changed constant,
// a text from the store one day) is refused rather than handed to a program
// that would open files or run things for other schemes.
bool IsOwnAddress(const QString &address, bool web)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (!web)
        return address == QStringLiteral("mailto:") + FormVorn::MakerMailAddress();
    const QUrl site(FormVorn::MakerWebAddress());
    const bool httpScheme = url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http");
    return httpScheme && url.host() == site.host() && url.port() == site.port() && url.userInfo().isEmpty();
}

} // namespace

void FormVorn::StartDoc(const QString &DocName, bool bURL)
{
    if (!IsOwnAddress(DocName, bURL)) {
        qCWarning(lcLinks) << "not one of the game's addresses, not opened:" << DocName;
        return;
    }
    // The launcher may answer later (the browser starts in the background);
    // a late "no program" still shows the fallback window.
    const std::weak_ptr<int> alive = m_lifetime;
    m_platform.openDocument(DocName, [this, alive, DocName, bURL](platform::LaunchOutcome outcome) {
        if (alive.expired())
            return; // the browser answered after the game was gone
        if (bURL && outcome == platform::LaunchOutcome::NoProgram)
            ShowBrowserError(DocName);
    });
}

void FormVorn::LabelNT_Click()
{
    StartDoc(MakerWebAddress(), true);
}
