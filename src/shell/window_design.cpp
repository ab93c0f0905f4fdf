#include "dialogs/twips.h"
#include "engine/form_vorn.h"
#include "platform/png_picture.h"
#include "render/status_panel.h"

#include <QCoreApplication>
#include <QFont>

namespace {

using platform::Alignment;
using platform::rgb;

// The window was designed at 15 twips per pixel; its fixed places are kept
// in twips here so they read as designed.
int px(int twips) { return pixelsFromTwips(twips, 15); }

} // namespace

void FormVorn::CreateControls()
{
    platform::Surface &client = m_platform.mainWindow().client();
    client.setBackground(rgb(96, 96, 96));

    PictureBg = m_platform.createSurface(client, rgb(0, 0, 0));
    PictureBg->setGeometry(0, 30, 7, 10);
    PictureStatusBar = m_platform.createSurface(client, rgb(24, 24, 24));
    // A rule down its left edge is all that is drawn on it.
    PictureStatusBar->keepDrawingsOnly();
    PictureStatusBar->setGeometry(0, 30, px(990), 10);
    PictureNext = m_platform.createSurface(*PictureStatusBar, rgb(24, 24, 24));
    PictureNext->setGeometry(px(30), px(450), px(930), px(945));

    // Children of the board, bottom to top: the blink cover, the falling
    // block's tile with the bomb tile on it, and the message panel.
    PictureBlinkBlock = m_platform.createSurface(*PictureBg, rgb(0, 0, 0));
    PictureBlinkBlock->hide();
    PictureBlock = m_platform.createSurface(*PictureBg, rgb(0, 0, 0));
    PictureBlock->hide();
    PictureLaserBomb = m_platform.createSurface(*PictureBlock, rgb(0, 0, 0));
    PictureLaserBomb->hide();
    PictureMessage = m_platform.createSurface(*PictureBg, rgb(24, 24, 24));
    PictureMessage->keepDrawingsOnly(); // its frame
    PictureMessage->hide();

    LabelMessage = m_platform.createLabel(*PictureMessage);
    LabelMessage->setTextColour(rgb(128, 128, 128));
    LabelMessage->setFont(status_panel::designFont(21, true));
    LabelMessage->setAlignment(Alignment::Centre);
    LabelMessage->setAutoSize(true);
    ImageMessage = m_platform.createImageView(*PictureMessage);
    ImageMessage->hide();
    ImageTessara99 = m_platform.createImageView(client);
    ImageTessara99->hide();
    ImageTessara99->setPicture(platform::readPngPicture(QStringLiteral(":/assets/logo.png")));

    for (const status_panel::LabelDesign &design : status_panel::kLabels) {
        auto label = m_platform.createLabel(*PictureStatusBar);
        label->setAlignment(design.alignment);
        label->setTextColour(design.heading ? rgb(128, 128, 128) : rgb(192, 192, 192));
        label->setText(status_panel::caption(design));
        this->*design.label = std::move(label);
    }
    LayoutStatusPanel();

    LabelNT0 = m_platform.createLabel(client);
    LabelNT0->setFont(status_panel::designFont(status_panel::kBottomLinePoints, false));
    LabelNT0->setTextColour(rgb(224, 224, 224));
    LabelNT0->setAutoSize(true);
    LabelNT0->setText(QCoreApplication::translate("MainWindow", "Zonko Flarq - lay the pipes, fire the laser  "));
    LabelNT = m_platform.createLabel(client);
    LabelNT->setFont(status_panel::designFont(status_panel::kBottomLinePoints, false));
    LabelNT->setTextColour(rgb(224, 224, 224));
    LabelNT->setAutoSize(true);
    LabelNT->setText(QStringLiteral("zonkoflarq.example.org"));
    LineNT = m_platform.createSurface(client, rgb(224, 224, 224));
    LineNT->setGeometry(0, 0, LabelNT->width(), 1);
    LineNT->clear();

    Timer1 = m_platform.createTimer();
    TimerBlinkBlock = m_platform.createTimer();
    TimerBlinkBlock->setInterval(600);
    TimerLaserBomb = m_platform.createTimer();
    TimerLaserBomb->setInterval(100);
    TimerGameOver = m_platform.createTimer();
    TimerGameOver->setInterval(1000);
    TimerPlayIntroMusicDelayed = m_platform.createTimer();
    TimerPlayIntroMusicDelayed->setInterval(500);
    TimerPlayLevelMusicDelayed = m_platform.createTimer();
    TimerPlayLevelMusicDelayed->setInterval(250);
    NameForScreenReader();

    CreateMenu();
}

// What the screen reader reads where a sighted player looks: the board by
// name and description, the preview and the figures with their names.
// Announcements go through a label that is never drawn.
void FormVorn::NameForScreenReader()
{
    PictureBg->setAccessibleName(QCoreApplication::translate("Speech", "Board"));
    UpdateBoardDescription();
    NameNextBlock(0);
    for (platform::Label *figure : {LabelScore.get(), LabelLevel.get(), LabelBlocks.get(), LabelHiScore.get()})
        figure->setAccessibleName(FigureInWords(*figure, figure->text().toInt()));
    LabelAnnounce = m_platform.createLabel(m_platform.mainWindow().client());
    LabelAnnounce->setGeometry(0, 0, 1, 1);
    LabelAnnounce->setLive(true);
}

void FormVorn::ConnectEvents()
{
    platform::MainWindow &window = m_platform.mainWindow();
    window.onKeyDown = [this](int key, int shift) {
        if (!WindowKey(key))
            Form_KeyDown(key, shift);
    };
    if (platform::Gamepads *pads = m_platform.gamepads()) {
        pads->onPress = [this](platform::PadButton button) { Pad_ButtonDown(button); };
        pads->onRemoved = [this] { Pad_Removed(); };
        pads->onAdded = [this] { m_bPadSeen = true; };
        pads->start();
    }
    window.onResize = [this] { Form_Resize(); };
    window.onClose = [this] { Form_QueryUnload(); };
    window.onEndRequested = [this] { m_bUnattendedEnd = true; };
    window.onSessionSave = [this] { Form_SessionSave(); };

    PictureBg->onMouseDown = [this](int b, int s, int x, int y) { PictureBg_MouseDown(b, s, x, y); };
    PictureBg->onMouseMove = [this](int b, int s, int x, int y) { PictureBg_MouseMove(b, s, x, y); };
    PictureBg->onDoubleClick = [this] { PictureBg_DblClick(); };
    PictureBlock->onMouseDown = [this](int b, int s, int x, int y) { PictureBlock_MouseDown(b, s, x, y); };
    PictureBlock->onDoubleClick = [this] { PictureBlock_DblClick(); };
    // The bomb tile lies on the falling tile: a press on it is a press on the block.
    PictureLaserBomb->onMouseDown = PictureBlock->onMouseDown;
    PictureLaserBomb->onDoubleClick = PictureBlock->onDoubleClick;
    PictureBlinkBlock->onMouseDown = [this](int b, int s, int x, int y) {
        PictureBlinkBlock_MouseDown(b, s, x, y);
    };
    PictureBlinkBlock->onDoubleClick = [this] { PictureBlinkBlock_DblClick(); };
    LabelMessage->onMouseDown = [this](int b, int s, int x, int y) { LabelMessage_MouseDown(b, s, x, y); };
    LabelNT->setLink(true);
    LabelNT->onMouseDown = [this](int button, int, int, int) {
        if (button == 1)
            LabelNT_Click();
    };

    Timer1->onTimeout = [this] { Timer1_Timer(); };
    TimerBlinkBlock->onTimeout = [this] { TimerBlinkBlock_Timer(); };
    TimerLaserBomb->onTimeout = [this] { TimerLaserBomb_Timer(); };
    TimerGameOver->onTimeout = [this] { TimerGameOver_Timer(); };
    TimerPlayIntroMusicDelayed->onTimeout = [this] { TimerPlayIntroMusicDelayed_Timer(); };
    TimerPlayLevelMusicDelayed->onTimeout = [this] { TimerPlayLevelMusicDelayed_Timer(); };
    // A track that opened but cannot be played: the same box as a failed open.
    m_platform.audio().onMusicError = [this](const QString &reason) {
        m_platform.showCriticalError(ApplicationName(), reason);
    };

    ConnectMenu();
}
