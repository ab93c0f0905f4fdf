#pragma once

#include "formats/store_document.h"

#include <QString>

#include <functional>
#include <optional>
#include <map>
#include <utility>

namespace platform {

// The per-user store of options and scores: text values by section and
// key, key names matched without regard to case. It is read at start-up,
// and again by every save, which writes only what this copy changed.
class SettingsStore
{
public:
    // Runs while a save holds the store for itself, with what another
    // running copy of the game may have saved since this one read it: the
    // values both copies keep (the score lists) are merged in here.
    using Merge = std::function<void(const formats::StoreDocument &onDisk)>;

    virtual ~SettingsStore() = default;

    // Reads what is stored. A store that cannot be read counts as empty;
    // a damaged one is kept aside before anything is written over it.
    virtual void load() = 0;
    // Writes the values this copy changed since it read the store over what
    // is on disk now, after merge has seen that (only when one of ours is
    // there): a value another copy saved meanwhile, and this one left alone,
    // stays. False when that failed, with the reason in saveError();
    // whatever was on disk before is then still there, unchanged, except
    // that a damaged store may already have moved to its kept-aside copy
    // when there was no room to copy it.
    virtual bool saveMerging(const Merge &merge) = 0;
    bool save() { return saveMerging({}); }
    // Why the last save failed: the path and the system's reason.
    const QString &saveError() const { return m_saveError; }
    // A failure nobody was there to see when the game ended, kept for the
    // next start; false when even that could not be kept.
    virtual bool keepUnsavedNote(const QString &reason) = 0;
    // The note the last run kept, taken away.
    virtual std::optional<QString> takeUnsavedNote() = 0;

    std::optional<QString> value(const QString &section, const QString &key) const
    {
        return m_document.value(section, key);
    }
    // A value counts as changed by this copy while it differs from the one
    // read (or last saved) here.
    void setValue(const QString &section, const QString &key, const QString &text);
    // The game took an absent or unusable value as this one when it read
    // the store: setting it again is no change of this copy's (a store
    // without the key still gets it).
    void readAs(const QString &section, const QString &key, const QString &text)
    {
        m_known.setValue(section, key, text);
    }

protected:
    // After a load: what was read is what this copy knows.
    void takeRead(formats::StoreDocument read);
    // The document to write: the store on disk now with this copy's changes
    // over it, then merge.
    void takeOnDisk(const formats::StoreDocument &onDisk, const Merge &merge);
    // After a save: what was written is what this copy knows.
    void takeSaved();

    formats::StoreDocument m_document;
    QString m_saveError;

private:
    using Key = std::pair<QString, QString>; // section and key
    static Key folded(const QString &section, const QString &key);

    // What this copy read or last saved, which its changes are told from.
    formats::StoreDocument m_known;
    // The keys changed since, case-folded, with the spelling they were set in.
    std::map<Key, Key> m_changed;
};

} // namespace platform
