// One triangle over the screen, on the far plane.
uniform mat4 uClipToWorld;
uniform vec3 uCameraPosition;

out vec3 vDirection;

void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vec4 far = uClipToWorld * gl_Position;
    vDirection = far.xyz / far.w - uCameraPosition;
}
