/*
 * Turns the locale variables into one language and installs its translators.
 * installTranslationsFromEnvironment runs the chain: wantedLanguages orders the requests,
 * chooseLanguage matches them against the embedded .qm files, and installTranslations loads the
 * result. English is the text in the source, so it needs no file and is the answer whenever a step
 * finds nothing. The translators belong to the application object passed in, so each new
 * application needs its own call.
 */
#include "shell/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

namespace shell {

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "zonkoflarq.language", QtWarningMsg)

const QString kGameTranslations = QStringLiteral(":/i18n");
const QString kGamePrefix = QStringLiteral("zonkoflarq_");
const QString kEnglish = QStringLiteral("en");

// "de_DE.UTF-8@euro" -> "de_DE"
QString bareName(QString locale)
{
    // Both marks are needed: "de_DE@euro" has no dot, so only the second pass shortens it.
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = locale.indexOf(mark);
        if (cut >= 0)
            locale.truncate(cut);
    }
    return locale.trimmed();
}

bool isUntranslatedLocale(const QString &locale)
{
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

} // namespace

QStringList wantedLanguages(const Environment &environment)
{
    QString locale;
    // A variable that is set but empty counts as unset, and the next one is tried.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    locale = bareName(locale);
    // Tested after the cut, so "C.UTF-8" counts as C too. Returning here keeps LANGUAGE from being
    // read.
    if (locale.isEmpty() || isUntranslatedLocale(locale))
        return {kEnglish};

    QStringList wanted;
    const QStringList listed = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : listed) {
        const QString name = bareName(entry);
        if (!name.isEmpty())
            wanted << name;
    }
    // With LANGUAGE "pt_BR:de" and LANG "fr_FR.UTF-8" the list is pt_BR, de, fr_FR.
    wanted << locale;
    return wanted;
}

QString chooseLanguage(const QStringList &wanted, const QStringList &available)
{
    for (const QString &name : wanted) {
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == kEnglish || isUntranslatedLocale(name))
            return kEnglish;
        // Each name tries its region, then its bare language, before the next name gets a turn:
        // "pt_BR" then "de" picks "pt" when only "pt" and "de" are available.
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
    }
    return kEnglish;
}

QStringList availableLanguages()
{
    // Names checked by hand: a name filter is a wildcard, which Qt turns into
    // a regular expression and so maps the whole expression library.
    QStringList languages;
    const QString suffix = QStringLiteral(".qm");
    for (const QString &file : QDir(kGameTranslations).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(kGamePrefix) && file.endsWith(suffix))
            languages << file.mid(kGamePrefix.size()).chopped(suffix.size());
    }
    return languages;
}

bool installTranslations(QCoreApplication &application, const QString &language)
{
    if (language == kEnglish)
        return true;
    auto game = new QTranslator(&application);
    if (!game->load(kGamePrefix + language, kGameTranslations)) {
        qCWarning(lcLanguage) << "the game's translation for" << language << "did not load";
        delete game;
        return false;
    }
    // The toolkit's own texts: Yes and No, OK, the command line's help. A
    // missing file leaves them in English and the game's texts translated.
    auto toolkit = new QTranslator(&application);
    if (toolkit->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        qCInfo(lcLanguage) << "no toolkit translation for" << language;
    // Installed after the toolkit's: Qt asks the newest translator first, so the game's wording
    // wins where both have a text.
    QCoreApplication::installTranslator(game);
    return true;
}

QString installTranslationsFromEnvironment(QCoreApplication &application)
{
    const QStringList wanted = wantedLanguages(
        [](const char *name) { return qEnvironmentVariable(name); });
    const QString language = chooseLanguage(wanted, availableLanguages());
    if (!installTranslations(application, language))
        return kEnglish;
    return language;
}

} // namespace shell
