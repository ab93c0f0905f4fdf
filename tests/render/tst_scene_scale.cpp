/*
 * Switches full screen and scaling through their menu items and compares window, stored options
 * and controls before and after. For the layout tests the headless window is resized and the side
 * panel read back through sidePanel, whose fixed order lets two snapshots be compared index by
 * index. Twice the designed size must give a scale of 2, while at or below it a game with the
 * option on must look exactly like one with it off. Storage is checked by loading the file saved
 * by one TestGame into a second.
 */
#include "platform/input_codes.h"
#include "render/painter_placement.h"
#include "render/status_panel.h"
#include "test_game.h"

#include <QtTest>

#include <vector>

// Full screen and Scale Everything: both options of the player's, stored,
// and off as designed.

namespace {

// Every control of the side panel, in its own coordinates, with its font's
// size (0 for the preview, which has none).
struct PanelControl
{
    QRect place;
    double points;
};

// Takes a snapshot by value, so it stays as it was when a later layout moves the controls. The
// labels come in the order of kLabels, the preview last.
std::vector<PanelControl> sidePanel(TestGame &game)
{
    std::vector<PanelControl> controls;
    for (const status_panel::LabelDesign &design : status_panel::kLabels) {
        // design.label is a pointer to a member of the form, so the one table finds the labels of
        // whichever game is passed in.
        const platform::Label &label = *((*game.form).*design.label);
        controls.push_back({QRect(label.left(), label.top(), label.width(), label.height()),
                            label.font().pointSizeF()});
    }
    const platform::Surface &preview = *game->PictureNext;
    // The 0 also satisfies the check for doubled font sizes, as 2 × 0 = 0.
    controls.push_back({QRect(preview.left(), preview.top(), preview.width(), preview.height()), 0});
    return controls;
}

// Places and sizes are whole pixels, so rounding may move them by one: a designed 33 at scale 2
// may be 65 to 67.
bool withinAPixel(int value, int designed, double scale)
{
    return std::abs(value - designed * scale) <= 1.0;
}

} // namespace

class SceneScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenIsToggledByItsItemAndLeftWithEscape();
    void bothOptionsAreStoredAndComeBackAtTheNextStart_data();
    void bothOptionsAreStoredAndComeBackAtTheNextStart();
    void atTwiceTheDesignedSizeTheSidePanelIsTwiceAsLarge();
    void atOrBelowTheDesignedSizeScalingChangesNothing_data();
    void atOrBelowTheDesignedSizeScalingChangesNothing();
    void switchingScaleEverythingKeepsAPausedGamePaused();
    void theMessageAndTheBottomLineGrowWithTheScene();
};

void SceneScaleTest::fullScreenIsToggledByItsItemAndLeftWithEscape()
{
    TestGame game;
    HeadlessMainWindow &window = game.platform.window();
    QCOMPARE(game->MenuFullScreen->shortcutKey(), platform::key::F11);

    game->MenuFullScreen->trigger();
    QVERIFY(window.isFullScreen());
    QVERIFY(game->MenuFullScreen->isChecked());
    QVERIFY(game->m_iCellSize > 48); // the board took the screen

    // The same item leads back, and the window must return to its earlier outer size instead of
    // keeping the screen's.
    game->MenuFullScreen->trigger();
    QVERIFY(!window.isFullScreen());
    QVERIFY(!game->MenuFullScreen->isChecked());
    QCOMPARE(window.outerWidth(), 450);
    QCOMPARE(window.outerHeight(), 550);

    // Full screen is entered once more so that Escape has something to leave.
    game->MenuFullScreen->trigger();
    game.key(platform::key::Escape);
    QVERIFY(!window.isFullScreen());
    QVERIFY(!game->MenuFullScreen->isChecked());

    // Out of full screen, Escape is the game's key as ever: nothing changes.
    game.key(platform::key::Escape);
    QVERIFY(!window.isFullScreen());
}

void SceneScaleTest::bothOptionsAreStoredAndComeBackAtTheNextStart_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("scaleEverything");
    QTest::newRow("neither") << false << false;
    QTest::newRow("full screen") << true << false;
    QTest::newRow("scale everything") << false << true;
    QTest::newRow("both") << true << true;
}

void SceneScaleTest::bothOptionsAreStoredAndComeBackAtTheNextStart()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, scaleEverything);
    TestGame first;
    if (fullScreen)
        first->MenuFullScreen->trigger();
    if (scaleEverything)
        first->MenuScaleEverything->trigger();
    // The store counts 15 units to a pixel: the window's 450 × 550 becomes 6750 and 8250. The
    // numbers are the same for the rows saved in full screen.
    first->SaveSettings();
    // The size kept is the window's own, not the screen's.
    QVERIFY(first.platform.memoryStore().file.contains("InitWidth=6750\nInitHeight=8250\n"));

    TestGame next(1, false);
    next.loadOver(first.platform.memoryStore().file);
    QCOMPARE(next->m_bFullScreen, fullScreen);
    // The loaded flag alone is not enough: the window and the menu's tick have to follow it.
    QCOMPARE(next.platform.window().isFullScreen(), fullScreen);
    QCOMPARE(next->MenuFullScreen->isChecked(), fullScreen);
    QCOMPARE(next->m_bScaleEverything, scaleEverything);
    QCOMPARE(next->MenuScaleEverything->isChecked(), scaleEverything);
}

void SceneScaleTest::atTwiceTheDesignedSizeTheSidePanelIsTwiceAsLarge()
{
    TestGame game;
    game.startOriginalGame();
    HeadlessMainWindow &window = game.platform.window();
    // The baseline is measured at the designed size with scaling still off, and copied before
    // anything changes.
    window.resizeClient(FormVorn::kDesignWidth, FormVorn::kDesignHeight);
    const std::vector<PanelControl> designed = sidePanel(game);
    const int designedStatusWidth = game->PictureStatusBar->width();
    const int designedPreviewCell = painter::previewCell(*game);

    game->MenuScaleEverything->trigger();
    window.resizeClient(2 * FormVorn::kDesignWidth, 2 * FormVorn::kDesignHeight);

    QCOMPARE(game->SceneScale(), 2.0);
    QCOMPARE(game->PictureStatusBar->width(), 2 * designedStatusWidth);
    QCOMPARE(painter::previewCell(*game), 2 * designedPreviewCell);
    const std::vector<PanelControl> scaled = sidePanel(game);
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const QRect &was = designed[i].place;
        const QRect &is = scaled[i].place;
        // Names the control by its index and gives its actual place and size, since QVERIFY2 would
        // otherwise tell no numbers.
        const QByteArray what = QByteArray::number(int(i)) + ": " + QByteArray::number(is.x()) + ","
                                + QByteArray::number(is.y()) + " " + QByteArray::number(is.width())
                                + "x" + QByteArray::number(is.height());
        QVERIFY2(withinAPixel(is.x(), was.x(), 2) && withinAPixel(is.y(), was.y(), 2)
                     && withinAPixel(is.width(), was.width(), 2)
                     && withinAPixel(is.height(), was.height(), 2),
                 what.constData());
        // Font sizes are not rounded to whole points, so they must double exactly.
        QCOMPARE(scaled[i].points, 2 * designed[i].points);
    }
    // The preview block is drawn at its new size: its cell's far corner is lit.
    const int far = 7 * 2 + 2 * designedPreviewCell - 1;
    QVERIFY(game->PictureNext->pixel(game->PictureStatusBar->width() / 2, far - 2)
            != platform::rgb(24, 24, 24));
}

void SceneScaleTest::atOrBelowTheDesignedSizeScalingChangesNothing_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("designed") << QSize(FormVorn::kDesignWidth, FormVorn::kDesignHeight);
    // Extra width alone does not scale anything while the height is as designed.
    QTest::newRow("wider only") << QSize(900, FormVorn::kDesignHeight);
    // Below the designed size the scale stays at 1: the panel is not shrunk.
    QTest::newRow("smallest") << QSize(385, 435);
}

void SceneScaleTest::atOrBelowTheDesignedSizeScalingChangesNothing()
{
    QFETCH(QSize, client);
    TestGame off;
    TestGame on;
    on->MenuScaleEverything->trigger();
    for (TestGame *game : {&off, &on}) {
        // Here game is a plain pointer, so -> reaches TestGame itself; on the objects off and on,
        // -> leads to the form.
        game->startOriginalGame();
        game->platform.window().resizeClient(client.width(), client.height());
    }

    QCOMPARE(on->SceneScale(), 1.0);
    const std::vector<PanelControl> a = sidePanel(off);
    const std::vector<PanelControl> b = sidePanel(on);
    for (std::size_t i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i].place, a[i].place);
        QCOMPARE(b[i].points, a[i].points);
    }
    // Equal places could still hide different drawing, so the pictures are compared as well, the
    // whole client area included.
    QCOMPARE(on->PictureStatusBar->canvas().image(), off->PictureStatusBar->canvas().image());
    QCOMPARE(on->PictureNext->canvas().image(), off->PictureNext->canvas().image());
    QCOMPARE(on.platform.window().client().canvas().image(), off.platform.window().client().canvas().image());
}

void SceneScaleTest::switchingScaleEverythingKeepsAPausedGamePaused()
{
    TestGame game;
    game.startOriginalGame();
    // The window is large before scaling is switched on, so the menu item alone has to lay the
    // scene out anew, with no resize to help it.
    game.platform.window().resizeClient(900, 1100);
    game->SetPause(true);

    game->MenuScaleEverything->trigger();

    QVERIFY(game->m_bPaused);
    QCOMPARE(game->SceneScale(), 2.0);
    QCOMPARE(game->PictureStatusBar->width(), 132);
    // The second switch must restore both the scale and the width of 66, again without ending the
    // pause.
    game->MenuScaleEverything->trigger();
    QVERIFY(game->m_bPaused);
    QCOMPARE(game->SceneScale(), 1.0);
    QCOMPARE(game->PictureStatusBar->width(), 66);
}

void SceneScaleTest::theMessageAndTheBottomLineGrowWithTheScene()
{
    TestGame game;
    // The message is on show before the scale changes, so the layout has to refit a visible panel
    // and not just the next one.
    game->ShowMessage(QStringLiteral("Paused"), FormVorn::kBigMessageFontSize);
    const int messageWidth = game->PictureMessage->width();
    const int linkWidth = game->LabelNT->width();

    game->MenuScaleEverything->trigger();
    game.platform.window().resizeClient(900, 1100);

    QCOMPARE(game->LabelMessage->font().pointSizeF(), 2.0 * FormVorn::kBigMessageFontSize);
    // Text does not get exactly twice as wide at twice the font size, hence a tolerance of 4
    // pixels.
    QVERIFY(std::abs(game->PictureMessage->width() - 2 * messageWidth) <= 4);
    QVERIFY(std::abs(game->LabelNT->width() - 2 * linkWidth) <= 4);
    QCOMPARE(game->LabelNT->font().pointSizeF(), 2 * status_panel::kBottomLinePoints);

    // The logo grows too, from the same picture.
    game->ShowMessage(FormVorn::LogoCaption(), FormVorn::kBigMessageFontSize);
    // The logo's width comes from its picture and not from a font, so it doubles exactly.
    QCOMPARE(game->ImageMessage->width(), 2 * game->ImageTessara99->picture().width());
}

QTEST_MAIN(SceneScaleTest)
#include "tst_scene_scale.moc"
