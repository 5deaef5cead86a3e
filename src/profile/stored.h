// A value of the saved game: its key and what a new player starts with. Reading asks the preferences every time and
// writing stores at once, so nothing is ever cached or waiting to be saved.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace vellorin {

// The nearest 32-bit value: balances and counters stop at the limit instead of wrapping.
constexpr int saturate(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int value, long long amount) {
    constexpr long long widestStep = 1LL << 32;
    return saturate(value + std::clamp(amount, -widestStep, widestStep));
}

struct StoredInt {
    std::string_view key;
    int fallback = 0;

    int get() const { return prefs().getInt(key, fallback); }
    void set(int value) const { prefs().setInt(key, value); }
    void add(long long amount) const { set(saturatingAdd(get(), amount)); }
};

// Stored as 1 or 0; any other number reads as false.
struct StoredFlag {
    std::string_view key;
    bool fallback = false;

    bool get() const { return prefs().getInt(key, fallback ? 1 : 0) == 1; }
    void set(bool value) const { prefs().setInt(key, value ? 1 : 0); }
};

struct StoredFloat {
    std::string_view key;
    float fallback = 0;

    float get() const { return prefs().getFloat(key, fallback); }
    void set(float value) const { prefs().setFloat(key, value); }
};

struct StoredText {
    std::string_view key;
    std::string_view fallback;

    std::string get() const { return prefs().getString(key, fallback); }
    void set(std::string_view value) const { prefs().setString(key, value); }
};

}  // namespace vellorin
