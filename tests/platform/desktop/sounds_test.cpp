// Every baked clip, as the mixer decodes it.
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/sdl.h"
#include "profile/machines.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using Samples = std::span<const Sint16>;  // left and right in turn

constexpr int rate = 44100;

constexpr std::size_t samplesIn(double seconds) {
    return 2 * static_cast<std::size_t>(seconds * rate);
}

// Full scale is 0 dB. The floor of 0.01 keeps silence from reaching log10(0) and puts it at about
// -130 dB.
double decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 0.01) / 32768);
}

double peakOf(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return decibels(std::max<int>(-lowest, highest));
}

// The root mean square of the samples, which must not be empty.
double levelOf(Samples samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

// Slides a window along by half its length and keeps the loudest level; a clip shorter than the
// window is measured once, whole.
double loudestStretchOf(Samples samples, double seconds) {
    const std::size_t length = std::min(samplesIn(seconds), samples.size());
    double loudest = decibels(0);
    for (std::size_t at = 0; at + length <= samples.size(); at += samplesIn(seconds / 2)) {
        loudest = std::max(loudest, levelOf(samples.subspan(at, length)));
    }
    return loudest;
}

// Left and right alternate, so a channel's previous sample lies two back.
int steepestStepOf(Samples samples) {
    int steepest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

void checkSeam(Samples loop) {
    const Samples end = loop.last(samplesIn(0.01)), start = loop.first(samplesIn(0.01));
    // The last pair followed by the first is what is heard when the loop restarts; its jump may be
    // no steeper than the steps just before it.
    const std::array seam{end[end.size() - 2], end.back(), start[0], start[1]};
    EXPECT_LE(steepestStepOf(seam), steepestStepOf(end)) << "a click at the seam";
    EXPECT_GE(std::min(levelOf(end), levelOf(start)), levelOf(loop) - 15) << "a gap at the seam";
}

// A peak of at least -50 dB, an amplitude of about 104, must come within 30 ms, yet the very first
// and last pairs may not exceed it.
void checkOneShot(Samples effect) {
    EXPECT_GE(peakOf(effect.first(std::min(samplesIn(0.03), effect.size()))), -50) << "it starts late";
    EXPECT_LE(std::max(peakOf(effect.first(2)), peakOf(effect.last(2))), -50) << "it starts or ends with a click";
}

TEST(BakedSounds, AreHeardAtAnEvenLevelUnclippedAndLoopWithoutASeam) {
    // The dummy driver needs no sound card, and the override priority wins over an environment
    // variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const sdl::Subsystem audio(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024), 0) << SDL_GetError();

    int pieces = 0, effects = 0;
    for (const auto& entry : fs::recursive_directory_iterator(programFolder() / "assets/sound")) {
        if (entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().filename());
        const sdl::Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(entry.path().c_str()));
        ASSERT_TRUE(chunk && chunk->alen > 0) << SDL_GetError();
        const Samples samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));

        EXPECT_LE(peakOf(samples), -2);
        const bool music = entry.path().parent_path().filename() == "music";
        ++(music ? pieces : effects);
        if (music) {
            EXPECT_GE(samples.size(), samplesIn(30));
            EXPECT_NEAR(levelOf(samples), -27, 1);
        } else {
            EXPECT_THAT(loudestStretchOf(samples, 0.2), AllOf(Ge(-29), Le(-14)));
        }
        // Music and clips whose names start with "loop" are judged by their seam, the rest as
        // sounds that play once.
        music || entry.path().stem().string().starts_with("loop") ? checkSeam(samples) : checkOneShot(samples);
    }
    EXPECT_EQ(pieces, machineCount + 1) << "the lobby's and each machine's";
    EXPECT_GT(effects, 0);
    // Each chunk is freed at the end of its pass, before the mixer closes.
    Mix_CloseAudio();
    Mix_Quit();
}

}  // namespace
}  // namespace vellorin
