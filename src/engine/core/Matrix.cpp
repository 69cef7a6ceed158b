/*
 * Builds and combines 4×4 transforms in a left-handed space. Projections and the inverse are
 * handed to glm, while composing and multiplying are done here on the column-by-column array.
 */
#include "engine/core/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <bit>

namespace Engine {

namespace {

// Both types are 16 floats in column order, so the bits carry over without transposing.
glm::mat4 ToGlm(const Matrix& matrix) { return std::bit_cast<glm::mat4>(matrix.Values); }
Matrix FromGlm(const glm::mat4& matrix) { return {std::bit_cast<std::array<float, 16>>(matrix)}; }

} // namespace

Matrix Matrix::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale)
{
    const auto [x, y, z, w] = rotation;
    // The three vectors are the rotated axes, each stretched by its own scale; the quaternion must
    // have unit length. A quarter turn about z has z² = w² = 0.5, so `right` becomes (0, 1, 0).
    const Vector3 right = Vector3(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)) * scale.X;
    const Vector3 up = Vector3(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)) * scale.Y;
    const Vector3 forward = Vector3(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)) * scale.Z;
    return {{right.X, right.Y, right.Z, 0, up.X, up.Y, up.Z, 0, forward.X, forward.Y, forward.Z, 0, position.X,
             position.Y, position.Z, 1}};
}

Matrix Matrix::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane)
{
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * DEG_TO_RAD, aspect, nearPlane, farPlane));
}

Matrix Matrix::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Vector3 Matrix::ProjectPoint(Vector3 point) const
{
    // The fourth row gives the divisor. Where it is zero the point has no projection, and a
    // default vector is returned instead of dividing.
    const float w = Values[3] * point.X + Values[7] * point.Y + Values[11] * point.Z + Values[15];
    return w == 0.0f ? Vector3() : TransformPoint(point) / w;
}

// Needs a non-zero determinant; a scale of zero on any axis leaves no inverse.
Matrix Matrix::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Matrix Matrix::operator*(const Matrix& other) const
{
    // Written out because every moved transform comes through here, and this form compiles to vector instructions.
    Matrix product;
    // `column` is the index of a column's first element. Each product column is this matrix's four
    // columns weighted by the matching column of `other`; column 12, row 1 fills Values[13], the y
    // translation.
    for (int column = 0; column < 16; column += 4) {
        const float* weights = &other.Values[column];
        for (int row = 0; row < 4; ++row) {
            product.Values[column + row] = Values[row] * weights[0] + Values[4 + row] * weights[1] +
                                           Values[8 + row] * weights[2] + Values[12 + row] * weights[3];
        }
    }
    return product;
}

} // namespace Engine
