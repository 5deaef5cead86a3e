/*
 * Decides once, at the start of a visit, which "New" badges remain, and destroys the rest. Those
 * that stay can be hidden later through putAway.
 */
#include "progression/lines/news_manager.h"

#include "profile/user_data.h"

namespace vellorin {
namespace {

void write(const std::vector<Ref<Label>>& labels, const Localized& letters) {
    for (const auto& each : labels) each->text = letters.str();
}

}  // namespace

void NewsManager::start() {
    // The word is split over three labels: "Nu", "e", "vo" in Spanish and "N", "e", "w" in
    // English.
    write(allLetersN, {.es = "Nu", .pt = "N", .en = "N"});
    write(allLetersE, {.es = "e", .pt = "o", .en = "e"});
    write(allLetersW, {.es = "vo", .pt = "vo", .en = "w"});

    const int level = profile().GetMyLevel(profile().currentSlot);
    for (std::size_t step = 0; step < betNews.size(); ++step) {
        // Level 0 keeps the x2 badge and level 3 the x10 one. From level 4 on none is left.
        if (static_cast<int>(step) != level) betNews[step]->destroy();
    }
    if (profile().GetMyLinePoints() > 0) return;
    for (const auto& badge : infoNews) badge->destroy();
}

// The badge may have been destroyed in start, so the reference is tested first.
void NewsManager::putAway(const Ref<Object>& badge) {
    if (badge) badge->hide();
}

}  // namespace vellorin
