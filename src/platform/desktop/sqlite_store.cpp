#include "platform/desktop/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace vellorin {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

StoreError unwritable(const fs::path& where, const std::string& reason) {
    return {StoreError::Cause::unwritable, "the game cannot be saved in " + where.string() + " (" + reason + ")"};
}

struct Damaged : StoreError {
    explicit Damaged(const StoreError& error) : StoreError(error) {}
};

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

std::optional<Preference> valueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return textAt(row, column);
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
        return sqlite3_column_int(row, column);
    }
    if (type == SQLITE_FLOAT && std::abs(sqlite3_column_double(row, column)) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(sqlite3_column_double(row, column));
    }
    return std::nullopt;
}

int bindValue(sqlite3_stmt* statement, int place, int value) {
    return sqlite3_bind_int(statement, place, value);
}
int bindValue(sqlite3_stmt* statement, int place, float value) {
    return sqlite3_bind_double(statement, place, value);
}
int bindValue(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The write-ahead log goes first: left behind, it would be read into the new store.
fs::path moveAside(const fs::path& file) {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = file.parent_path() / ("damaged-" + std::to_string(number) + ".db");
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        fs::rename(file.string() + suffix, target.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) throw unwritable(file, error.message());
    }
    return target;
}

fs::path besides(const fs::path& file) {
    return file.string() + ".new";
}

// Written data may still be only in memory; once this returns, it outlasts a loss of power.
void syncFile(const fs::path& file, int flags = O_RDONLY) {
    const int descriptor = open(file.c_str(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw unwritable(file, std::strerror(errno));
}

// What was at `to` stays whole until the new file is: it is written beside it, synced and renamed over it.
void replaceWithSynced(const fs::path& written, const fs::path& to) {
    syncFile(written);
    fs::rename(written, to);
    syncFile(to.parent_path(), O_RDONLY | O_DIRECTORY);
}

}  // namespace

// The system lets go of it when the process ends, however that happens.
class SqliteStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0) throw unwritable(folder, std::strerror(errno));
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor_);
            throw StoreError(StoreError::Cause::inUse, "another copy of the game is using " + folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

class SqliteStore::Database {
public:
    // Opens only a sound store that holds at least `fewestSaves` saves, and a copy only to read it.
    Database(fs::path file, long long fewestSaves, bool copy = false) : file_(std::move(file)) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(
            file_.c_str(), &opened, copy ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection_.reset(opened);
        check(status);
        sqlite3_busy_timeout(opened, 2000);

        // Until the file is known to be sound, closing must leave it as it was found.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const Statement verdict = prepare("PRAGMA integrity_check(1)");
        check(sqlite3_step(verdict.get()));
        if (textAt(verdict.get(), 0) != "ok") throw Damaged(unwritable(file_, "it is damaged"));
        sqlite3_reset(verdict.get());
        saves_ = countedSaves();
        if (saves_ < fewestSaves) throw Damaged(unwritable(file_, "it holds fewer saves than its last good copy"));
        if (copy) return;

        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        run("CREATE TABLE IF NOT EXISTS saves (count INTEGER NOT NULL)");
        run("INSERT INTO saves (count) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM saves)");
        write_ = prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        count_ = prepare("UPDATE saves SET count = count + 1");
        run("PRAGMA user_version = 1");  // a write, so that a store that takes none is found out before play begins
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    PreferenceMap load() {
        PreferenceMap values;
        const Statement rows = prepare("SELECT key, value FROM preferences");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (auto value = valueAt(rows.get(), 1)) values.emplace(textAt(rows.get(), 0), std::move(*value));
        }
        return values;
    }

    void save(const PreferenceMap& changes) {
        run("BEGIN IMMEDIATE");
        try {
            for (const auto& [key, value] : changes) {
                sqlite3_reset(write_.get());
                check(bindValue(write_.get(), 1, key));
                check(std::visit([this](const auto& held) { return bindValue(write_.get(), 2, held); }, value));
                check(sqlite3_step(write_.get()));
            }
            sqlite3_reset(count_.get());
            check(sqlite3_step(count_.get()));
            run("COMMIT");
            ++saves_;
        } catch (const StoreError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    long long saves() const { return saves_; }

    // The copy is a plain store of its own, made by SQLite from one consistent read of this one.
    void copyInto(const fs::path& target) {
        const Statement copying = prepare("VACUUM INTO ?");
        const std::string name = target.string();
        check(bindValue(copying.get(), 1, name));
        check(sqlite3_step(copying.get()));
    }

private:
    // A store from before saves were counted has none.
    long long countedSaves() {
        const Statement table = prepare("SELECT count(*) FROM sqlite_schema WHERE name = 'saves'");
        check(sqlite3_step(table.get()));
        if (sqlite3_column_int(table.get(), 0) == 0) return 0;
        const Statement count = prepare("SELECT max(count) FROM saves");
        check(sqlite3_step(count.get()));
        return sqlite3_column_int64(count.get(), 0);
    }

    // The statements are fixed, so a plain error means that the file does not hold our table.
    int check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        const StoreError error = unwritable(file_, sqlite3_errstr(status));
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(error);
        throw error;
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
        return {prepared, sqlite3_finalize};
    }

    fs::path file_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
    Statement write_{nullptr, sqlite3_finalize}, count_{nullptr, sqlite3_finalize};
    long long saves_ = 0;
};

SqliteStore::SqliteStore(const fs::path& folder) : folder_(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw unwritable(folder_, error.message());
    lock_ = std::make_unique<FolderLock>(folder_);
    const fs::path file = folder_ / fileName, copy = folder_ / copyName;
    fs::remove(besides(copy), error);
    fs::remove(besides(file), error);
    std::optional<long long> copySaves;
    if (fs::exists(copy)) {
        try {
            copySaves = Database(copy, 0, true).saves();
        } catch (const Damaged&) {
            copySetAside_ = moveAside(copy);
        }
    }
    try {
        database_ = std::make_unique<Database>(file, copySaves.value_or(0));
    } catch (const Damaged&) {
        setAside_ = moveAside(file);
        if (copySaves) {
            fs::copy_file(copy, besides(file));
            replaceWithSynced(besides(file), file);
            restored_ = true;
        }
        database_ = std::make_unique<Database>(file, 0);
    }
    if (!copySaves || restored_) keepCopy();
}

SqliteStore::~SqliteStore() {
    keepCopy();
}

PreferenceMap SqliteStore::load() {
    return database_->load();
}

void SqliteStore::save(const PreferenceMap& changes) {
    database_->save(changes);
}

// A kill or a full disk while copying leaves the copy before whole.
bool SqliteStore::keepCopy() {
    const fs::path copy = folder_ / copyName, written = besides(copy);
    std::error_code error;
    try {
        fs::remove(written);
        database_->copyInto(written);
        replaceWithSynced(written, copy);
        return true;
    } catch (const std::exception&) {
        fs::remove(written, error);
        return false;
    }
}

long long SqliteStore::saves() const {
    return database_->saves();
}

std::string SqliteStore::report() const {
    std::string found;
    if (setAside_) {
        found = "The saved game was damaged and is kept as " + setAside_->string() +
                (restored_ ? "; the game came back to its last good copy"
                           : "; there was no good copy, so a new one was begun");
    }
    if (copySetAside_) {
        found += (found.empty() ? "" : ". ") +
                 std::string("The last good copy of the saved game was damaged and is kept as ") +
                 copySetAside_->string();
    }
    return found;
}

}  // namespace vellorin
