/*
 * Builds, chains and undoes the flat affine maps that place objects, with the vector and rectangle
 * sums they need. Angles are in degrees and turn anticlockwise, as y is up.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellorin {

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

Vec2 direction(float degrees) {
    if (degrees == 0) return {1, 0};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart give a min beyond the max, which contains no point.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::from(Vec3 position, Vec3 degrees, Vec3 scale) {
    const Vec2 along = direction(degrees.z);
    return {along * (scale.x * direction(degrees.y).x), Vec2{-along.y, along.x} * (scale.y * direction(degrees.x).x),
            position.xy()};
}

Transform Transform::operator*(const Transform& inner) const {
    return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = right.x * up.y - right.y * up.x;
    // A map squashed flat has no inverse; the zero map stands in and sends every point to the
    // origin.
    if (determinant == 0) return {{}, {}, {}};
    Transform result{Vec2{up.y, -right.y} * (1 / determinant), Vec2{-up.x, right.x} * (1 / determinant), {}};
    // The result's origin is still zero here, so this applies the inverted axes alone.
    result.origin = result(origin) * -1;
    return result;
}

Rect Transform::bounds(const Rect& local) const {
    const Vec2 centre = (*this)(local.centre());
    const Vec2 half = local.size() * 0.5f;
    // Absolute values keep a turned box whole: a 10 by 10 square at 45 degrees needs about 14.1
    // each way.
    const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                     std::abs(right.y * half.x) + std::abs(up.y * half.y)};
    return {centre - reach, centre + reach};
}

}  // namespace vellorin
