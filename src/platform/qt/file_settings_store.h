#pragma once

#include "platform/settings_store.h"

#include <QString>

namespace platform {

// The settings store as one INI file. Saving replaces the file in one step
// (a new file renamed over the old one), so the file on disk is always
// either the old one or the new one. A file that is not a store of ours is
// never written over: a copy of it is kept beside it first, named
// <file>.damaged-<date>-<time>.
class FileSettingsStore : public SettingsStore
{
public:
    explicit FileSettingsStore(QString path);

    // The user's store: ZonkoFlarq/ZonkoFlarq.ini in the XDG config folder.
    static QString userStorePath();

    void load() override;
    bool save() override;

    const QString &path() const { return m_path; }
    // Where the damaged file was kept; empty when nothing was kept.
    const QString &keptCopy() const { return m_keptCopy; }

private:
    enum class Found {
        Nothing,
        OurStore,
        Damaged,
        // In the file's place, and not ours to move: a folder.
        InTheWay,
    };
    Found readFile();
    QString freeNameForCopy() const;
    bool keepDamagedAside();

    QString m_path;
    Found m_found = Found::Nothing;
    QString m_keptCopy;
    bool m_loaded = false;
};

} // namespace platform
