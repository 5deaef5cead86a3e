// The folder that the build bakes: pictures with their manifest, sounds and fonts. It answers what exists and where it
// lies; the canvas and the speaker do the loading.
#pragma once

#include <filesystem>
#include <map>

#include "platform/host.h"

namespace vellorin {

// The folder that holds the running program.
std::filesystem::path programFolder();

class AssetFolder : public Assets {
public:
    // Finds the folder beside the program, or where it is installed. Both throw when it is not there.
    AssetFolder();
    explicit AssetFolder(std::filesystem::path root);

    const PictureInfo* picture(std::string_view name) override;
    std::optional<Seconds> clipLength(std::string_view name) override;

    // `density` is 1 or 2: the picture's pixels to one of the layout.
    std::filesystem::path pictureFile(std::string_view name, int density) const;
    std::filesystem::path clipFile(std::string_view name) const;
    std::filesystem::path fontFile(Font font) const;
    static bool isMusic(std::string_view clip) { return clip.starts_with("music/"); }

private:
    std::filesystem::path root_;
    std::map<std::string, PictureInfo, std::less<>> pictures_;
    std::map<std::string, std::optional<Seconds>, std::less<>> clipLengths_;
};

}  // namespace vellorin
