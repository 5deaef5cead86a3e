// The plain values of space, colour and time. The origin is the middle of the screen, y is up, and one unit is a
// pixel of the 1280 x 720 layout, whatever the size of the window.
#pragma once

#include <chrono>
#include <cstdint>

namespace vellorin {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float atX, float atY, float atZ = 0) : x(atX), y(atY), z(atZ) {}
    constexpr Vec3(Vec2 flat) : x(flat.x), y(flat.y) {}
    static constexpr Vec3 all(float value) { return {value, value, value}; }
    constexpr Vec2 xy() const { return {x, y}; }

    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

inline constexpr Vec2 screenSize{1280, 720};  // what is always visible
inline constexpr Vec2 widestView{1600, 720};  // what a 20:9 window shows; backgrounds and blockers are this large
inline constexpr float worldUnit = 72;        // reels and playfields measure in these, ten to the screen's height

struct Rect {
    Vec2 min, max;

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) * 0.5f; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect intersection(const Rect& other) const;
};

// A flat affine map: where an object's own axes and origin lie in its parent, or in the world.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    // Turns about the x and y axes are seen head-on, so they narrow the object as a turning card narrows.
    static Transform from(Vec3 position, Vec3 degrees, Vec3 scale);

    constexpr Vec2 operator()(Vec2 p) const { return origin + right * p.x + up * p.y; }
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    Rect bounds(const Rect& local) const;
};

float length(Vec2 v);
Vec2 direction(float degrees);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

template <class T>
constexpr T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

}  // namespace vellorin
