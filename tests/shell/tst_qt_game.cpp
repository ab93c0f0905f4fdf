#include "desktop/qt_platform.h"
#include "desktop/widgets/qt_timer.h"
#include "engine/form_vorn.h"
#include "scratch_store.h"

#include <QMainWindow>
#include <QStandardPaths>
#include <QTest>

// The whole game on the real toolkit, as main() builds it: loaded, shown,
// driven by its own timers and keys, and drawn on screen.
class QtGameTest : public QObject
{
    Q_OBJECT

private slots:
    void theGameRunsOnTheRealToolkit();
};

namespace {

// One interval of a timer passes.
bool tick(platform::Timer &timer)
{
    if (!timer.isEnabled())
        return false;
    QTimer &underneath = static_cast<platform::QtTimer &>(timer);
    QMetaObject::invokeMethod(&underneath, "timeout");
    return true;
}

// What a surface's own widget paints, without the tiles lying over it.
QImage shownOnScreen(const platform::Surface &surface)
{
    QImage shown(surface.width(), surface.height(), QImage::Format_RGB32);
    static_cast<const platform::QtSurface &>(surface).widget()->render(
        &shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return shown;
}

} // namespace

void QtGameTest::theGameRunsOnTheRealToolkit()
{
    platform::QtPlatform toolkit(scratchStorePath());
    FormVorn game(toolkit);
    game.Form_Load();
    toolkit.showMainWindow();
    QCoreApplication::processEvents();
    QVERIFY(toolkit.mainWindow().isActive());
    QVERIFY(game.m_iCellSize > 0);

    // The start-up screen fills the bottom rows and plays out by itself.
    QVERIFY(tick(*game.Timer1));
    QVERIFY(game.m_aBoard[1][kRows] & cell::Present);
    for (int i = 0; i < 500 && tick(*game.Timer1); ++i) {
    }
    QCOMPARE(game.m_iState, state::StartUpScreen);
    QVERIFY(!game.Timer1->isEnabled());

    // Enter starts a game; in the original game its first block falls a row a tick.
    game.GameMode = mode::Original;
    QTest::keyClick(&toolkit.window().widget(), Qt::Key_Return);
    QVERIFY(tick(*game.Timer1));
    QCOMPARE(game.m_iState, state::Falling);
    QVERIFY(tick(*game.Timer1));
    QCOMPARE(game.m_iFallRow, std::int16_t(2));
    QTest::keyClick(&toolkit.window().widget(), Qt::Key_Left);
    QCOMPARE(game.m_iFallCol, std::int16_t(3));

    // What the board's widget paints is the board's picture.
    QCoreApplication::processEvents();
    QCOMPARE(shownOnScreen(*game.PictureBg), game.PictureBg->canvas().image().convertToFormat(QImage::Format_RGB32));
    QVERIFY(game.PictureBlock->isVisible());
}

QTEST_MAIN(QtGameTest)
#include "tst_qt_game.moc"
