/*
 * Shows a splash first and puts off loading the game until it ends. CreateSplash has to run before
 * LoadSplashLogo and Main, which both reach through FormSplash. A key, a click or the timer leads
 * to EndSplash, which gives the splash up, runs Form_Load and only then shows the main window.
 */
#include "dialogs/dialog_design.h"
#include "engine/form_vorn.h"
#include "platform/png_picture.h"
#include "shell/shell_windows.h"

namespace {

// In twips: at 15 per pixel the splash comes to 348 by 127 pixels.
constexpr int kSplashWidth = 5220;
constexpr int kSplashHeight = 1905;
constexpr int kSplashMilliseconds = 3000;

} // namespace

void FormVorn::CreateSplash()
{
    const dialog_design::Twips px(m_platform.twipsPerPixel());
    FormSplash = std::make_unique<SplashWindow>();
    SplashWindow &splash = *FormSplash;
    splash.window = dialog_design::makeDialog(m_platform, px, platform::DialogFrame::Borderless,
                                              ApplicationName(), kSplashWidth, kSplashHeight,
                                              platform::rgb(0, 0, 0));
    platform::Surface &client = splash.window->client();
    splash.ImageLogo = m_platform.createImageView(client);
    splash.Timer1 = m_platform.createTimer();
    splash.Timer1->setInterval(kSplashMilliseconds);

    // Hooked to both the client area and the logo on it, so a click on either ends the splash.
    auto end = [this](int, int, int, int) { EndSplash(); };
    splash.window->onKeyDown = [this](int, int) { EndSplash(); };
    client.onMouseDown = end;
    splash.ImageLogo->onMouseDown = end;
    splash.Timer1->onTimeout = [this] { EndSplash(); };
}

void FormVorn::LoadSplashLogo()
{
    platform::Surface &client = FormSplash->window->client();
    platform::ImageView &logo = *FormSplash->ImageLogo;
    logo.setPicture(platform::readPngPicture(QStringLiteral(":/assets/splash_logo.png")));
    logo.move((client.width() - logo.width()) / 2, (client.height() - logo.height()) / 2);
}

void FormVorn::Main()
{
    FormSplash->window->centreOnScreen();
    FormSplash->window->showModeless();
    FormSplash->Timer1->setEnabled(true);
}

void FormVorn::EndSplash()
{
    // The timer runs from Main until the first of the three ends the splash.
    if (!FormSplash || !FormSplash->Timer1->isEnabled() || m_bEnded)
        return;
    // With the timer off, the check above turns away a further key or click.
    FormSplash->Timer1->setEnabled(false);
    FormSplash->window->hide();
    // The splash never shows again: its window, logo and what the window
    // kept for drawing go once the handler that ended it has returned.
    m_platform.destroyLater(std::shared_ptr<SplashWindow>(std::move(FormSplash)));
    Form_Load();
    m_platform.mainWindow().show();
}

void FormVorn::Form_Load()
{
    BuildTables();
    m_platform.mainWindow().setTitle(ApplicationName() + QStringLiteral(" v") + CurrentVersion());
    LoadSettings();
    // Set last, once the settings are read: until then Form_QueryUnload and Form_SessionSave save
    // nothing.
    m_bLoaded = true;
}
