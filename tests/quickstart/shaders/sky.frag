#version 330 core
// A vertical gradient from the horizon to the zenith.
in vec2 uv;
out vec4 color;
uniform vec3 horizon = vec3(0.8, 0.9, 1.0);
uniform vec3 zenith = vec3(0.2, 0.4, 0.9);

void main() {
    color = vec4(mix(horizon, zenith, uv.y), 1.0);
}
