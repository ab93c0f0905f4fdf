#pragma once

#include "formats/store_document.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The per-user store of options and scores: text values by section and
// key, key names matched without regard to case. It is read once, and its
// values reach the disk in one piece when it is saved.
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
    // Writes every value at once, after merge has seen the store on disk
    // (only when one of ours is there). False when that failed, with the
    // reason in saveError(); whatever was on disk before is then still
    // there, unchanged, except that a damaged store may already have moved
    // to its kept-aside copy when there was no room to copy it.
    virtual bool saveMerging(const Merge &merge) = 0;
    bool save() { return saveMerging({}); }
    // Why the last save failed: the path and the system's reason.
    const QString &saveError() const { return m_saveError; }

    std::optional<QString> value(const QString &section, const QString &key) const
    {
        return m_document.value(section, key);
    }
    void setValue(const QString &section, const QString &key, const QString &text)
    {
        m_document.setValue(section, key, text);
    }

protected:
    formats::StoreDocument m_document;
    QString m_saveError;
};

} // namespace platform
