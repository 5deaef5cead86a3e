/*
 * Locates the baked assets, reads the picture manifest once, and answers questions about names
 * from memory. The constructor fails early if a kind of asset is absent, so a broken installation
 * stops before play. Clip lengths are worked out on first request and then remembered.
 */
#include "platform/desktop/asset_folder.h"

#include <fstream>
#include <stdexcept>

namespace vellorin {
namespace {

namespace fs = std::filesystem;

fs::path findRoot() {
    const fs::path beside = programFolder() / "assets";
    const fs::path installed = programFolder().parent_path() / "share" / "vellorin";
    // The installed folder is chosen only if it exists and there is no manifest beside the
    // program. With neither, the error names the folder beside the program.
    return !fs::exists(beside / "pictures.txt") && fs::exists(installed) ? installed : beside;
}

// Clips are baked as plain PCM, so the header's byte rate and the file's size give the length.
std::optional<Seconds> waveLength(const fs::path& file) {
    constexpr std::size_t byteRateAt = 28;
    std::array<unsigned char, 44> header{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) return {};
    // The rate is stored lowest byte first: 0x10, 0xB1, 0x02 gives 176400 bytes a second. A file
    // of 352844 bytes, less the 44 of the header, then lasts 2 seconds.
    const int byteRate = header[byteRateAt] | header[byteRateAt + 1] << 8 | header[byteRateAt + 2] << 16;
    if (byteRate == 0) return {};
    return Seconds(static_cast<float>(fs::file_size(file) - header.size()) / static_cast<float>(byteRate));
}

}  // namespace

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

AssetFolder::AssetFolder() : AssetFolder(findRoot()) {}

AssetFolder::AssetFolder(fs::path root) : root_(std::move(root)) {
    std::ifstream manifest(root_ / "pictures.txt");
    for (PictureInfo info; manifest >> info.name >> info.size.x >> info.size.y >> info.border;) {
        pictures_[info.name] = info;
    }
    // The first picture stands for all the others here; the rest are not looked for.
    if (pictures_.empty() || !fs::exists(pictureFile(pictures_.begin()->first, 1)) || !fs::exists(root_ / "sound") ||
        !fs::exists(fontFile(Font::body))) {
        throw std::runtime_error("the game's pictures, sounds or fonts are missing from " + root_.string());
    }
}

const PictureInfo* AssetFolder::picture(std::string_view name) {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

std::optional<Seconds> AssetFolder::clipLength(std::string_view name) {
    if (const auto known = clipLengths_.find(name); known != clipLengths_.end()) return known->second;
    std::optional<Seconds> found;
    // Music is not measured: it gets length zero, which still says that it exists. An AudioSource
    // therefore reports it as playing only while it loops.
    if (const fs::path file = clipFile(name); fs::exists(file)) found = isMusic(name) ? Seconds{} : waveLength(file);
    // A missing clip is remembered too, so the disk is asked once for each name.
    return clipLengths_[std::string(name)] = found;
}

fs::path AssetFolder::pictureFile(std::string_view name, int density) const {
    return root_ / "art" / (std::string(name) + (density > 1 ? "@2x.png" : ".png"));
}

fs::path AssetFolder::clipFile(std::string_view name) const {
    return root_ / "sound" / (std::string(name) + (isMusic(name) ? ".ogg" : ".wav"));
}

fs::path AssetFolder::fontFile(Font font) const {
    constexpr std::array files{"body.otf", "heavy.otf", "script.otf"};
    // The order must follow that of the Font enumeration, whose value is the index.
    return root_ / "fonts" / files.at(static_cast<std::size_t>(font));
}

}  // namespace vellorin
