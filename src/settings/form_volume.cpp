/*
 * Builds the volume dialog on first use and ties its two sliders to the game's sound levels. The
 * levels live in m_iMusicVolume and m_iEffectsVolume, not in the controls: moving a slider stores
 * the percentage there, redraws both rows from the members and hands the level to the audio
 * output. Nothing waits for the dialog to close, so closing only hides it. CreateFormVolume must
 * have run before FormVolume_ShowLevels, which uses FormVolume unchecked.
 */
#include "settings/form_volume.h"

#include "dialogs/dialog_design.h"
#include "dialogs/room_for_text.h"
#include "engine/form_vorn.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using dialog_design::Twips;

// In twips, as the other dialogs are drawn.
constexpr int kMargin = 120;
constexpr int kGap = 120;
constexpr int kSliderWidth = 2700;
constexpr int kRowHeight = 315;
constexpr int kPitch = 420;
constexpr int kButtonHeight = 345;
constexpr int kCommandWidth = 900;

QString translated(const char *text) { return QCoreApplication::translate("Volume", text); }

// The whole pattern is translated, so a language can place the sign its own way; untranslated, 45
// gives "45%".
QString percentText(int percent) { return translated(QT_TRANSLATE_NOOP("Volume", "%1%")).arg(percent); }

// The widest percentage in this language, so that the figure never moves
// the slider or gets cut as it changes.
int percentWidth(const QFont &font)
{
    int widest = 0;
    for (int percent = 0; percent <= 100; ++percent)
        widest = std::max(widest, platform::textExtent(percentText(percent), font).width());
    return widest + 2 * room_for_text::kSpareRoom;
}

} // namespace

void FormVorn::ShowVolume()
{
    if (!FormVolume)
        CreateFormVolume();
    // Needed after building too: both figures are created reading 100, whatever the levels are.
    FormVolume_ShowLevels();
    PlaceDialog(*FormVolume->window);
    FormVolume->window->showModal();
}

void FormVorn::CreateFormVolume()
{
    const Twips px(m_iTwipsPerPixel);
    FormVolume = std::make_unique<VolumeWindow>();
    VolumeWindow &f = *FormVolume;
    f.window = dialog_design::makeDialog(m_platform, px, platform::DialogFrame::Fixed,
                                         translated(QT_TRANSLATE_NOOP("Volume", "Volume")), 4000, 1400,
                                         dialog_design::kBackground);
    platform::Surface &client = f.window->client();
    const QFont font = dialog_design::font();

    auto name = [&](const char *text) {
        return dialog_design::makeLabel(m_platform, client, px, translated(text), kMargin, 0, font, dialog_design::kText);
    };
    f.LabelMusic = name(QT_TRANSLATE_NOOP("Volume", "Music"));
    f.LabelEffects = name(QT_TRANSLATE_NOOP("Volume", "Effects"));
    // The wider translated name sets the start of both sliders, so they line up: with a margin and
    // gap of 8 pixels and names 40 and 48 wide, both start at 8 + 48 + 8 = 64.
    const int slidersLeft = px(kMargin) + std::max(f.LabelMusic->width(), f.LabelEffects->width()) + px(kGap);
    const int percentLeft = slidersLeft + px(kSliderWidth) + px(kGap) / 2;
    const int percentRight = percentLeft + percentWidth(font);

    auto row = [&](platform::Label &label, std::unique_ptr<platform::Slider> &slider,
                   std::unique_ptr<platform::Label> &percent, int top, const char *spokenName) {
        // Centres the name in its row: a label 15 pixels high in a row of 21 sits 3 below the top.
        label.move(label.left(), top + (px(kRowHeight) - label.height()) / 2);
        slider = m_platform.createSlider(client);
        slider->setRange(0, 100);
        slider->setSteps(1, 10);
        slider->setGeometry(slidersLeft, top, px(kSliderWidth), px(kRowHeight));
        slider->setAccessibleName(translated(spokenName));
        // The sample text gives the label its height, used below. Auto-size then goes off, so that
        // a shorter figure keeps the fixed width and its right edge.
        percent = dialog_design::makeLabel(m_platform, client, px, percentText(100), 0, 0, font, dialog_design::kText);
        percent->setAutoSize(false);
        percent->setAlignment(platform::Alignment::Right);
        percent->setGeometry(percentLeft, top + (px(kRowHeight) - percent->height()) / 2, percentRight - percentLeft,
                             percent->height());
    };
    row(*f.LabelMusic, f.SliderMusic, f.LabelMusicPercent, px(kMargin), QT_TRANSLATE_NOOP("Volume", "Music volume"));
    row(*f.LabelEffects, f.SliderEffects, f.LabelEffectsPercent, px(kMargin) + px(kPitch),
        QT_TRANSLATE_NOOP("Volume", "Effects volume"));

    const char *close = QT_TRANSLATE_NOOP("Volume", "Close");
    f.CommandClose = m_platform.createButton(client);
    f.CommandClose->setCaption(translated(close));
    f.CommandClose->setDefault(true); // Enter presses it
    const int closeWidth =
        room_for_text::fitted(f.CommandClose->caption(), px(kCommandWidth), QFont(), room_for_text::kButtonPadding);
    // The rows or a long translated caption, whichever reaches further right, decide the width.
    const int width = std::max(percentRight, px(kMargin) + closeWidth) + px(kMargin);
    const int closeTop = px(kMargin) + px(kPitch) + px(kRowHeight) + px(kGap) * 2;
    f.CommandClose->setGeometry(width - px(kMargin) - closeWidth, closeTop, closeWidth, px(kButtonHeight));
    // Replaces the size given at creation, now that the translated texts are measured.
    f.window->setClientSize(width, closeTop + px(kButtonHeight) + px(kMargin));
    client.clear();

    // The handlers hold a bare this, so the form must outlive these controls.
    f.SliderMusic->onMoved = [this](int percent) { FormVolume_MusicMoved(percent); };
    f.SliderEffects->onMoved = [this](int percent) { FormVolume_EffectsMoved(percent); };
    f.SliderEffects->onReleased = [this] { FormVolume_EffectsReleased(); };
    // FormVolume stays set, so the next ShowVolume skips the building.
    f.CommandClose->onClick = [this] { FormVolume->window->hide(); };
    // Escape and the close box keep the levels: each is in force as it is set.
    f.window->onCloseBox = [] {};
}

void FormVorn::FormVolume_ShowLevels()
{
    VolumeWindow &f = *FormVolume;
    f.SliderMusic->setValue(m_iMusicVolume);
    f.SliderEffects->setValue(m_iEffectsVolume);
    f.LabelMusicPercent->setText(percentText(m_iMusicVolume));
    f.LabelEffectsPercent->setText(percentText(m_iEffectsVolume));
}

void FormVorn::FormVolume_MusicMoved(int percent)
{
    // Stored before the redraw, which sets the slider from this member and would otherwise pull it
    // back. The slider's range, 0 to 100, fits in 16 bits.
    m_iMusicVolume = std::int16_t(percent);
    FormVolume_ShowLevels();
    // Heard at once over the track that plays; with the music off the
    // level waits for the next track.
    SetMusicVolume(MusicLevel());
}

void FormVorn::FormVolume_EffectsMoved(int percent)
{
    m_iEffectsVolume = std::int16_t(percent);
    FormVolume_ShowLevels();
    // The output keeps the level without loading anything for it.
    m_platform.audio().setEffectsVolume(EffectsLevel());
}

// Played on release, so a drag gives one click instead of a run of them; FormVolume_EffectsMoved
// has already passed the level on.
void FormVorn::FormVolume_EffectsReleased()
{
    // The landing click, the effect heard most, at the new level.
    PlaySoundEffect(SoundEffect::Click);
}
