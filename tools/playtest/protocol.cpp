/*
 * Turns the command line into PlaytestOptions, and each line of input into calls on the Driver and
 * one JSON object. Words cuts the line, and carryOut looks its first word up among the questions,
 * whose fields are merged into the reply, and then among the actions, which add none. Bad input is
 * refused by throwing: answer turns that into a reply with "ok" false, while from parseOptions it
 * goes on to the caller.
 */
#include "playtest/protocol.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace vellorin {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": '" + std::string(text) + "'");
}

// T follows from the bounds where they are given: number(text, 0) reads an int from 0 up to the
// largest int.
template <class T>
T number(std::string_view text, T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
    // std::from_chars reads a minus sign but no plus, so a leading plus is dropped here.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused. The range test is
    // negated because both comparisons are false for a NaN, which is thus refused too.
    if (error != std::errc() || end != digits.data() + digits.size() || !(value >= low && value <= high)) {
        refuse("not a number in range", text);
    }
    return value;
}

// Splits at the first separator and refuses only an empty left part. "A=b=c" gives "A" and "b=c",
// and "A=" gives an empty right part, so a stored text may hold the separator or be empty.
std::pair<std::string_view, std::string_view> splitAt(char separator, std::string_view text) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || at == 0) refuse(std::string("expected two parts around ") + separator, text);
    return {text.substr(0, at), text.substr(at + 1)};
}

SystemLanguage languageOf(std::string_view code) {
    if (code == "en") return SystemLanguage::english;
    if (code == "es") return SystemLanguage::spanish;
    if (code == "pt") return SystemLanguage::portuguese;
    refuse("unknown locale", code);
}

// The words of a command, taken from the left.
class Words {
public:
    // For a line of blanks find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves
    // nothing. From here on rest_ neither starts nor ends with a blank. It is a view, so the line
    // must outlive this object.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(blanks) + 1)) { skipBlanks(); }

    std::string_view next() { return take(rest_.find_first_of(blanks)); }
    // Keeps the blanks inside, so a control or file name of several words stays whole.
    std::string_view rest() { return take(rest_.size()); }
    std::string_view last() {
        const std::string_view word = next();
        end();
        return word;
    }
    void end() const {
        if (!rest_.empty()) refuse("too many arguments", rest_);
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    std::string_view take(std::size_t length) {
        if (rest_.empty()) throw std::invalid_argument("a word is missing");
        const std::string_view word = rest_.substr(0, length);
        // Goes by the size of the word, since length is npos when no blank follows, and
        // remove_prefix must not pass the end.
        rest_.remove_prefix(word.size());
        skipBlanks();
        return word;
    }
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

    std::string_view rest_;
};

// Takes two words, x and then y, in window pixels, and gives the point in the layout.
Vec2 pointOf(const Driver& driver, Words& words) {
    constexpr float farthest = 1e6f;
    const float x = number(words.next(), -farthest, farthest);
    return driver.viewport().toLayout({x, number(words.next(), -farthest, farthest)});
}

Json look(Driver& driver) {
    const auto grid = shownGrid();
    return {{"scene", driver.scene()},
            {"controls", driver.controls()},
            {"texts", driver.texts()},
            {"grid", grid ? Json(*grid) : Json()}};
}

Json storedValues(Driver& driver) {
    Json values = Json::object();
    for (const auto& [key, value] : driver.engine().preferences().all()) {
        // Each value keeps the JSON type of what the variant holds, so a number is not turned into
        // a string.
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Nested under one name, so that a stored key called "ok" cannot replace the reply's own field
    // in the merge.
    return {{"values", values}};
}

// Asking empties both the recording and the list of scheduled notifications, so each event is
// reported once, and asking again with no step between gives empty lists.
Json events(Driver& driver) {
    const Recording recorded = driver.takeEvents();
    Json analytics = Json::array();
    for (const auto& [name, parameter, value] : recorded.analytics) {
        analytics.push_back({{"name", name}});
        if (!parameter.empty()) analytics.back().update({{"parameter", parameter}, {"value", value}});
    }
    Json notifications = Json::array();
    for (const Notification& each : std::exchange(driver.standIns().notifications.scheduled, {})) {
        notifications.push_back(
            {{"id", each.id}, {"delay", each.delay.count()}, {"title", each.title}, {"message", each.message}});
    }
    return {{"sounds", recorded.sounds},
            {"analytics", analytics},
            {"notifications", notifications},
            {"urls", recorded.urls},
            {"log", recorded.log}};
}

void setService(Driver& driver, Words& words) {
    const std::string_view service = words.next(), state = words.last();
    // Checked before anything is switched, since the comparisons below would take every other word
    // for "down".
    if (state != "up" && state != "down") refuse("expected up or down", state);
    if (service == "purchasing") {
        driver.standIns().purchasing.up = state == "up";
    } else if (service == "adverts") {
        driver.standIns().setAdvertsUp(state == "up");
    } else {
        refuse("unknown service", service);
    }
}

// The commands that only ask, and take no arguments.
const std::map<std::string_view, Json (*)(Driver&)> questions{
    {"look", look},
    {"prefs", storedValues},
    {"events", events},
};

// The commands that act. Each reads all of its arguments before it does anything.
const std::map<std::string_view, void (*)(Driver&, Words&)> actions{
    {"step", [](Driver& driver, Words& words) { driver.step(number(words.last(), 0)); }},
    {"play", [](Driver& driver, Words& words) { driver.play(number(words.last(), 0)); }},
    {"tap",
     [](Driver& driver, Words& words) {
         const std::string_view name = words.rest();
         if (!driver.tap(name)) refuse("a touch would reach no such control", name);
     }},
    {"touch",
     [](Driver& driver, Words& words) {
         const Vec2 at = pointOf(driver, words);
         words.end();
         driver.touch(at);
     }},
    {"drag",
     [](Driver& driver, Words& words) {
         const Vec2 from = pointOf(driver, words), to = pointOf(driver, words);
         words.end();
         driver.drag(from, to);
     }},
    {"back",
     [](Driver& driver, Words& words) {
         words.end();
         driver.back();
     }},
    {"clock",
     [](Driver& driver, Words& words) {
         // 3,162,240,000 seconds either way, or about 3.2e12 milliseconds, which fits easily in 64
         // bits. As a double it also lets fractions through: "clock 1.5" moves the clock by 1500
         // ms.
         constexpr double century = 100 * 366 * 86400.0;
         const std::chrono::duration<double> by(number(words.last(), -century, century));
         driver.phone().moveClock(std::chrono::round<std::chrono::milliseconds>(by));
     }},
    {"service", setService},
    {"shot", [](Driver& driver, Words& words) { driver.shot(words.rest()); }},
};

Json carryOut(Driver& driver, Words words) {
    const std::string_view command = words.next();
    Json reply{{"ok", true}};
    if (const auto question = questions.find(command); question != questions.end()) {
        // Surplus words are refused before the question runs, as "events" would otherwise lose
        // what it had taken.
        words.end();
        reply.update(question->second(driver));
    } else if (const auto action = actions.find(command); action != actions.end()) {
        action->second(driver, words);
    } else {
        refuse("unknown command", command);
    }
    return reply;
}

void setOption(PlaytestOptions& options, std::string_view name, std::string_view value) {
    Launch& launch = options.launch;
    if (name == "--data") {
        options.data = value;
    } else if (name == "--seed") {
        // A negative seed is read as signed and wraps into the unsigned field, so -1 becomes
        // 18446744073709551615. Both halves of the 64-bit range can thus be given.
        launch.seed = value.starts_with('-') ? number<std::int64_t>(value) : number<std::uint64_t>(value);
    } else if (name == "--locale") {
        launch.locale = languageOf(value);
    } else if (name == "--now") {
        const auto moment = parseTime(value);
        if (!moment) refuse("not a moment such as 2030-01-01T12:00:00", value);
        launch.now = *moment;
    } else if (name == "--size") {
        const auto [width, height] = splitAt('x', value);
        // The bounds are ints, so "1280.5x720" is refused at the point.
        launch.size = {static_cast<float>(number(width, 16, 8192)), static_cast<float>(number(height, 16, 8192))};
    } else if (name == "--int") {
        const auto [key, digits] = splitAt('=', value);
        // Shares one map with --text, so the last option given for a key decides both its value
        // and its type.
        launch.prefs[std::string(key)] = number<int>(digits);
    } else if (name == "--debug-panel") {
        if (value != "yes" && value != "no") refuse("neither yes nor no", value);
        // Launch installs the debug panel by default, so only "no" has to put in another
        // installer.
        if (value == "no") launch.install = [](Engine& engine) { installGame(engine); };
    } else if (name == "--text") {
        const auto [key, text] = splitAt('=', value);
        launch.prefs[std::string(key)] = std::string(text);
    } else {
        refuse("unknown option", name);
    }
}

}  // namespace

PlaytestOptions parseOptions(std::span<const std::string_view> arguments) {
    PlaytestOptions options;
    // Options come strictly in pairs, and the word after a name is taken as its value even if it
    // starts with dashes.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size()) refuse("an option without a value", arguments[i]);
        setOption(options, arguments[i], arguments[i + 1]);
    }
    if (options.data.empty()) throw std::invalid_argument("--data is required");
    return options;
}

std::string answer(Driver& driver, std::string_view line) {
    Json reply;
    try {
        reply = carryOut(driver, Words(line));
    } catch (const StoreError&) {
        throw;
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line. Invalid UTF-8, which a refused word may carry
    // into the error text, is replaced, as dump would otherwise throw here, outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vellorin
