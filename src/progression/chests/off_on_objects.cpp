/*
 * Finds the named roots, hides them and remembers them until they are restored.
 */
#include "progression/chests/off_on_objects.h"

#include <utility>

#include "platform/engine.h"

namespace vellorin {

void OffOnObjects::hide(std::initializer_list<std::string_view> roots) {
    // All are found first: one may lie inside another.
    std::vector<Ref<Object>> found;
    for (const std::string_view name : roots) {
        if (Object* root = engine().find(name)) found.emplace_back(root);
    }
    // Added to the list, not put in its place: a second hide before a restore must not lose the
    // roots of the first.
    currentGoes.insert(currentGoes.end(), found.begin(), found.end());
    for (const auto& root : found) root->hide();
}

void OffOnObjects::restore() {
    std::vector<Ref<Object>> hidden = std::exchange(currentGoes, {});
    for (const auto& root : hidden) {
        if (root) root->show();
    }
}

}  // namespace vellorin
