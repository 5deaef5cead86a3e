// The stored state of the bubble bonus, shared by all machines: sixteen stars in three bubbles, lit one for each MAX
// chest of the upper stages along a fixed path. A bubble whose stars are all lit raises the pay of the top stage.
// Both are stored in the frame that credits the chest; the panel then only shows them, and keeps a note of what it has
// still to show, so that a game closed in the middle of the show has lost nothing and is paid nothing twice.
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

    // What the panel has still to show: the star last lit, if it has not shown it yet, and the bubble that paid with
    // it, or without one, a bubble that was found full and paid.
    struct OnShow {
        int star = -1;
        std::optional<std::size_t> bubble;
    };

    // A MAX chest of the upper stages is being credited: lights the next star of the path and, when it fills its
    // bubble, pays the bubble, in this very frame.
    static void earnStar();
    // Lights the stars that an older version of the game left owed until its panel showed, and pays a bubble left full.
    static void catchUp();
    static std::optional<OnShow> onShow();
    static void shown();
    // The pay of the top stage, less a raise that the panel has not shown yet.
    static int topPayShown();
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
    void payIfFull(int star);

    std::vector<int> resultWons;        // the lit stars
    int valueNumber = -1;               // the last entry of the path that was used
    std::array<int, 3> bubbleStatus{};  // how often each has paid
    int initResultPath = 0;
};

}  // namespace vellorin
