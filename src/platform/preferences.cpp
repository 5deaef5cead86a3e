/*
 * Keeps two maps: `values_` answers reads, while `changes_` gathers what was written since the
 * last commit and is all that the store is given.
 */
#include "platform/preferences.h"

namespace vellorin {
namespace {

template <class T>
const T* lookUp(const PreferenceMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = lookUp<int>(values_, key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const auto* value = lookUp<float>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = lookUp<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Preference value) {
    const auto found = values_.find(key);
    // An equal value is not stored again; the same number as another type counts as a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    changes_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::commit() {
    if (changes_.empty()) return;
    store_.save(changes_);
    // Reached only if the save did not throw, so failed changes stay for the next commit.
    changes_.clear();
}

}  // namespace vellorin
