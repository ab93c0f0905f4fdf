/*
 * Drives the volume dialog of a game on a recording platform and checks what the sliders show,
 * what the audio output is sent and what reaches the settings store. A test builds a TestGame and
 * hands withVolumeDialog a function that plays the player while the dialog is open. Afterwards it
 * compares the recorder's lists with the moves made. The sliders count in percent and the recorder
 * in ten times that, so 45 on a slider is 450 there. Slider moves are looked up in the stored file
 * only after SaveSettings, which writes it.
 */
#include "formats/store_document.h"
#include "settings/form_volume.h"
#include "test_game.h"

#include <QtTest>

#include <functional>

namespace {

// Opens Options > Sound > Volume... and does what the player does while it is open.
void withVolumeDialog(TestGame &game, const std::function<void(VolumeWindow &, HeadlessDialog &)> &player)
{
    // The hook has to be in place before the menu is chosen, because the dialog opens and the
    // player's turn comes inside chooseMenu.
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        game.platform.whileDialogOpen = nullptr;
        player(*game->FormVolume, dialog);
    };
    // A failing QVERIFY returns from this helper only, so the calling test still runs its later
    // checks.
    QVERIFY(game.platform.chooseMenu({QStringLiteral("&Options"), QStringLiteral("Sound"), QStringLiteral("&Volume...")}));
}

// Parses the saved file afresh, so the answer is what a save wrote and not what the game holds in
// its fields. A file that does not parse and a key missing from [Options] both give nullopt.
std::optional<QString> stored(TestGame &game, const char *key)
{
    const auto document = formats::StoreDocument::parse(game.platform.memoryStore().file);
    return document ? document->value(QStringLiteral("Options"), QLatin1String(key)) : std::nullopt;
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner. The tests build their own TestGame,
// so no level or recorded sound carries over from one row to the next.
class VolumeDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void theDefaultsAreTheDesignedLevels();
    void eachSliderIsHeardAsItMovesAndStored_data();
    void eachSliderIsHeardAsItMovesAndStored();
    void lettingGoOfTheEffectsSliderPlaysOneClick_data();
    void lettingGoOfTheEffectsSliderPlaysOneClick();
    void theStoredLevelsAreInForceAtTheNextStart();
    void aStoredLevelTheGameCannotUseGetsTheDefault_data();
    void aStoredLevelTheGameCannotUseGetsTheDefault();
};

void VolumeDialogTest::theDefaultsAreTheDesignedLevels()
{
    TestGame game;
    // Starting a track sends the music level, so the default 90 % is recorded as 900 before the
    // dialog was ever opened.
    game->PlayLevelMusic(1);
    const RecordingAudio &audio = game.platform.recorder();
    QVERIFY(audio.music.contains(QStringLiteral("volume 900")));
    QVERIFY(audio.effectsVolumes.empty()); // full, as the output starts
    withVolumeDialog(game, [&](VolumeWindow &f, HeadlessDialog &dialog) {
        QCOMPARE(dialog.title(), QStringLiteral("Volume"));
        QCOMPARE(f.SliderMusic->value(), 90);
        QCOMPARE(f.SliderEffects->value(), 100);
        QCOMPARE(f.LabelMusicPercent->text(), QStringLiteral("90%"));
        QCOMPARE(f.LabelEffectsPercent->text(), QStringLiteral("100%"));
        // The keys step by 1 % and a page by 10 %; a screen reader names each slider.
        for (const platform::Slider *slider : {f.SliderMusic.get(), f.SliderEffects.get()}) {
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 10);
        }
        QCOMPARE(f.SliderMusic->accessibleName(), QStringLiteral("Music volume"));
        QCOMPARE(f.SliderEffects->accessibleName(), QStringLiteral("Effects volume"));
        QVERIFY(f.CommandClose->isDefault());
        f.CommandClose->click();
        QVERIFY(!dialog.isVisible());
    });
    // Levels the player never set stay out of the store.
    game->SaveSettings();
    QCOMPARE(stored(game, "MusicVolume"), std::nullopt);
    QCOMPARE(stored(game, "EffectsVolume"), std::nullopt);
}

void VolumeDialogTest::eachSliderIsHeardAsItMovesAndStored_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("music") << true << true;
    QTest::newRow("effects") << false << true;
    QTest::newRow("music, sound off") << true << false;
    QTest::newRow("effects, sound off") << false << false;
}

void VolumeDialogTest::eachSliderIsHeardAsItMovesAndStored()
{
    QFETCH(bool, music);
    QFETCH(bool, soundOn);
    TestGame game;
    // Both switches are set before the track starts. In the rows with sound off no track is
    // playing when the slider moves, and the music list must gain nothing.
    game->SetMusic(soundOn);
    game->m_bSoundEffects = soundOn;
    game->PlayLevelMusic(1);
    RecordingAudio &audio = game.platform.recorder();
    // Starting the track may already have left entries. The check below skips as many as were here
    // and sees only what the drag added.
    const QStringList musicBefore = audio.music;
    withVolumeDialog(game, [&](VolumeWindow &f, HeadlessDialog &dialog) {
        platform::Slider &slider = music ? *f.SliderMusic : *f.SliderEffects;
        // A drag passes through every place on its way.
        slider.slide(45);
        slider.slide(40);
        QCOMPARE((music ? f.LabelMusicPercent : f.LabelEffectsPercent)->text(), QStringLiteral("40%"));
        // Escape, like the close box, closes the dialog and keeps the level.
        dialog.pressCloseBox();
    });
    if (music) {
        // Only a track that plays hears it; the next one starts at it.
        QCOMPARE(audio.music.mid(musicBefore.size()),
                 soundOn ? QStringList({QStringLiteral("volume 450"), QStringLiteral("volume 400")}) : QStringList());
        QVERIFY(audio.effectsVolumes.empty());
    } else {
        // The output keeps the level even while the effects are off.
        QCOMPARE(audio.effectsVolumes, (std::vector<int>{450, 400}));
        QCOMPARE(audio.music, musicBefore);
    }
    // slide moves without letting go, so neither the drag nor closing the dialog may have played a
    // sound.
    QVERIFY(audio.effects.empty());
    game->SaveSettings();
    // Only the place where the drag ended is stored, 40 and not 45, and the slider that was not
    // touched leaves no key.
    QCOMPARE(stored(game, music ? "MusicVolume" : "EffectsVolume"), QStringLiteral("40"));
    QCOMPARE(stored(game, music ? "EffectsVolume" : "MusicVolume"), std::nullopt);
}

void VolumeDialogTest::lettingGoOfTheEffectsSliderPlaysOneClick_data()
{
    QTest::addColumn<bool>("effectsOn");
    QTest::addColumn<bool>("device");
    QTest::newRow("effects on") << true << true;
    QTest::newRow("effects off") << false << true;
    QTest::newRow("no sound device") << true << false;
}

void VolumeDialogTest::lettingGoOfTheEffectsSliderPlaysOneClick()
{
    QFETCH(bool, effectsOn);
    QFETCH(bool, device);
    // Built without loading, so that the recorder can be told whether there is a device before
    // load() runs.
    TestGame game(1, false);
    game.platform.recorder().hasDevice = device;
    game.load();
    // Loading may itself have left the effects off. The && can switch them off but never back on,
    // which a plain assignment would do in the row without a device.
    game->m_bSoundEffects = game->m_bSoundEffects && effectsOn;
    RecordingAudio &audio = game.platform.recorder();
    withVolumeDialog(game, [&](VolumeWindow &f, HeadlessDialog &) {
        f.SliderEffects->slide(70);
        f.SliderEffects->slide(60);
        QVERIFY(audio.effects.empty()); // nothing while it is dragged
        f.SliderEffects->release();
        // The music slider plays nothing when let go.
        f.SliderMusic->slide(20);
        f.SliderMusic->release();
    });
    const bool heard = effectsOn && device;
    // Two moves and one release make one click, not one for each place passed.
    QCOMPARE(audio.effects, heard ? std::vector<int>{int(SoundEffect::Click)} : std::vector<int>{});
    // The level arrives as 600 in all three rows, also where no click is heard.
    QCOMPARE(audio.effectsVolume, 600);
    QCOMPARE(game->m_iEffectsVolume, std::int16_t(60));
    QCOMPARE(game->m_iMusicVolume, std::int16_t(20));
}

void VolumeDialogTest::theStoredLevelsAreInForceAtTheNextStart()
{
    TestGame first;
    withVolumeDialog(first, [&](VolumeWindow &f, HeadlessDialog &) {
        f.SliderMusic->slide(30);
        // Zero is the lowest level and not a missing one, so it has to survive the save and the
        // next start.
        f.SliderEffects->slide(0);
    });
    first->SaveSettings();

    TestGame next(1, false);
    // The second game starts from the file the first one saved, the only thing the two share.
    next.loadOver(first.platform.memoryStore().file);
    // The stored 0 is sent once while loading, before the dialog is opened or a track starts.
    QCOMPARE(next.platform.recorder().effectsVolumes, std::vector<int>{0});
    next->PlayLevelMusic(1);
    QVERIFY(next.platform.recorder().music.contains(QStringLiteral("volume 300")));
    withVolumeDialog(next, [&](VolumeWindow &f, HeadlessDialog &) {
        QCOMPARE(f.SliderMusic->value(), 30);
        QCOMPARE(f.LabelEffectsPercent->text(), QStringLiteral("0%"));
        // Back at the default: written, as the store holds the player's level.
        f.SliderMusic->slide(90);
    });
    next->SaveSettings();
    QCOMPARE(stored(next, "MusicVolume"), QStringLiteral("90"));
}

void VolumeDialogTest::aStoredLevelTheGameCannotUseGetsTheDefault_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("music");
    QTest::addColumn<int>("effects");
    // Both ends of the range 0 to 100 are valid. The 100 equals the default, so this row too sends
    // nothing to the output.
    QTest::newRow("both ends kept") << QByteArray("MusicVolume=0\nEffectsVolume=100") << 0 << 100;
    QTest::newRow("above 100") << QByteArray("MusicVolume=101\nEffectsVolume=250") << 90 << 100;
    QTest::newRow("negative") << QByteArray("MusicVolume=-1\nEffectsVolume=-50") << 90 << 100;
    // Cut to 16 bits, 70000 would become 4464, and the second number does not fit 32 bits either.
    // Both get the default.
    QTest::newRow("beyond 16 bits") << QByteArray("MusicVolume=70000\nEffectsVolume=99999999999") << 90 << 100;
    // Hexadecimal is not read, so 0x10 does not become 16.
    QTest::newRow("not a number") << QByteArray("MusicVolume=loud\nEffectsVolume=0x10") << 90 << 100;
    // A fraction is refused as a whole, not rounded to 50 or 51.
    QTest::newRow("a fraction, an empty value") << QByteArray("MusicVolume=50.5\nEffectsVolume=") << 90 << 100;
}

void VolumeDialogTest::aStoredLevelTheGameCannotUseGetsTheDefault()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, music);
    QFETCH(int, effects);
    // Only the row with valid levels expects music 0, so any other value marks a row where both
    // levels are refused. The warnings must be announced before the load that prints them, and Qt
    // Test fails the row if one does not come.
    if (music != 0) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("option MusicVolume cannot be used")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("option EffectsVolume cannot be used")));
    }
    TestGame game(1, false);
    game.loadOver("[Options]\n" + lines + "\n");
    QCOMPARE(game->m_iMusicVolume, std::int16_t(music));
    QCOMPARE(game->m_iEffectsVolume, std::int16_t(effects));
    // A default sends nothing: the output plays at full as it starts.
    QCOMPARE(game.platform.recorder().effectsVolumes, std::vector<int>{});
}

QTEST_MAIN(VolumeDialogTest)
#include "tst_volume_dialog.moc"
