#include "platform/desktop/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace vellorin {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

StoreError unwritable(const fs::path& where, const std::string& reason) {
    return {StoreError::Cause::unwritable, "the game cannot be saved in " + where.string() + " (" + reason + ")",
            where};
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

// A row's mark in the digest: the same key and value, as SQLite holds them, always give the same number. The digest of
// a store is the sum of its rows' marks and of its count's, so that a save changes it by the rows that it changes.
class Mark {
public:
    Mark& add(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3;
        return *this;
    }
    Mark& add(std::uint64_t number) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(number >> (8 * i));
        return add(bytes, sizeof bytes);
    }
    // Spread, so that marks that differ in one bit differ in half of theirs.
    std::uint64_t done() const {
        std::uint64_t mixed = value_;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::uint64_t markOfRow(std::string_view key, int type, const void* data, std::size_t size) {
    return Mark()
        .add(key.size())
        .add(key.data(), key.size())
        .add(static_cast<std::uint64_t>(type))
        .add(data, size)
        .done();
}

std::uint64_t markOfRow(std::string_view key, const Preference& value) {
    return std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return markOfRow(key, SQLITE_TEXT, held.data(), held.size());
            } else if constexpr (std::is_same_v<Held, int>) {
                const auto number = static_cast<std::int64_t>(held);
                return markOfRow(key, SQLITE_INTEGER, &number, sizeof number);
            } else {
                const auto number = static_cast<double>(held);
                return markOfRow(key, SQLITE_FLOAT, &number, sizeof number);
            }
        },
        value);
}

std::uint64_t markOfRow(std::string_view key, sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_INTEGER) {
        const std::int64_t number = sqlite3_column_int64(row, column);
        return markOfRow(key, type, &number, sizeof number);
    }
    if (type == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(row, column);
        return markOfRow(key, type, &number, sizeof number);
    }
    const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(row, column) : sqlite3_column_text(row, column);
    return markOfRow(key, type, bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::uint64_t markOfCount(long long saves) {
    return Mark().add(static_cast<std::uint64_t>(saves)).done();
}

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// SQLite's write-ahead log: a header of 32 bytes, then frames of a 24-byte header and one page. Each frame carries the
// salts of its header and a checksum that runs on from the frame before it, and the last frame of a save names the
// size of the store after it. SQLite reads the frames up to the first that fails, and drops what follows.
class LogScan {
public:
    explicit LogScan(std::string bytes) : bytes_(std::move(bytes)) {}

    // Whether what SQLite would drop holds a whole later save: the log was damaged, not torn by a kill in a write,
    // which leaves nothing whole after the frame that it tore. SQLite writes the header whole, in one write, before
    // any frame, so a log whose header fails was damaged too, even if nothing whole can be found behind it.
    bool lostSaves() {
        if (bytes_.empty()) return false;
        if (bytes_.size() < headerSize) return true;
        const std::uint32_t magic = word(0), pageSize = word(8);
        const bool knownMagic = magic == 0x377f0682 || magic == 0x377f0683;
        const bool soundPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
        if (!knownMagic || !soundPageSize || word(4) != 3007000) return true;
        bigEndian_ = magic & 1;
        const auto [first, second] = sum(0, 24, {0, 0});
        return first != word(24) || second != word(28) || savesAfterFirstFailure(pageSize);
    }

private:
    static constexpr std::size_t headerSize = 32, frameHeaderSize = 24;
    using Sums = std::pair<std::uint32_t, std::uint32_t>;

    std::uint32_t word(std::size_t at) const {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + i]));
        };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    }
    std::uint32_t summed(std::size_t at) const {
        if (bigEndian_) return word(at);
        const std::uint32_t big = word(at);
        return (big >> 24) | ((big >> 8) & 0xff00) | ((big << 8) & 0xff0000) | (big << 24);
    }
    Sums sum(std::size_t at, std::size_t size, Sums sums) const {
        for (std::size_t i = at; i + 8 <= at + size; i += 8) {
            sums.first += summed(i) + sums.second;
            sums.second += summed(i + 4) + sums.first;
        }
        return sums;
    }

    std::size_t frameAt(std::size_t index, std::uint32_t pageSize) const {
        return headerSize + index * (frameHeaderSize + pageSize);
    }
    bool complete(std::size_t index, std::uint32_t pageSize) const {
        return frameAt(index + 1, pageSize) <= bytes_.size();
    }
    // Whether a frame's checksum follows from the one stored before it, in the frame before or in the header.
    bool followsOn(std::size_t index, std::uint32_t pageSize) const {
        const std::size_t at = frameAt(index, pageSize), before = index == 0 ? 24 : frameAt(index - 1, pageSize) + 16;
        Sums sums = sum(at, 8, {word(before), word(before + 4)});
        sums = sum(at + frameHeaderSize, pageSize, sums);
        return word(at + 16) == sums.first && word(at + 20) == sums.second && word(at) != 0;
    }
    bool saltsMatch(std::size_t index, std::uint32_t pageSize) const {
        const std::size_t at = frameAt(index, pageSize);
        return word(at + 8) == word(16) && word(at + 12) == word(20);
    }

    bool savesAfterFirstFailure(std::uint32_t pageSize) const {
        std::size_t index = 0;
        while (complete(index, pageSize) && saltsMatch(index, pageSize) && followsOn(index, pageSize)) ++index;
        return complete(index, pageSize) && wholeSaveAfter(index + 1, pageSize);
    }
    bool wholeSaveAfter(std::size_t first, std::uint32_t pageSize) const {
        for (std::size_t index = first; complete(index, pageSize); ++index) {
            const bool endsASave = word(frameAt(index, pageSize) + 4) != 0;
            if (endsASave && saltsMatch(index, pageSize) && followsOn(index, pageSize)) return true;
        }
        return false;
    }

    std::string bytes_;
    bool bigEndian_ = false;
};

constexpr std::array<const char*, 3> companions{"-wal", "-shm", ""};

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// The write-ahead log goes first: left behind, it would be read into the new store. A store may be missing while its
// log is not, so a name is taken only when it is free for all three.
fs::path moveAside(const fs::path& file) {
    fs::path target;
    const auto taken = [&] {
        return std::ranges::any_of(companions,
                                   [&](const char* suffix) { return fs::exists(target.string() + suffix); });
    };
    for (int number = 1; target.empty() || taken(); ++number) {
        target = file.parent_path() / ("damaged-" + std::to_string(number) + ".db");
    }
    for (const char* suffix : companions) {
        std::error_code error;
        fs::rename(file.string() + suffix, target.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) throw unwritable(file, error.message());
    }
    return target;
}

// As the game runs, which may not be as it was started.
bool writable(const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// Which of a store, its log, its index and their folder cannot be written.
fs::path readOnlyOf(const fs::path& store) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = store.string() + suffix;
        if (fs::exists(file) && !writable(file)) return file;
    }
    return store.parent_path();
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
    // What a store must hold to be taken as sound, besides passing SQLite's check and matching its digest if it has
    // one.
    struct Expected {
        long long fewestSaves = 0;
        // A saved game, with its digest: a store that has been copied always holds both. One from before the digest
        // has no copy yet.
        bool saves = false;
        bool copy = false;  // opened only to be read
    };

    Database(fs::path file, Expected expected) : file_(std::move(file)) {
        const bool copy = expected.copy;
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
        if (saves_ < expected.fewestSaves) {
            throw Damaged(unwritable(file_, "it holds fewer saves than its last good copy"));
        }
        const std::optional<std::uint64_t> digest = storedDigest();
        // A digest of another type, or none, in a store that has been copied would turn the check off.
        if (expected.saves && (!digest || !hasTable("preferences"))) {
            throw Damaged(unwritable(file_, "it holds no saved game with its digest"));
        }
        markRows();
        if (digest && *digest != digest_ + markOfCount(saves_)) {
            throw Damaged(unwritable(file_, "what it holds does not match its digest"));
        }
        if (copy) return;

        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        run("CREATE TABLE IF NOT EXISTS saves (count INTEGER NOT NULL)");
        run("INSERT INTO saves (count) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM saves)");
        // A store from before the digest is taken as it is found.
        if (!hasDigest()) run("ALTER TABLE saves ADD COLUMN digest INTEGER");
        write_ = prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        count_ = prepare("UPDATE saves SET count = count + 1, digest = ?");
        if (!digest) {
            const Statement marked = prepare("UPDATE saves SET digest = ?");
            check(sqlite3_bind_int64(marked.get(), 1, static_cast<sqlite3_int64>(digest_ + markOfCount(saves_))));
            check(sqlite3_step(marked.get()));
        }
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
        std::uint64_t digest = digest_;
        std::vector<std::pair<const std::string*, std::uint64_t>> marks;
        marks.reserve(changes.size());
        for (const auto& [key, value] : changes) {
            const auto before = rowMarks_.find(key);
            marks.emplace_back(&key, markOfRow(key, value));
            digest += marks.back().second - (before == rowMarks_.end() ? 0 : before->second);
        }
        run("BEGIN IMMEDIATE");
        try {
            for (const auto& [key, value] : changes) {
                sqlite3_reset(write_.get());
                check(bindValue(write_.get(), 1, key));
                check(std::visit([this](const auto& held) { return bindValue(write_.get(), 2, held); }, value));
                check(sqlite3_step(write_.get()));
            }
            sqlite3_reset(count_.get());
            check(sqlite3_bind_int64(count_.get(), 1, static_cast<sqlite3_int64>(digest + markOfCount(saves_ + 1))));
            check(sqlite3_step(count_.get()));
            run("COMMIT");
            ++saves_;
            digest_ = digest;
            for (const auto& [key, mark] : marks) rowMarks_.insert_or_assign(*key, mark);
        } catch (const StoreError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    long long saves() const { return saves_; }

    // What the log holds goes into the store, and the log is emptied.
    void checkpoint() { run("PRAGMA wal_checkpoint(TRUNCATE)"); }

    // The copy is a plain store of its own, made by SQLite from one consistent read of this one.
    void copyInto(const fs::path& target) {
        const Statement copying = prepare("VACUUM INTO ?");
        const std::string name = target.string();
        check(bindValue(copying.get(), 1, name));
        check(sqlite3_step(copying.get()));
    }

private:
    bool hasTable(const char* name) {
        const Statement table = prepare("SELECT count(*) FROM sqlite_schema WHERE name = ?");
        check(sqlite3_bind_text(table.get(), 1, name, -1, SQLITE_STATIC));
        check(sqlite3_step(table.get()));
        return sqlite3_column_int(table.get(), 0) > 0;
    }
    bool hasDigest() {
        const Statement column = prepare("SELECT count(*) FROM pragma_table_info('saves') WHERE name = 'digest'");
        check(sqlite3_step(column.get()));
        return sqlite3_column_int(column.get(), 0) > 0;
    }
    std::optional<std::uint64_t> storedDigest() {
        if (!hasTable("saves") || !hasDigest()) return std::nullopt;
        const Statement digest = prepare("SELECT digest FROM saves ORDER BY count DESC LIMIT 1");
        if (check(sqlite3_step(digest.get())) != SQLITE_ROW || sqlite3_column_type(digest.get(), 0) != SQLITE_INTEGER) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(sqlite3_column_int64(digest.get(), 0));
    }
    // Every row counts, also those that no value is read from.
    void markRows() {
        if (!hasTable("preferences")) return;
        const Statement rows = prepare("SELECT key, value FROM preferences");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            std::string key = textAt(rows.get(), 0);
            const std::uint64_t mark = markOfRow(key, rows.get(), 1);
            digest_ += mark;
            rowMarks_.insert_or_assign(std::move(key), mark);
        }
    }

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
        const bool refused = status == SQLITE_READONLY || status == SQLITE_CANTOPEN || status == SQLITE_PERM;
        const StoreError error = unwritable(refused ? readOnlyOf(file_) : file_, sqlite3_errstr(status));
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
    // Of the rows as they are stored, kept so that a save finds what it replaces without reading it.
    std::map<std::string, std::uint64_t, std::less<>> rowMarks_;
    std::uint64_t digest_ = 0;
};

SqliteStore::SqliteStore(const fs::path& folder) : folder_(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw unwritable(folder_, error.message());
    lock_ = std::make_unique<FolderLock>(folder_);
    const fs::path file = folder_ / fileName, copy = folder_ / copyName, log = file.string() + "-wal";
    fs::remove(besides(copy), error);
    fs::remove(besides(file), error);
    rebuildUnwritableIndex();
    const bool copyFound = fs::exists(copy), logFound = sizeOf(log) > 0;
    std::optional<long long> copySaves;
    if (copyFound) {
        try {
            copySaves = Database(copy, {.saves = true, .copy = true}).saves();
        } catch (const Damaged&) {
            copySetAside_ = moveAside(copy);
        }
    }
    if (sizeOf(file) == 0 && (copyFound || logFound)) {
        // SQLite would read an empty or missing store as a new one and drop the log beside it. The store is never
        // empty once it has been opened, so it was emptied or deleted; a player who starts again deletes both it and
        // its copy.
        missing_ = true;
        if (fs::exists(file) || logFound) setAside_ = moveAside(file);
    } else if (logFound && LogScan(contentsOf(log)).lostSaves()) {
        logDamaged_ = true;
        setAside_ = moveAside(file);
        readBack_ = readWhatIsLeft(*setAside_, copySaves);
    } else {
        try {
            database_ = std::make_unique<Database>(
                file, Database::Expected{.fewestSaves = copySaves.value_or(0), .saves = copyFound});
        } catch (const Damaged&) {
            setAside_ = moveAside(file);
        }
    }
    if ((setAside_ || missing_) && !readBack_ && copySaves) {
        fs::copy_file(copy, besides(file));
        replaceWithSynced(besides(file), file);
        restored_ = true;
    }
    if (!database_) database_ = std::make_unique<Database>(file, Database::Expected{});
    if (!copySaves || restored_ || readBack_) keepCopy();
}

// The index of the log is only a cache of it, which SQLite builds again when it is missing. One left read-only, as
// SQLite makes it and an empty log beside a read-only store, would refuse every later save even once the store can be
// written; so would that empty log, which holds nothing.
void SqliteStore::rebuildUnwritableIndex() {
    const fs::path file = folder_ / fileName, index = file.string() + "-shm", log = file.string() + "-wal";
    if (!writable(file)) return;
    for (const fs::path& part : {index, log}) {
        if (!fs::exists(part) || writable(part) || (part == log && sizeOf(log) > 0)) continue;
        std::error_code error;
        fs::remove(part, error);
        if (error) throw unwritable(part, error.message());
        indexRebuilt_ = true;
    }
}

// What SQLite can still read of a damaged log is read on a scratch copy, so that the files set aside stay as they were.
bool SqliteStore::readWhatIsLeft(const fs::path& aside, std::optional<long long> copySaves) {
    const fs::path file = folder_ / fileName, scratch = folder_ / "preferences-read.db";
    const auto removeScratch = [&] {
        std::error_code error;
        for (const char* suffix : {"-wal", "-shm", ""}) fs::remove(scratch.string() + suffix, error);
    };
    removeScratch();
    bool newer = false;
    try {
        fs::copy_file(aside, scratch);
        fs::copy_file(aside.string() + "-wal", scratch.string() + "-wal");
        Database readable(scratch, {.fewestSaves = copySaves ? *copySaves + 1 : 1, .saves = copySaves.has_value()});
        readable.copyInto(besides(file));
        replaceWithSynced(besides(file), file);
        newer = true;
    } catch (const Damaged&) {
    } catch (const fs::filesystem_error& error) {
        removeScratch();
        throw unwritable(folder_, error.what());
    }
    removeScratch();
    return newer;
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
    } catch (const std::exception&) {
        fs::remove(written, error);
        return false;
    }
    // From here on the log holds only what came after the copy, so it stops growing until the close. One that cannot
    // be emptied now, on a full disk, still holds all.
    try {
        database_->checkpoint();
    } catch (const StoreError&) {
    }
    return true;
}

long long SqliteStore::saves() const {
    return database_->saves();
}

namespace {

// A store set aside with its log, or only its log.
std::string keptBeside(const std::string& aside) {
    std::string kept;
    for (const std::string& file : {aside, aside + "-wal"}) {
        if (fs::exists(file)) kept += (kept.empty() ? "" : " and ") + file;
    }
    return kept;
}

}  // namespace

std::string SqliteStore::report() const {
    std::string found;
    if (setAside_ || missing_) {
        const std::string kept = setAside_ ? setAside_->string() : "";
        found = logDamaged_ ? "The log of the saved game was damaged and is kept, with the saved game, as " + kept
                : !missing_ ? "The saved game was damaged and is kept as " + kept
                : setAside_
                    ? "The saved game was emptied or deleted; what was left of it is kept as " + keptBeside(kept)
                    : "The saved game was missing";
        found += restored_   ? "; the game came back to its last good copy"
                 : readBack_ ? "; the game came back to what could still be read of it" +
                                   std::string(copySetAside_ ? "" : ", which is newer than its last good copy")
                             : "; there was no good copy, so a new game was begun";
    }
    if (copySetAside_) {
        found += (found.empty() ? "" : ". ") +
                 std::string("The last good copy of the saved game was damaged and is kept as ") +
                 copySetAside_->string();
    }
    if (indexRebuilt_) {
        found += (found.empty() ? "" : ". ") +
                 std::string("The index of the saved game's log could not be written, so ") + "it was built again";
    }
    return found;
}

}  // namespace vellorin
