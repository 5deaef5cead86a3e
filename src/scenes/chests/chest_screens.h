// The screens that the chest service loads by name.
#pragma once

namespace vellorin {

class Engine;
class Object;

void addChestScreens(Engine& engine);

void buildSpinChest(Object& root);
void buildSpecialOfferChest(Object& root);
void buildCharacterChest(Object& root);
void buildSimpleChest(Object& root);
void buildLineChest(Object& root);
void buildWorkChest(Object& root);

}  // namespace vellorin
