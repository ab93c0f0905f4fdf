#include "desktop/qt_platform.h"
#include "desktop/widgets/application_icon.h"
#include "engine/form_vorn.h"
#include "shell/command_line.h"
#include "shell/ui_language.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Large blocks (a decoded track, the window's pictures) get pages of
    // their own and give them back when freed. Left to itself the allocator
    // moves this limit up after the first such block is freed, and the next
    // track is then grown inside the heap, leaving its old copies resident.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The names come first: --version prints them.
    QCoreApplication::setApplicationName(QStringLiteral("ZonkoFlarq"));
    QCoreApplication::setApplicationVersion(FormVorn::CurrentVersion());
    QCoreApplication::setOrganizationName(QStringLiteral("ZonkoFlarq"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zonkoflarq.org"));
    {
        // --help and --version answer before the application connects to
        // the window system, so they work where there is no display; a
        // plain application object connects to none. A line that does not
        // read here may hold the toolkit's own options (-platform): it is
        // read again once the application has taken those out.
        QCoreApplication early(argc, argv);
        shell::installTranslationsFromEnvironment(early);
        const shell::CommandLine line = shell::readCommandLine(QCoreApplication::arguments());
        if (line.outcome == shell::CommandLine::Outcome::Exit)
            return shell::finishWithout(line);
    }

    // Whole device pixels per board pixel: at a ratio of 1.5 neighbouring
    // cells would come out one device pixel apart in size.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // One id for the desktop file, the AppStream entry and the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zonkoflarq.ZonkoFlarq"));

    // Before anything is said: the command line's help speaks the player's language too.
    shell::installTranslationsFromEnvironment(app);

    const shell::CommandLine line = shell::readCommandLine(QCoreApplication::arguments());
    if (line.outcome != shell::CommandLine::Outcome::Run)
        return shell::finishWithout(line);

    platform::QtPlatform toolkit;
    if (line.seed)
        toolkit.setRandomSeed(*line.seed);
    // The splash shows from here, before the other windows are made; the
    // main window loads and shows when the splash ends.
    FormVorn game(toolkit, FormVorn::SplashFirst{});
    platform::setApplicationIconAfterFirstFrame(QGuiApplication::desktopFileName());
    return app.exec();
}
