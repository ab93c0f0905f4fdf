#pragma once

#include "platform/settings_store.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>

namespace platform {

// The settings store as one INI file. Saving replaces the file in one step
// (a new file renamed over the old one), so the file on disk is always
// either the old one or the new one. A file that is not a store of ours is
// never written over: a copy of it is kept beside it first, named
// <file>.damaged-<date>-<time>.
//
// Two copies of the game may run at once: each save takes a lock file
// beside the store (<file>.lock), reads the file again, lets the game merge
// what the other copy saved, writes and lets go of the lock.
class FileSettingsStore : public SettingsStore
{
public:
    explicit FileSettingsStore(QString path);

    // The user's store: ZonkoFlarq/ZonkoFlarq.ini in the XDG config folder.
    static QString userStorePath();
    // That folder: XDG_CONFIG_HOME when it is an absolute path (a relative
    // one is ignored, as the XDG rules ask), else .config in the home
    // folder, which without HOME is the one the password database names.
    static QString configFolder(const QString &xdgConfigHome, const QString &home);

    void load() override;
    bool saveMerging(const Merge &merge) override;
    bool keepUnsavedNote(const QString &reason) override;
    std::optional<QString> takeUnsavedNote() override;

    const QString &path() const { return m_path; }
    // Where the damaged file was kept; empty when nothing was kept.
    const QString &keptCopy() const { return m_keptCopy; }

private:
    enum class Found {
        Nothing,
        OurStore,
        Damaged,
        // In the file's place, and not ours to move: a folder, a named
        // pipe, a device.
        InTheWay,
        // A link to something that is not a store of ours: the link itself
        // is moved aside, so nothing is written through it.
        ForeignLink,
    };
    struct Reading
    {
        Found found = Found::Nothing;
        formats::StoreDocument document; // when found is OurStore
        QByteArray bytes; // what was read, when found is Damaged
        QString why; // what stands in the way, when found is InTheWay
    };
    Reading readFile() const;
    QString freeNameForCopy() const;
    bool keepDamagedAside(const QByteArray &bytes);
    bool moveLinkAside(const QByteArray &bytes);
    bool writeFile(bool newFile);
    bool fail(const QString &reason);
    QStringList notePaths() const;

    QString m_path;
    QString m_keptCopy;
    // The damaged file this run has kept aside, so that the same file is
    // not kept twice.
    std::optional<QByteArray> m_keptBytes;
    bool m_loaded = false;
    // While another copy holds the lock, later saves wait only briefly.
    // The copy that kept the lock through a whole wait; while that same copy
    // still holds it, a save waits only a moment. Another holder, or the same
    // one taking the lock afresh for an ordinary save, gets the full wait.
    struct LockHolder {
        qint64 pid = 0;
        qint64 since = 0;
        bool operator==(const LockHolder &) const = default;
    };
    static LockHolder holderOf(const QLockFile &lock, const QString &lockPath);
    LockHolder m_stuckHolder;
};

} // namespace platform
