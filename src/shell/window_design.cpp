#include "dialogs/room_for_text.h"
#include "dialogs/twips.h"
#include "engine/form_vorn.h"
#include "platform/png_picture.h"

#include <QCoreApplication>
#include <QFont>

namespace {

using platform::Alignment;
using platform::rgb;

// The window was designed at 15 twips per pixel; its fixed places are kept
// in twips here so they read as designed.
int px(int twips) { return pixelsFromTwips(twips, 15); }

const QString kLabelFamily = QStringLiteral("Liberation Sans");

QFont designFont(double points, bool bold)
{
    QFont font(kLabelFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

struct StatusLabelDesign
{
    std::unique_ptr<platform::Label> FormVorn::*label;
    const char *caption;
    int left, top, width, height; // twips
    Alignment alignment;
    bool heading;
    const char *disambiguation = nullptr;
};

// "High" over "Score": a language may need another word here than for the
// score of the game in play.
constexpr struct
{
    const char *source;
    const char *comment;
} kHighScoreWord = QT_TRANSLATE_NOOP3("StatusBar", "Score", "second word of High Score");

const StatusLabelDesign kStatusLabels[] = {
    {&FormVorn::LabelNextHead, QT_TRANSLATE_NOOP("StatusBar", "Next"), 120, 165, 705, 255, Alignment::Right, true},
    {&FormVorn::LabelScoreHead, QT_TRANSLATE_NOOP("StatusBar", "Score"), 90, 1470, 870, 255, Alignment::Centre, true},
    {&FormVorn::LabelScore, "0", 75, 1680, 765, 255, Alignment::Right, false},
    {&FormVorn::LabelLevelHead, QT_TRANSLATE_NOOP("StatusBar", "Level"), 135, 2220, 795, 255, Alignment::Centre, true},
    {&FormVorn::LabelLevel, "0", 435, 2430, 420, 255, Alignment::Right, false},
    {&FormVorn::LabelBlocksHead, QT_TRANSLATE_NOOP("StatusBar", "Blocks"), 90, 2970, 795, 255, Alignment::Centre, true},
    {&FormVorn::LabelBlocks, "0", 435, 3195, 420, 255, Alignment::Right, false},
    {&FormVorn::Label1, QT_TRANSLATE_NOOP("StatusBar", "High"), -60, 3945, 900, 255, Alignment::Right, true},
    {&FormVorn::LabelHiScoreHead, kHighScoreWord.source, 90, 4140, 900, 255, Alignment::Centre, true,
     kHighScoreWord.comment},
    {&FormVorn::LabelHiScore, "0", 0, 4365, 855, 255, Alignment::Right, false},
};

QString translatedCaption(const StatusLabelDesign &design)
{
    return QCoreApplication::translate("StatusBar", design.caption, design.disambiguation);
}

} // namespace

void FormVorn::CreateControls()
{
    platform::Surface &client = m_platform.mainWindow().client();
    client.setBackground(rgb(96, 96, 96));

    PictureBg = m_platform.createSurface(client, rgb(0, 0, 0));
    PictureBg->setGeometry(0, 30, 7, 10);
    PictureStatusBar = m_platform.createSurface(client, rgb(24, 24, 24));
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
    PictureMessage->hide();

    LabelMessage = m_platform.createLabel(*PictureMessage);
    LabelMessage->setTextColour(rgb(128, 128, 128));
    LabelMessage->setFont(designFont(21, true));
    LabelMessage->setAlignment(Alignment::Centre);
    LabelMessage->setAutoSize(true);
    ImageMessage = m_platform.createImageView(*PictureMessage);
    ImageMessage->hide();
    ImageTessara99 = m_platform.createImageView(client);
    ImageTessara99->hide();
    ImageTessara99->setPicture(platform::readPngPicture(QStringLiteral(":/assets/logo.png")));

    for (const StatusLabelDesign &design : kStatusLabels) {
        auto label = m_platform.createLabel(*PictureStatusBar);
        const QFont font = designFont(design.heading ? 9.75 : 12, true);
        const QString text = design.heading ? translatedCaption(design) : QString::fromLatin1(design.caption);
        const int width = room_for_text::width(text, QString::fromLatin1(design.caption), px(design.width), font);
        const int left = room_for_text::left(px(design.left), px(design.width), width, design.alignment);
        label->setGeometry(width > px(design.width) ? std::max(0, left) : left, px(design.top), width,
                           px(design.height));
        label->setAlignment(design.alignment);
        label->setFont(font);
        label->setTextColour(design.heading ? rgb(128, 128, 128) : rgb(192, 192, 192));
        label->setText(text);
        this->*design.label = std::move(label);
    }

    LabelNT0 = m_platform.createLabel(client);
    LabelNT0->setFont(designFont(8.25, false));
    LabelNT0->setTextColour(rgb(224, 224, 224));
    LabelNT0->setAutoSize(true);
    LabelNT0->setText(QCoreApplication::translate("MainWindow", "Zonko Flarq - lay the pipes, fire the laser  "));
    LabelNT = m_platform.createLabel(client);
    LabelNT->setFont(designFont(8.25, false));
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

    CreateMenu();
}

void FormVorn::ConnectEvents()
{
    platform::MainWindow &window = m_platform.mainWindow();
    window.onKeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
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
