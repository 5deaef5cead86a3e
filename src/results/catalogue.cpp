/*
 * Parses the grid text into a map from name to Grid and stops at the first bad line. The
 * constructor cuts off one line at a time and addLine reads it word by word. The helpers shorten
 * the view they are given, so the order of the calls must follow the order of the words.
 */
#include "results/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "grids_text.h"

namespace vellorin {
namespace {

constexpr std::string_view blanks = " \t\r";

// Takes the text up to the first of `separators` off the front, and the separator with it.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // Without a separator the whole text is taken: for "abc" size + 1 is 4, and min holds it to 3,
    // as remove_prefix must not pass the end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Empty at the end of the line.
std::string_view takeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    return takeUntil(line, blanks);
}

std::runtime_error expected(std::string_view what, std::string_view found) {
    const std::string instead = found.empty() ? "the end of the line" : '"' + std::string(found) + '"';
    return std::runtime_error("expected " + std::string(what) + ", found " + instead);
}

// The identifier in static storage, so that a grid does not depend on the text that it was read from.
std::string_view identifierOf(std::string_view word) {
    // The stray identifier is not in symbol::all, so the search below would reject it.
    if (word == symbol::stray) return symbol::stray;
    const auto found = std::ranges::find(symbol::all, word);
    if (found == symbol::all.end()) throw expected("a symbol", word);
    return *found;
}

Grid readGrid(std::string_view line) {
    Grid grid;
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (std::string_view& cell : grid[row]) cell = identifierOf(takeWord(line));
        const bool last = row + 1 == rowCount;
        const std::string_view next = takeWord(line);
        // A row with too many or too few cells fails, because the separator or the line's end is
        // then not where it must be.
        if (next != (last ? "" : "/")) throw expected(last ? "the end of the line" : "\"/\"", next);
    }
    return grid;
}

}  // namespace

Catalogue::Catalogue(std::string_view text) {
    // Skipped lines are counted too, so the number matches the line in the text.
    for (int number = 1; !text.empty(); ++number) {
        try {
            addLine(takeUntil(text, "\n"));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("result grids, line " + std::to_string(number) + ": " + error.what());
        }
    }
}

void Catalogue::addLine(std::string_view line) {
    const std::string_view label = takeWord(line);
    if (label.empty() || label.starts_with('#')) return;
    if (label.size() < 2 || !label.ends_with(':')) throw expected("a name and a colon", label);

    const std::string name(label.substr(0, label.size() - 1));
    if (!grids_.emplace(name, readGrid(line)).second) throw std::runtime_error(name + " is given twice");
}

const Grid& Catalogue::at(std::string_view name) const {
    const auto found = grids_.find(name);
    if (found == grids_.end()) throw std::out_of_range("no result grid is named " + std::string(name));
    return found->second;
}

const Catalogue& catalogue() {
    // Built once, on the first call. If the text is malformed the exception reaches the caller,
    // and the next call tries again.
    static const Catalogue compiledIn(gridsText);
    return compiledIn;
}

}  // namespace vellorin
