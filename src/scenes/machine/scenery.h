// The themes' extra functions, each added to the machine scene with the scenery through which it works. A theme names
// one of these in its row.
#pragma once

#include <string_view>
#include <vector>

namespace vellorin {

class ExtraFunction;
struct MachineScene;

ExtraFunction& withLitCells(MachineScene& scene);      // Fruits: lit cells turn letters wild
ExtraFunction& withHieroglyphs(MachineScene& scene);   // Egypt: a scarab lights its cell for the next one
ExtraFunction& withBurningReels(MachineScene& scene);  // Pirates: a bomb on a burning reel
ExtraFunction& withStageLights(MachineScene& scene);   // Paris: letters under the spotlights
ExtraFunction& withBubbles(MachineScene& scene);       // The Ocean: picture symbols in a rising bubble
ExtraFunction& withHotCaramel(MachineScene& scene);    // Sugar Bariloche: letters on the burning reel

// The pictures of its theme's folder that the scenery of an extra function draws.
std::vector<std::string_view> sceneryPictures(ExtraFunction& (*extraFunction)(MachineScene& scene));

}  // namespace vellorin
