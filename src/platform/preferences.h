// The saved game: integers, floats and texts by key. Reads come from memory and see a write at once. All writes of one
// frame reach the store together at its end, so a price and what it bought are stored both or neither.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vellorin {

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

// Where preferences outlast the run.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual PreferenceMap load() = 0;
    // Stores all of `changes` or, throwing, none of them.
    virtual void save(const PreferenceMap& changes) = 0;
    // Keeps a copy of all that is stored, to come back to should the store be found damaged; false if it cannot (the
    // copy before then stays whole). Called only between two saves.
    virtual bool keepCopy() = 0;
};

class Preferences {
public:
    explicit Preferences(PreferenceStore& store) : store_(store), values_(store.load()) {}

    // An absent key, and a value of another type, read as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    const PreferenceMap& all() const { return values_; }
    void commit();
    // Has the store keep a copy of what is committed; false if it could not.
    bool keepCopy() { return store_.keepCopy(); }

private:
    void set(std::string_view key, Preference value);

    PreferenceStore& store_;
    PreferenceMap values_, changes_;
};

}  // namespace vellorin
