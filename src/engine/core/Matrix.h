#pragma once

#include "engine/core/Quaternion.h"

#include <array>

namespace Engine {

/// A 4×4 transformation of column vectors, stored column by column.
struct Matrix {
    std::array<float, 16> Values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
    /// Looks along +z; depth maps to -1..1.
    static Matrix Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    /// The first three rows of a column: an axis for 0..2, the translation for 3.
    Vector3 Column(int index) const { return {Values[index * 4], Values[index * 4 + 1], Values[index * 4 + 2]}; }
    Vector3 TransformVector(Vector3 v) const { return Column(0) * v.X + Column(1) * v.Y + Column(2) * v.Z; }
    Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Column(3); }
    /// TransformPoint with the perspective divide.
    Vector3 ProjectPoint(Vector3 point) const;
    Matrix Inverse() const;

    bool operator==(const Matrix&) const = default;
    /// `other` first, then this.
    Matrix operator*(const Matrix& other) const;
};

} // namespace Engine
