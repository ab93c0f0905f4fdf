#include "desktop/qt_platform.h"
#include "desktop/widgets/qt_dialog.h"
#include "engine/form_vorn.h"
#include "settings/form_keys.h"
#include "settings/form_top_ten.h"
#include "settings/form_volume.h"
#include "shell/shell_windows.h"
#include "web/browser_error_window.h"
#include "scratch_store.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

// Every window of the game on the real toolkit holds all its controls in
// its client area, whatever frame the window system draws round it. Run
// offscreen (no frame) by the test command, and under a window manager by
// tests/desktop/openbox_test.sh.
class FramedWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDialogHoldsItsControls_data();
    void everyDialogHoldsItsControls();

private:
    std::unique_ptr<platform::QtPlatform> m_toolkit;
    std::unique_ptr<FormVorn> m_game;
};

namespace {

// The window system has framed a window once its frame is known; without
// a window manager there is none, so waiting ends at the limit.
bool framed(const QWidget &window)
{
    return window.frameGeometry().size() != window.size();
}
// Set by the window-manager test, which runs this test under openbox.
bool underWindowManager() { return qEnvironmentVariableIsSet("ZONKO_EXPECT_FRAMES"); }

using Opener = std::function<void(FormVorn &)>;
using Window = std::function<platform::Dialog &(FormVorn &)>;

// The controls of a window that lie outside its client area, by class and text.
QStringList cutControls(const QWidget &window)
{
    QStringList cut;
    const QRect client = window.rect();
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        QRect shows = control->rect();
        // A label shows its text, which may end well inside its box.
        if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->text().isEmpty()) {
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            shows = label->fontMetrics().boundingRect(label->contentsRect(),
                                                      int(label->alignment()) | wrap, label->text());
        }
        const QRect inWindow(control->mapTo(&window, shows.topLeft()), shows.size());
        if (!client.contains(inWindow))
            cut << QStringLiteral("%1 %2 at %3,%4 %5x%6 in %7x%8")
                       .arg(QString::fromLatin1(control->metaObject()->className()),
                            control->property("text").toString())
                       .arg(inWindow.x())
                       .arg(inWindow.y())
                       .arg(inWindow.width())
                       .arg(inWindow.height())
                       .arg(client.width())
                       .arg(client.height());
    }
    return cut;
}

} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Window)

void FramedWindowsTest::initTestCase()
{
    m_toolkit = std::make_unique<platform::QtPlatform>(scratchStorePath());
    m_game = std::make_unique<FormVorn>(*m_toolkit);
    m_game->Form_Load();
    m_toolkit->showMainWindow();
    if (underWindowManager())
        (void)QTest::qWaitFor([this] { return framed(m_toolkit->window().widget()); }, 5000);
    QCoreApplication::processEvents();
}

void FramedWindowsTest::cleanupTestCase()
{
    m_game->StopOldTimer();
    m_game.reset();
    m_toolkit.reset();
}

void FramedWindowsTest::everyDialogHoldsItsControls_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Window>("window");
    QTest::newRow("Highscores") << Opener([](FormVorn &game) { game.ShowTopTen(-1); })
                                << Window([](FormVorn &game) -> platform::Dialog & { return *game.LoadedFormTopTen().window; });
    QTest::newRow("About") << Opener([](FormVorn &game) { game.ShowAbout(); })
                           << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormAbout->window; });
    QTest::newRow("Game Play") << Opener([](FormVorn &game) { game.ShowInstructions(); })
                               << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormInstructions->window; });
    QTest::newRow("Key Control") << Opener([](FormVorn &game) { game.ShowKeyControl(); })
                                 << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormKeyControl->window; });
    QTest::newRow("Scoring") << Opener([](FormVorn &game) { game.ShowScoring(); })
                             << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormScoring->window; });
    QTest::newRow("Keys") << Opener([](FormVorn &game) { game.ShowKeys(); })
                          << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormKeys->window; });
    QTest::newRow("Volume") << Opener([](FormVorn &game) { game.ShowVolume(); })
                            << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormVolume->window; });
    QTest::newRow("Web browser error")
        << Opener([](FormVorn &game) { game.ShowBrowserError(QStringLiteral("https://zonkoflarq.example.org/")); })
        << Window([](FormVorn &game) -> platform::Dialog & { return *game.FormBrError->window; });
}

void FramedWindowsTest::everyDialogHoldsItsControls()
{
    QFETCH(Opener, open);
    QFETCH(Window, window);
    QStringList cut;
    bool checked = false;
    auto check = [&] {
        if (checked)
            return;
        // Looked up once open: a dialog is made the first time it is needed.
        QWidget &shown = *static_cast<platform::QtDialog &>(window(*m_game)).widget();
        if (!shown.isVisible())
            return;
        checked = true;
        if (underWindowManager())
            (void)QTest::qWaitFor([&shown] { return framed(shown); }, 5000);
        cut = cutControls(shown);
        qInfo() << shown.windowTitle() << "client" << shown.size() << "outer" << shown.frameGeometry().size();
        if (underWindowManager())
            QVERIFY2(framed(shown), "never framed");
        shown.hide();
    };
    // A modal window returns only once hidden; a modeless one at once.
    QTimer::singleShot(0, check);
    open(*m_game);
    check();
    QVERIFY2(checked, "the window did not come up");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(FramedWindowsTest)
#include "tst_framed_windows.moc"
