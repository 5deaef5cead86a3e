/*
 * Settles each variant once on waking: it is destroyed or shown.
 */
#include "profile/lenguage_edit_module.h"

#include "platform/graphics.h"
#include "profile/user_data.h"

namespace vellorin {

void LenguageEditModule::awake() {
    const auto keepIf = [this](const Ref<Object>& variant, Idioms language) {
        if (!variant) return;
        if (profile().currentLenguage != language) return variant->destroy();
        // Clears the text instead of hiding the object, which would hide the variant too, as its
        // child.
        if (auto* english = object().get<Label>()) english->text.clear();
        variant->show();
    };
    keepIf(spanishText, Idioms::Spanish);
    keepIf(portugesText, Idioms::Portuges);
}

}  // namespace vellorin
