#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// The language the game speaks, chosen from the environment as every Linux
// desktop program chooses it, and the translations that make it speak so.
namespace shell {

using Environment = std::function<QString(const char *name)>;

// The languages asked for, most wanted first, as gettext reads them: the
// message locale is LC_ALL, else LC_MESSAGES, else LANG; a C or POSIX
// locale (or none) means untranslated English whatever LANGUAGE says;
// otherwise LANGUAGE's colon-separated list comes before the locale's own
// language. Entries are bare names such as "de", "pt_BR" or "en".
QStringList wantedLanguages(const Environment &environment);

// The first wanted language the game has a translation for, or "en" for
// the untranslated texts ("en" asked for before any other stops the search).
// A region falls back to its language: "de_AT" finds "de".
QString chooseLanguage(const QStringList &wanted, const QStringList &available);

// The languages the game carries translations for, besides English.
QStringList availableLanguages();

// Loads the game's translation for the language, and the toolkit's own for
// its standard buttons and command-line help, into the application. "en"
// loads nothing. False if the game's translation could not be loaded.
bool installTranslations(QCoreApplication &application, const QString &language);

// Reads the process environment and installs what it asks for; returns the
// language chosen.
QString installTranslationsFromEnvironment(QCoreApplication &application);

} // namespace shell
