uniform vec4 uTopColor;
uniform vec4 uMiddleColor;
uniform vec4 uBottomColor;

in vec3 vDirection;
out vec4 oColor;

void main()
{
    float height = normalize(vDirection).y;
    vec3 pole = height > 0.0 ? uTopColor.rgb : uBottomColor.rgb;
    oColor = vec4(mix(uMiddleColor.rgb, pole, smoothstep(0.0, 0.45, abs(height))), 1.0);
}
