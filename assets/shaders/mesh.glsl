// A mesh's vertex, and the matrix that places it in the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aGlowAndBone; // 0..255 each

uniform mat4 uViewProjection;

#ifdef SKINNED
uniform vec4 uBones[48 * 3];

mat4x3 Placement()
{
    int row = int(aGlowAndBone.y) * 3;
    return transpose(mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]));
}
#else
uniform mat4 uWorld;

mat4x3 Placement() { return mat4x3(uWorld); }
#endif
