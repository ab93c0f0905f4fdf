/*
 * Checks two things with props of its own making: how a sound server is looked for, and when the
 * sound engine gets loaded. init() gives each run a new folder and points the sound-related
 * environment variables into it, so a test decides what can be found by the sockets and settings
 * it puts there. The lookup is then asked directly, or through a SoundOnDemand whose factory hands
 * out a CountingEngine or nothing. The last tests load module files from disk. Answers about the
 * device may come late, through the event loop, so the tests wait for them.
 */
#include "desktop/sound_on_demand.h"
#include "desktop/sound_server_presence.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The sound engine is loaded only once sound is wanted; until then the
// sound server's presence answers the device check, and an engine that does
// not load counts as no device.

using platform::AudioOutput;
using platform::SoundOnDemand;

namespace {

// A listening local socket at `path`, as a sound server leaves one.
class FakeServerSocket
{
public:
    explicit FakeServerSocket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, so the whole structure can be passed to bind() with no stray bytes after
        // the path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a short fixed array; a longer path is cut to fit and still ends in a zero.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        // bind() creates the socket file. If socket() failed, m_fd is -1, bind() is not tried and
        // bound stays false.
        bound = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    // Closing does not remove the socket file; it goes with the temporary folder.
    ~FakeServerSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    FakeServerSocket(const FakeServerSocket &) = delete;
    FakeServerSocket &operator=(const FakeServerSocket &) = delete;

    bool bound = false;

private:
    int m_fd;
};

// Counts the engines made; each records the effects it is asked for, and
// says the server it found has no output.
class CountingEngine : public AudioOutput
{
public:
    // The list belongs to the test and must outlive the engine, which is handed over to
    // SoundOnDemand and can't be asked afterwards.
    explicit CountingEngine(std::vector<int> &clips) : m_clips(clips) {}
    // Answers within the call, and with no, so a yes can't have come from this engine.
    void checkOutputDevice(std::function<void(bool)> answer) override { answer(false); }
    void playEffect(SoundEffect effect) override { m_clips.push_back(int(effect)); }
    void setEffectsVolume(int) override {}
    QString openMusic(const QString &) override { return {}; }
    void closeMusic() override {}
    void setMusicVolume(int) override {}
    void playMusicLooped() override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

private:
    std::vector<int> &m_clips;
};

} // namespace

class SoundOnDemandTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, and again before every data row.
    void init();
    void theServerIsFoundWhereItsClientLooks_data();
    void theServerIsFoundWhereItsClientLooks();
    void silenceLoadsNothingAndTheFirstSoundLoadsTheEngineOnce();
    void anEngineThatDoesNotComeIsNoDevice();
    void aMissingOrBrokenModuleGivesNoEngine_data();
    void aMissingOrBrokenModuleGivesNoEngine();
    void theBuiltModuleMakesAnEngine();

private:
    QString path(const char *name) const { return m_folder->filePath(QLatin1String(name)); }
    // The user's server socket, where a running server leaves it.
    QString userSocket() const { return path("runtime/pulse/native"); }

    // Made anew by init(); replacing it deletes the previous run's folder with its sockets and
    // files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SoundOnDemandTest::init()
{
    // Nothing of the machine's own sound set-up is seen.
    m_folder = std::make_unique<QTemporaryDir>();
    // bind() makes no folders, so the one for the user's socket has to be there first.
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("runtime/pulse")));
    // Opening for writing creates the file empty, and the temporary closes it at the end of the
    // statement.
    QFile(path("client.conf")).open(QIODevice::WriteOnly);
    qputenv("XDG_RUNTIME_DIR", path("runtime").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", path("client.conf").toLocal8Bit());
    // The environment lasts as long as the process, so a PULSE_SERVER set by an earlier row or
    // test has to be taken away here.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
}

void SoundOnDemandTest::theServerIsFoundWhereItsClientLooks_data()
{
    // Sockets made: "user" (the runtime folder's), "elsewhere"; a named
    // server is the only one tried.
    QTest::addColumn<QStringList>("sockets");
    // An @ stands for the test's folder, whose path isn't known while the rows are written; the
    // test puts it in.
    QTest::addColumn<QByteArray>("pulseServer");
    QTest::addColumn<QByteArray>("clientConfig");
    QTest::addColumn<bool>("present");
    const QStringList none;
    const QStringList user{QStringLiteral("user")};
    QTest::newRow("no server") << none << QByteArray() << QByteArray() << false;
    QTest::newRow("the user's socket") << user << QByteArray() << QByteArray() << true;
    QTest::newRow("named socket there") << QStringList{QStringLiteral("elsewhere")} << QByteArray("unix:@elsewhere")
                                        << QByteArray() << true;
    QTest::newRow("named socket gone") << user << QByteArray("unix:@elsewhere") << QByteArray() << false;
    // The first entry leads nowhere and is passed over; the second counts in spite of its prefix
    // in braces.
    QTest::newRow("second of a list") << QStringList{QStringLiteral("elsewhere")}
                                      << QByteArray("@gone {0123}unix:@elsewhere") << QByteArray() << true;
    // No socket is made, yet the answer is yes: a network address is taken as present.
    QTest::newRow("network address") << none << QByteArray("tcp:localhost:4713") << QByteArray() << true;
    // The server named in the file wins over the user's live socket, and the comments before and
    // after the setting are not read as part of it.
    QTest::newRow("configured socket gone")
        << user << QByteArray() << QByteArray("; comment\ndefault-server = @gone # old\n") << false;
    QTest::newRow("configured, commented out") << user << QByteArray() << QByteArray("; default-server = @gone\n")
                                               << true;
}

void SoundOnDemandTest::theServerIsFoundWhereItsClientLooks()
{
    QFETCH(QStringList, sockets);
    QFETCH(QByteArray, pulseServer);
    QFETCH(QByteArray, clientConfig);
    QFETCH(bool, present);
    // A system-wide socket lies outside the test's folder and could turn an expected no into a
    // yes. Rows that expect yes can still run.
    if (!present && (QFile::exists(QStringLiteral("/run/pulse/native"))
                     || QFile::exists(QStringLiteral("/var/run/pulse/native"))))
        QSKIP("this machine runs a system-wide sound server");
    // The slash belongs to it: unix:@elsewhere becomes unix:, the folder, then /elsewhere.
    const QByteArray folder = m_folder->path().toLocal8Bit() + '/';
    // Held to the end of the test, so the sockets are still open when the server is looked for.
    std::vector<std::unique_ptr<FakeServerSocket>> made;
    for (const QString &socket : sockets) {
        made.push_back(std::make_unique<FakeServerSocket>(socket == QLatin1String("user") ? userSocket()
                                                                                           : path("elsewhere")));
        QVERIFY(made.back()->bound);
    }
    // An empty value leaves the variable unset, as init() left it, rather than set to nothing.
    if (!pulseServer.isEmpty())
        qputenv("PULSE_SERVER", pulseServer.replace('@', folder));
    QFile config(path("client.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(clientConfig.replace('@', folder));
    // Closing writes out the buffer; the lookup reads the file right after.
    config.close();
    QCOMPARE(platform::soundServerPresent(), present);
}

void SoundOnDemandTest::silenceLoadsNothingAndTheFirstSoundLoadsTheEngineOnce()
{
    FakeServerSocket server(userSocket());
    QVERIFY(server.bound);
    int made = 0;
    // Declared before sound, so it is destroyed after the engine that writes to it.
    std::vector<int> clips;
    SoundOnDemand sound([&]() -> std::unique_ptr<AudioOutput> {
        ++made;
        return std::make_unique<CountingEngine>(clips);
    });
    // Empty until the callback runs, which tells no answer yet from an answer of no.
    std::optional<bool> answer;
    sound.checkOutputDevice([&](bool present) { answer = present; });
    QVERIFY(!answer); // not while the window is being loaded
    QTRY_VERIFY(answer);
    QVERIFY(*answer);
    // The yes came from the socket alone, without an engine.
    QCOMPARE(made, 0);

    // Played without prepare(): the effect loads the engine by itself and is not lost. The two
    // calls after it must find that same engine.
    sound.playEffect(SoundEffect::LaserChain);
    sound.prepare();
    sound.playEffect(SoundEffect::Bomb);
    QCOMPARE(made, 1);
    // 3 and 4 are the numbers of LaserChain and Bomb, in the order played.
    QCOMPARE(clips, (std::vector<int>{3, 4}));

    // Once loaded, the engine answers: a server without an output is no device.
    sound.checkOutputDevice([&](bool present) { answer = present; });
    // No waiting here: the loaded engine answers inside the call and turns the earlier yes into a
    // no.
    QVERIFY(!*answer);
}

void SoundOnDemandTest::anEngineThatDoesNotComeIsNoDevice()
{
    FakeServerSocket server(userSocket());
    QVERIFY(server.bound);
    // A factory that returns null stands for an engine that could not be loaded.
    SoundOnDemand sound([] { return std::unique_ptr<AudioOutput>(); });
    std::vector<bool> answers;
    sound.checkOutputDevice([&](bool present) { answers.push_back(present); });
    QTRY_COMPARE(answers, std::vector<bool>{true});

    // Turned on later: the answer is given again, and nothing plays.
    sound.prepare();
    // With no engine behind it, opening music gives an empty string.
    QCOMPARE(sound.openMusic(QStringLiteral("anything.mp3")), QString());
    sound.playEffect(SoundEffect::Click);
    // checkOutputDevice() was called once, so the callback is kept and called again when the
    // failed load changes the answer.
    QTRY_COMPARE(answers, (std::vector<bool>{true, false}));

    // Wanted at start-up: the first answer is no.
    SoundOnDemand atStart([] { return std::unique_ptr<AudioOutput>(); });
    // The load has failed before the question is put, so the no wins over the socket that is still
    // there.
    atStart.prepare();
    std::optional<bool> first;
    atStart.checkOutputDevice([&](bool present) { first = present; });
    QTRY_VERIFY(first);
    QVERIFY(!*first);
}

void SoundOnDemandTest::aMissingOrBrokenModuleGivesNoEngine_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    // The literal is split because E is a hex digit and would otherwise be read as part of \x7f.
    QTest::newRow("not a library") << QByteArray("\x7f" "ELF but nothing more");
}

void SoundOnDemandTest::aMissingOrBrokenModuleGivesNoEngine()
{
    QFETCH(QByteArray, content);
    const QString module = path("zonkoflarq_sound.so");
    if (!content.isEmpty()) {
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Has to be set before the call. The test also fails if this warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no sound: .*zonkoflarq_sound\\.so")));
    QVERIFY(!platform::loadSoundModule({module}));
}

void SoundOnDemandTest::theBuiltModuleMakesAnEngine()
{
    // Kept from every real server: the engine only tries to connect.
    qputenv("PULSE_SERVER", QByteArray("unix:") + path("none").toLocal8Bit());
    // The first path doesn't exist, so the loader has to go on to the second, which the build
    // supplies.
    std::unique_ptr<AudioOutput> engine =
        platform::loadSoundModule({path("not-here.so"), QStringLiteral(ZONKO_SOUND_MODULE)});
    QVERIFY(engine);
    engine->playEffect(SoundEffect::Click); // no server: skipped
}

// The class is declared in a .cpp, so its moc output is included below.
QTEST_MAIN(SoundOnDemandTest)
#include "tst_sound_on_demand.moc"
