// The saved game on disk: one SQLite table in the data folder. Each save is a transaction, so a run that is killed at
// any instant leaves the state of some whole frame. One store at a time can be open on a folder.
//
// Beside it lies a last good copy, written whole or not at all whenever it is asked for (between two saves) and when
// the store closes; each copy then takes the log into the store, so that the log holds only what came after it. Each
// save counts itself in the store and, in the same transaction, keeps a digest of all rows and of the count, which
// SQLite's own check does not read; a copy holds the count and digest of its moment. A store that fails its check,
// whose rows do not match their digest, whose digest is not a number while it has a copy, or that reads fewer saves
// than its copy holds, is set aside with its log, and the game comes back to the copy; so is a store found emptied or
// deleted beside its log, before SQLite can take it for a new one and drop the log. Before SQLite reads the log, its
// header and frames are checked as SQLite checks them: a header that fails, or a frame that fails with a whole later
// save behind it, means that saves were lost after the copy, so the store and its log are set aside too, and the game
// comes back to the newer of the copy and what SQLite can still read of them. A torn last save, which a kill in the
// middle of a write leaves, is not damage: the store then holds the save before it, which no copy can be newer than.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/preferences.h"

namespace vellorin {

class StoreError : public std::runtime_error {
public:
    enum class Cause { inUse, unwritable };

    StoreError(Cause why, const std::string& message, std::filesystem::path file = {})
        : std::runtime_error(message), cause(why), where(std::move(file)) {}

    Cause cause;
    // The file or folder that could not be written.
    std::filesystem::path where;
};

class SqliteStore : public PreferenceStore {
public:
    static constexpr std::string_view fileName = "preferences.db";
    static constexpr std::string_view copyName = "preferences-copy.db";

    // Makes the folder if need be. A damaged store is set aside, and the game comes back to its last good copy or, if
    // there is none, begins a new one. Throws StoreError, as saving does.
    explicit SqliteStore(const std::filesystem::path& folder);
    // Keeps a copy of what was saved last.
    ~SqliteStore() override;

    // Values that are of none of the three types, or too large for theirs, are left out.
    PreferenceMap load() override;
    void save(const PreferenceMap& changes) override;
    bool keepCopy() override;

    // Where a damaged store, and a damaged copy, were put, if one was found.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
    const std::optional<std::filesystem::path>& copySetAside() const { return copySetAside_; }
    // Whether the store was found damaged or missing and the game came back to its copy.
    bool restored() const { return restored_; }
    // Whether a saved game was found damaged or missing and none could be read, so that a new one was begun.
    bool begunAnew() const { return (setAside_ || missing_) && !restored_ && !readBack_; }
    // Whether the store's log was found damaged, and whether the game came back to what could still be read of it
    // because that was newer than the copy.
    bool logDamaged() const { return logDamaged_; }
    bool readBack() const { return readBack_; }
    // What was found damaged and what was done about it, in one line for the log; empty if nothing was.
    std::string report() const;
    // The saves that the store holds, counted from its creation.
    long long saves() const;

private:
    class FolderLock;
    class Database;

    bool readWhatIsLeft(const std::filesystem::path& aside, std::optional<long long> copySaves);
    void rebuildUnwritableIndex();

    std::filesystem::path folder_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::optional<std::filesystem::path> setAside_, copySetAside_;
    bool restored_ = false, logDamaged_ = false, readBack_ = false, missing_ = false, indexRebuilt_ = false;
};

}  // namespace vellorin
