// Writes a screenshot of every screen and pop-up, in each language and at both ends of the range of window shapes, and
// lists the labels and controls that are too small. It fails if a tour cannot be done.
#include <iostream>
#include <set>

#include "gallery/inspector.h"
#include "gallery/tours.h"
#include "playtest/temp_folder.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: gallery DIR [--tour PREFIX] [--language en|es|pt] [--shape 16x9|20x9] [--pictures no]";

constexpr std::pair<std::string_view, SystemLanguage> languages[]{
    {"en", SystemLanguage::english}, {"es", SystemLanguage::spanish}, {"pt", SystemLanguage::portuguese}};
constexpr std::pair<std::string_view, Vec2> shapes[]{{"16x9", screenSize}, {"20x9", {widestView.x, screenSize.y}}};

struct Options {
    fs::path folder;
    std::string tour, language, shape, pictures;  // empty: all
};

// DIR and then pairs make an odd number of arguments, as in: out --tour chest. Zero is even, so an
// empty list is refused before arguments[0] is read.
Options parse(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 == 0 || arguments[0].starts_with('-')) throw std::invalid_argument(std::string(usage));
    Options options{arguments[0]};
    // Each flag leads to the field that takes its value, so a new option needs a field and a row
    // here. A flag given twice keeps its last value.
    const std::map<std::string, std::string*> fields{{"--tour", &options.tour},
                                                     {"--language", &options.language},
                                                     {"--shape", &options.shape},
                                                     {"--pictures", &options.pictures}};
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        if (!fields.contains(arguments[i])) throw std::invalid_argument(std::string(usage));
        *fields.at(arguments[i]) = arguments[i + 1];
    }
    return options;
}

class Gallery {
public:
    explicit Gallery(Options options) : options_(std::move(options)) {}

    // False if a tour failed, or the filters left none.
    bool run() {
        for (const auto& [language, locale] : languages) {
            for (const auto& [shape, size] : shapes) {
                // Filters are prefixes, and an empty one fits everything: the language e takes en
                // and es, and the tour lobby takes lobby-rich too.
                if (!language.starts_with(options_.language) || !shape.starts_with(options_.shape)) continue;
                const std::string album = std::string(language) + "-" + std::string(shape);
                for (const Tour& tour : allTours()) {
                    if (!tour.name.starts_with(options_.tour)) continue;
                    take(tour, album, {.prefs = tour.profile, .locale = locale, .size = size});
                }
            }
        }
        std::cout << shots_ << " screens, " << reported_.size() << " remarks, " << failures_ << " failed tours\n";
        // Filters that fit nothing, such as the language fr, leave no screens, and that must not
        // pass for success.
        return shots_ > 0 && failures_ == 0;
    }

private:
    void take(const Tour& tour, const std::string& album, const Launch& launch) {
        // Declared before the driver, so the folder outlives the game that uses it. Each tour has
        // its own, and nothing stored by one reaches the next.
        const TempFolder data;
        fs::create_directories(options_.folder / album);
        try {
            Driver game(data.path(), launch);
            Visitor visitor(game, [&](std::string_view shot) {
                record(game, album + "/" + tour.name + "." + std::string(shot) + ".png");
            });
            tour.walk(visitor.wait(0.5s));
            // Thrown into the catch below, so a walk that reached its end still counts as failed
            // if an asset was missing. The screens it took stay on disk and in the count.
            for (const auto& asset : game.engine().missingAssets()) throw std::runtime_error(asset + " is missing");
        } catch (const std::exception& error) {
            std::cerr << "FAILED " << album << "/" << tour.name << ": " << error.what() << '\n';
            ++failures_;
        }
    }

    // A remark is made where it first applies.
    void record(Driver& game, const std::string& file) {
        // Counted even when no picture is written, as run() takes zero screens for a failure.
        ++shots_;
        if (options_.pictures != "no") game.shot(options_.folder / file);
        for (const std::string& fault : inspector_.faultsOf(game)) {
            // The text of the fault alone is the key: a label that is 17 px in both shapes is
            // listed once, under its 16x9 file.
            if (reported_.insert(fault).second) std::cout << file << ": " << fault << std::endl;
        }
    }

    Options options_;
    Inspector inspector_;
    std::set<std::string> reported_;
    int shots_ = 0, failures_ = 0;
};

}  // namespace
}  // namespace vellorin

int main(int count, char** arguments) {
    using namespace vellorin;
    // The exit code is 0 if all went well, 1 for a failed tour or no screens, and 2 for wrong
    // arguments or an error outside a tour.
    try {
        return Gallery(parse({arguments + 1, arguments + count})).run() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
