#include "desktop/sound/mixer.h"
#include "formats/track_loop.h"

#include <QtTest>

// The game's own mix, without a sound server: where a track loops, where a
// fade lands and where a paused track goes on, how one clip cuts off the
// next, and what becomes of clips asked for while the server is silent.

using platform::framesIn;
using platform::Mixer;
using platform::MixClip;
using platform::MusicSource;

namespace {

// A track whose every frame says where it is: its sample is its place
// (modulo 20000) plus `offset`, on both channels, round its loop.
class CountingTrack : public MusicSource
{
public:
    explicit CountingTrack(formats::LoopRange loop, int offset = 0) : m_loop(loop), m_offset(offset) {}
    bool read(qint16 *out, qint64 frames, qint64 *places) override
    {
        for (qint64 k = 0; k < frames; ++k) {
            places[k] = m_place;
            out[k * 2] = out[k * 2 + 1] = qint16(m_place % 20000 + m_offset);
            m_place = m_loop.advance(m_place, 1);
        }
        return true;
    }
    void seek(qint64 place) override { m_place = place; }

private:
    formats::LoopRange m_loop;
    int m_offset;
    qint64 m_place = 0;
};

// The place a mixed frame of the counting track came from (at full gain).
qint64 placeOf(const std::vector<qint16> &mix, qint64 frame)
{
    return mix[std::size_t(frame) * 2];
}

MixClip constant(float level, qint64 frames)
{
    return MixClip(std::size_t(frames), level);
}

// The queued frames from `from` to the last one written, mixed.
std::vector<qint16> mixedFrom(const Mixer &mixer, qint64 from)
{
    std::vector<qint16> out(std::size_t(mixer.written() - from) * 2);
    mixer.mix(from, mixer.written(), out.data());
    return out;
}

// New frames after those written, mixed.
std::vector<qint16> render(Mixer &mixer, qint64 frames, qint64 nowMs)
{
    return mixedFrom(mixer, mixer.queue(frames, nowMs));
}

// The frames from `from` (moved to the first still queued) on, mixed again
// after a change, as the stream writes them over what it sent.
std::vector<qint16> mixAgain(const Mixer &mixer, qint64 &from)
{
    from = mixer.queuedFrom(from);
    return mixedFrom(mixer, from);
}

// The largest step between neighbouring frames of the left channel.
int largestStep(const std::vector<qint16> &mix)
{
    int largest = 0;
    for (std::size_t f = 1; f < mix.size() / 2; ++f)
        largest = std::max(largest, std::abs(mix[f * 2] - mix[(f - 1) * 2]));
    return largest;
}

} // namespace

class MixerTest : public QObject
{
    Q_OBJECT

private slots:
    void theLoopComesRoundAtItsEnd_data();
    void theLoopComesRoundAtItsEnd();
    void aFadeLandsWhereAskedAndResumeGoesOnFromThere_data();
    void aFadeLandsWhereAskedAndResumeGoesOnFromThere();
    void aTrackBeginsWithoutATick();
    void changesInsideAFadeStillFade_data();
    void changesInsideAFadeStillFade();
    void aNewClipCutsOffTheOneSounding_data();
    void aNewClipCutsOffTheOneSounding();
    void clipsAskedForWhileTheServerIsSilentAreDroppedWhenStale_data();
    void clipsAskedForWhileTheServerIsSilentAreDroppedWhenStale();
    void aNewStreamGoesOnWhereTheMusicWas_data();
    void aNewStreamGoesOnWhereTheMusicWas();
    void clipsHeldTogetherKeepTheirSpacing_data();
    void clipsHeldTogetherKeepTheirSpacing();
    void nothingWrapsRoundAtFullLevels();
    void aClipMadeAtALowerRateIsReadBetweenItsSamples_data();
    void aClipMadeAtALowerRateIsReadBetweenItsSamples();
};

void MixerTest::theLoopComesRoundAtItsEnd_data()
{
    QTest::addColumn<qint64>("loopStart");
    QTest::addColumn<qint64>("loopFrames");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("reached");

    QTest::newRow("before the loop's end") << qint64(100) << qint64(50) << qint64(10) << qint64(139) << qint64(149);
    QTest::newRow("onto the loop's end") << qint64(100) << qint64(50) << qint64(10) << qint64(140) << qint64(100);
    QTest::newRow("round it twice") << qint64(100) << qint64(50) << qint64(120) << qint64(135) << qint64(105);
    QTest::newRow("a loop from the first frame") << qint64(0) << qint64(7) << qint64(6) << qint64(1) << qint64(0);
    QTest::newRow("a loop of one frame") << qint64(5) << qint64(1) << qint64(5) << qint64(1000) << qint64(5);
    QTest::newRow("no loop") << qint64(0) << qint64(0) << qint64(10) << qint64(5) << qint64(15);
}

void MixerTest::theLoopComesRoundAtItsEnd()
{
    QFETCH(qint64, loopStart);
    QFETCH(qint64, loopFrames);
    QFETCH(qint64, from);
    QFETCH(qint64, count);
    QFETCH(qint64, reached);
    QCOMPARE((formats::LoopRange{loopStart, loopFrames}.advance(from, count)), reached);
}

void MixerTest::aFadeLandsWhereAskedAndResumeGoesOnFromThere_data()
{
    QTest::addColumn<qint64>("rendered");
    QTest::addColumn<qint64>("forgotten");
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<qint64>("fadeStart");

    const qint64 fade = framesIn(Mixer::kFadeOutMs);
    QTest::newRow("inside what is queued") << qint64(10000) << qint64(0) << qint64(4000) << qint64(4000);
    QTest::newRow("near the end: the fade is queued first") << qint64(10000) << qint64(0) << qint64(9990)
                                                            << qint64(9990);
    QTest::newRow("past what is queued") << qint64(10000) << qint64(0) << qint64(20000) << qint64(10000);
    QTest::newRow("before what is still kept") << qint64(10000) << qint64(3000) << qint64(1000) << qint64(3000);
    QTest::newRow("exactly a fade before the end") << qint64(10000) << qint64(0) << qint64(10000 - fade)
                                                   << qint64(10000 - fade);
}

void MixerTest::aFadeLandsWhereAskedAndResumeGoesOnFromThere()
{
    QFETCH(qint64, rendered);
    QFETCH(qint64, forgotten);
    QFETCH(qint64, asked);
    QFETCH(qint64, fadeStart);

    Mixer mixer({});
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{1000, 5000}), 0);
    mixer.playMusic(0);
    const std::vector<qint16> before = render(mixer, rendered, 0);
    mixer.forget(forgotten);
    mixer.pauseMusic(asked);
    QVERIFY(!mixer.musicSounding());

    qint64 from = 0;
    const std::vector<qint16> after = mixAgain(mixer, from);
    QCOMPARE(from, forgotten);
    const qint64 fade = framesIn(Mixer::kFadeOutMs);
    QVERIFY(mixer.written() >= fadeStart + fade);
    // Untouched up to the fade's first frame, silent from its last on.
    for (qint64 f = from; f < fadeStart; ++f)
        QCOMPARE(after[std::size_t(f - from) * 2], before[std::size_t(f) * 2]);
    QVERIFY(after[std::size_t(fadeStart - from + fade / 2) * 2] != 0);
    for (qint64 f = fadeStart + fade; f < mixer.written(); ++f)
        QCOMPARE(after[std::size_t(f - from) * 2], qint16(0));

    // The track goes on from the fade's first frame, wherever it resumes.
    const formats::LoopRange loop{1000, 5000};
    const qint64 pausedAt = loop.advance(0, fadeStart);
    const qint64 resumeAt = mixer.written();
    mixer.resumeMusic(resumeAt);
    const std::vector<qint16> resumed = render(mixer, framesIn(50), 0);
    const qint64 settled = framesIn(Mixer::kResumeFadeInMs);
    QCOMPARE(placeOf(resumed, settled), loop.advance(pausedAt, settled) % 20000);
}

void MixerTest::aTrackBeginsWithoutATick()
{
    Mixer mixer({});
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 100000}), 0);
    mixer.playMusic(0); // from the first frame: 0, rising
    render(mixer, framesIn(100), 0);
    // A new track over it whose first sample is far from silence: it comes
    // in over a few milliseconds while the old one fades.
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 100000}, 15000), 1000);
    mixer.playMusic(1000);
    qint64 from = 999;
    const std::vector<qint16> mix = mixAgain(mixer, from);
    QCOMPARE(from, qint64(999));
    // No step between neighbouring frames is large.
    QVERIFY2(largestStep(mix) < 200, qPrintable(QString::number(largestStep(mix))));
}

void MixerTest::changesInsideAFadeStillFade_data()
{
    QTest::addColumn<bool>("pauseFirst");
    QTest::addColumn<qint64>("secondChange");

    // Frames after the first change at 1000; a fade is 882 frames.
    QTest::newRow("a second track while the first fades") << false << qint64(200);
    QTest::newRow("a second track on the first's fading frame") << false << qint64(0);
    QTest::newRow("a second track just after the fade") << false << qint64(900);
    QTest::newRow("resumed before the pause was heard") << true << qint64(-300);
    QTest::newRow("resumed while the pause fades") << true << qint64(100);
}

void MixerTest::changesInsideAFadeStillFade()
{
    QFETCH(bool, pauseFirst);
    QFETCH(qint64, secondChange);

    Mixer mixer({});
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 100000}), 0);
    mixer.playMusic(0);
    render(mixer, framesIn(200), 0);
    const qint64 last = 1000 + secondChange;
    if (pauseFirst) {
        mixer.pauseMusic(1000);
        mixer.resumeMusic(last);
    } else {
        mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 100000}, 10000), 1000);
        mixer.playMusic(1000);
        mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 100000}, 5000), last);
        mixer.playMusic(last);
    }
    qint64 from = 0;
    const std::vector<qint16> mix = mixAgain(mixer, from);
    QVERIFY2(largestStep(mix) < 200, qPrintable(QString::number(largestStep(mix))));
    // Once every fade has ended only the last start is heard, exactly.
    const qint64 settled = std::max<qint64>(1000, last) + framesIn(Mixer::kFadeOutMs);
    const qint64 firstPlace = pauseFirst ? 1000 : 0; // where the pause came, or the new track's first frame
    const int offset = pauseFirst ? 0 : 5000;
    for (qint64 f = settled; f < mixer.written(); f += 97)
        QCOMPARE(placeOf(mix, f), firstPlace + f - last + offset);

    // What was played is forgotten with the fades it held: the rest mixes the same.
    mixer.forget(settled - 10);
    from = 0;
    const std::vector<qint16> rest = mixAgain(mixer, from);
    QCOMPARE(from, settled - 10);
    for (qint64 f = from; f < mixer.written(); ++f)
        QCOMPARE(rest[std::size_t(f - from) * 2], mix[std::size_t(f) * 2]);
}

void MixerTest::aNewClipCutsOffTheOneSounding_data()
{
    QTest::addColumn<qint64>("between");
    QTest::newRow("a moment apart") << framesIn(250);
    QTest::newRow("in the same tick") << qint64(0);
    QTest::newRow("the second asked for first") << qint64(-5);
}

void MixerTest::aNewClipCutsOffTheOneSounding()
{
    QFETCH(qint64, between);
    // A long loud clip and a short quiet one.
    Mixer mixer({constant(0.5f, framesIn(1000)), constant(0.1f, framesIn(10))});
    render(mixer, framesIn(2000), 0);
    const qint64 first = 100;
    const qint64 second = first + between;
    mixer.playEffect(0, first);
    mixer.playEffect(1, first + between);
    qint64 from = 0;
    const std::vector<qint16> mix = mixAgain(mixer, from);
    const qint64 cut = framesIn(Mixer::kClipCutMs);
    // The second alone from the cut's end until its own end, then silence.
    for (qint64 f = second + cut; f < second + framesIn(10); ++f)
        QCOMPARE(mix[std::size_t(f) * 2], qint16(std::lround(0.1 * 32768)));
    for (qint64 f = second + framesIn(10); f < framesIn(1200); ++f)
        QCOMPARE(mix[std::size_t(f) * 2], qint16(0));
}

void MixerTest::clipsAskedForWhileTheServerIsSilentAreDroppedWhenStale_data()
{
    QTest::addColumn<qint64>("askedMs");
    QTest::addColumn<qint64>("answeredMs");
    QTest::addColumn<bool>("heard");
    QTest::newRow("fresh") << qint64(1000) << qint64(1040) << true;
    QTest::newRow("just in time") << qint64(1000) << qint64(1000 + Mixer::kStaleEffectMs) << true;
    QTest::newRow("stale") << qint64(1000) << qint64(1001 + Mixer::kStaleEffectMs) << false;
    QTest::newRow("after a long stall") << qint64(1000) << qint64(21000) << false;
}

void MixerTest::clipsAskedForWhileTheServerIsSilentAreDroppedWhenStale()
{
    QFETCH(qint64, askedMs);
    QFETCH(qint64, answeredMs);
    QFETCH(bool, heard);
    Mixer mixer({constant(0.25f, framesIn(5))});
    render(mixer, framesIn(100), 0);
    mixer.holdEffect(0, askedMs);
    const std::vector<qint16> next = render(mixer, framesIn(20), answeredMs);
    // Heard from the first frame the server asks for, or not at all.
    QCOMPARE(next[0] != 0, heard);
    QVERIFY(!mixer.effectHeld());
}

void MixerTest::aNewStreamGoesOnWhereTheMusicWas_data()
{
    QTest::addColumn<qint64>("musicFrom");
    QTest::addColumn<qint64>("played");
    QTest::addColumn<qint64>("forgotten");
    QTest::addColumn<qint64>("place");
    // 3000 frames written.
    QTest::newRow("part of what was written") << qint64(0) << qint64(1200) << qint64(1000) << qint64(1200);
    QTest::newRow("all of it") << qint64(0) << qint64(3000) << qint64(1000) << qint64(3000);
    QTest::newRow("all of it, and none kept") << qint64(0) << qint64(3000) << qint64(3000) << qint64(3000);
    // The server went while the output was still on the silence before the
    // music: the music has not been heard yet and starts from its first frame.
    QTest::newRow("before the music was heard") << qint64(1000) << qint64(500) << qint64(0) << qint64(0);
    QTest::newRow("after it began") << qint64(1000) << qint64(1500) << qint64(0) << qint64(500);
}

void MixerTest::aNewStreamGoesOnWhereTheMusicWas()
{
    QFETCH(qint64, musicFrom);
    QFETCH(qint64, played);
    QFETCH(qint64, forgotten);
    QFETCH(qint64, place);
    Mixer mixer({});
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 0}), 0);
    render(mixer, musicFrom, 0);
    mixer.playMusic(musicFrom);
    render(mixer, 3000 - musicFrom, 0);
    mixer.forget(forgotten);
    QCOMPARE(mixer.restart(played), place);
    // The new stream's frames, from its first, go on from there once faded in.
    const std::vector<qint16> next = render(mixer, framesIn(50), 0);
    const qint64 faded = framesIn(place > 0 ? Mixer::kResumeFadeInMs : Mixer::kFirstFadeInMs);
    QCOMPARE(placeOf(next, faded), place + faded);
}

void MixerTest::clipsHeldTogetherKeepTheirSpacing_data()
{
    QTest::addColumn<qint64>("answeredMs");
    QTest::addColumn<float>("atFirst");
    QTest::addColumn<float>("later");
    // Asked for at 1000 ms (loud) and at 1020 ms (quiet).
    QTest::newRow("both fresh") << qint64(1050) << 0.5f << 0.1f;
    QTest::newRow("the first stale") << qint64(1110) << 0.1f << 0.0f;
    QTest::newRow("both stale") << qint64(1200) << 0.0f << 0.0f;
}

void MixerTest::clipsHeldTogetherKeepTheirSpacing()
{
    QFETCH(qint64, answeredMs);
    QFETCH(float, atFirst);
    QFETCH(float, later);
    Mixer mixer({constant(0.5f, framesIn(100)), constant(0.1f, framesIn(10))});
    render(mixer, framesIn(100), 0);
    mixer.holdEffect(0, 1000);
    mixer.holdEffect(1, 1020);
    const std::vector<qint16> next = render(mixer, framesIn(60), answeredMs);
    const auto level = [](float f) { return qint16(std::lround(f * 32768)); };
    QCOMPARE(next[0], level(atFirst));
    // 20 ms on, past the first clip's cut: the second alone, if it came first
    // it has ended.
    QCOMPARE(next[std::size_t(framesIn(20) + framesIn(Mixer::kClipCutMs)) * 2], level(later));
    QVERIFY(!mixer.effectHeld());
}

void MixerTest::nothingWrapsRoundAtFullLevels()
{
    Mixer mixer({constant(1.0f, framesIn(10))});
    mixer.setTrack(std::make_unique<CountingTrack>(formats::LoopRange{0, 1}, 12767), 0);
    mixer.playMusic(0);
    mixer.setVolumes(1.0, 1.0);
    render(mixer, framesIn(100), 0);
    mixer.playEffect(0, framesIn(50));
    qint64 from = framesIn(50);
    const std::vector<qint16> mix = mixAgain(mixer, from);
    QCOMPARE(mix[0], qint16(32767));
}

// The clips keep the samples they were made with; the mix reads them at
// its own rate, linearly between, up to the last sample and no further.
void MixerTest::aClipMadeAtALowerRateIsReadBetweenItsSamples_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<std::vector<float>>("samples");
    QTest::addColumn<std::vector<float>>("frames");
    QTest::newRow("the mix's own rate") << 44100 << std::vector<float>{0.0f, 0.5f, -0.5f}
                                        << std::vector<float>{0.0f, 0.5f, -0.5f};
    QTest::newRow("half") << 22050 << std::vector<float>{0.0f, 0.5f, -0.5f}
                          << std::vector<float>{0.0f, 0.25f, 0.5f, 0.0f, -0.5f};
    QTest::newRow("a quarter") << 11025 << std::vector<float>{0.0f, 0.5f, -0.5f}
                               << std::vector<float>{0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f};
}

void MixerTest::aClipMadeAtALowerRateIsReadBetweenItsSamples()
{
    QFETCH(int, rate);
    QFETCH(std::vector<float>, samples);
    QFETCH(std::vector<float>, frames);
    const MixClip clip(samples, rate);
    QCOMPARE(clip.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k)
        QVERIFY2(std::abs(clip[k] - frames[k]) < 1.0f / 32768, qPrintable(QString::number(k)));
    QVERIFY(MixClip(std::vector<float>{}, rate).empty());
}

QTEST_GUILESS_MAIN(MixerTest)
#include "tst_mixer.moc"
