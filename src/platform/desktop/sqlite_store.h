// The saved game on disk: one SQLite table in the data folder. Each save is a transaction, so a run that is killed at
// any instant leaves the state of some whole frame. One store at a time can be open on a folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/preferences.h"

namespace vellorin {

class StoreError : public std::runtime_error {
public:
    enum class Cause { inUse, unwritable };

    StoreError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

    Cause cause;
};

class SqliteStore : public PreferenceStore {
public:
    static constexpr std::string_view fileName = "preferences.db";

    // Makes the folder if need be. A damaged store is set aside and a new one begun. Throws StoreError, as saving does.
    explicit SqliteStore(const std::filesystem::path& folder);
    ~SqliteStore() override;

    // Values that are of none of the three types, or too large for theirs, are left out.
    PreferenceMap load() override;
    void save(const PreferenceMap& changes) override;

    // Where a damaged store was put, if one was found.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

private:
    class FolderLock;
    class Database;

    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::optional<std::filesystem::path> setAside_;
};

}  // namespace vellorin
