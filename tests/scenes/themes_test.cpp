#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/asset_folder.h"
#include "scenes/machine/themes.h"

namespace vellorin {
namespace {

// A theme added without a picture that its scenes draw fails here by the picture's name, before any journey.
TEST(Themes, EveryPictureThatAThemeDrawsIsBaked) {
    AssetFolder assets;
    for (const MachineRow& row : machines) {
        const Theme& theme = themeOf(row.slot);
        const std::vector<std::string> pictures = theme.pictureNames();
        for (const std::string& picture : pictures)
            EXPECT_NE(assets.picture(picture), nullptr) << "missing " << picture;
        EXPECT_THAT(pictures, testing::Contains(theme.pictureName(theme.extraPicture)))
            << "the paytable's picture of the extra function of " << theme.id << " is none that its scenery draws";
    }
}

}  // namespace
}  // namespace vellorin
