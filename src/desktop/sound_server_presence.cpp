#include "desktop/sound_server_presence.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace platform {

namespace {

bool isSocket(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// A server list is tried entry by entry: a local socket answers if it is
// there; a network address is taken on trust.
bool anyServerListed(const QString &servers)
{
    const QStringList entries = servers.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString entry : entries) {
        if (entry.startsWith(QLatin1Char('{'))) // "{machine id}address": the address is what counts
            entry = entry.mid(entry.indexOf(QLatin1Char('}')) + 1);
        if (entry.startsWith(QLatin1String("unix:")))
            entry = entry.mid(5);
        if (!entry.startsWith(QLatin1Char('/')) || isSocket(entry))
            return true;
    }
    return false;
}

// The default-server a client configuration file sets, or an empty text.
QString defaultServerIn(const QString &path, QString server)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return server;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // A comment runs from ';' or '#' to the end of the line.
        const auto comment = std::find_if(line.cbegin(), line.cend(),
                                          [](QChar c) { return c == u';' || c == u'#'; });
        line.truncate(comment - line.cbegin());
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("default-server"))
            server = line.mid(equals + 1).trimmed();
    }
    return server;
}

// The main file (the user's if there is one, else the system's), then the
// drop-in files, each overriding what came before.
QString configuredServer()
{
    const QString configHome = environment("XDG_CONFIG_HOME").isEmpty()
                                   ? QDir::homePath() + QStringLiteral("/.config")
                                   : environment("XDG_CONFIG_HOME");
    const QString user = configHome + QStringLiteral("/pulse/client.conf");
    const QString system = QStringLiteral("/etc/pulse/client.conf");
    QString main = environment("PULSE_CLIENTCONFIG");
    if (main.isEmpty())
        main = QFile::exists(user) ? user : system;
    QString server = defaultServerIn(main, {});
    for (const QString &folder : {system + QStringLiteral(".d"), user + QStringLiteral(".d")}) {
        // No name filter: a wildcard would load the regular-expression library.
        const QDir dropIns(folder, QString(), QDir::Name, QDir::Files);
        for (const QString &name : dropIns.entryList()) {
            if (name.endsWith(QLatin1String(".conf")))
                server = defaultServerIn(dropIns.filePath(name), server);
        }
    }
    return server;
}

QString userRuntimeFolder()
{
    const QString pulseRuntime = environment("PULSE_RUNTIME_PATH");
    if (!pulseRuntime.isEmpty())
        return pulseRuntime;
    const QString runtime = environment("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/pulse");
}

} // namespace

bool soundServerPresent()
{
    // A server named by the environment or the configuration is the only
    // one the library tries.
    QString named = environment("PULSE_SERVER");
    if (named.isEmpty())
        named = configuredServer();
    if (!named.isEmpty())
        return anyServerListed(named);
    const QString user = userRuntimeFolder();
    return (!user.isEmpty() && isSocket(user + QStringLiteral("/native")))
           || isSocket(QStringLiteral("/run/pulse/native")) || isSocket(QStringLiteral("/var/run/pulse/native"));
}

} // namespace platform
