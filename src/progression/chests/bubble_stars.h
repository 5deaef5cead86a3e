// The stored state of the bubble bonus, shared by all machines: sixteen stars in three bubbles, lit one for each MAX
// chest of the upper stages along a fixed path. A bubble whose stars are all lit raises the pay of the top stage.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace vellorin {

class BubbleStars {
public:
    static constexpr int starCount = 16;

    struct Bubble {
        int firstStar, stars;
        int pay;
    };
    // A, B and C.
    static constexpr std::array<Bubble, 3> bubbles{{{0, 3, 25000}, {3, 5, 50000}, {8, 8, 100000}}};

    // A star that has been earned stays owed until it is lit.
    static void owe();
    static bool owed();
    // How often a bubble has paid as stored; each pay raised the top stage's pay by the bubble's own, in its frame.
    static int paid(std::size_t bubble);

    void LoadValue();

    bool lit(int star) const;
    // Lights the star that is owed, the next of the path, and answers its number.
    int lightNext();
    std::optional<std::size_t> CompletedBubble() const;
    // Puts the bubble's stars out and raises the pay.
    void pay(std::size_t bubble);

private:
    void SaveValue() const;

    std::vector<int> resultWons;        // the lit stars
    int valueNumber = -1;               // the last entry of the path that was used
    std::array<int, 3> bubbleStatus{};  // how often each has paid
    int initResultPath = 0;
};

}  // namespace vellorin
