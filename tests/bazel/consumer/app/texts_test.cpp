// The strings hold the files' texts, included by the names CMake gives them:
// the path below the package, or the file name for a file of another package.
#include <cstdio>
#include <cstring>

static const char blur[] =
#include "kernels/blur.cl.inc"
    ;

static const char sky[] =
#include "shaders/sky.frag.inc"
    ;

static const char noise[] =
#include "noise.glsl.inc"
    ;

int main() {
  // The continuation joins lines 2 and 3; a line feed closes the text.
  static const char expected[] =
      "#define RADIUS 2\n"
      "#define CLAMP(x)     min(max((x), 0), 255)\n"
      "__kernel void blur(__global uchar* px) {\n"
      "    printf(\"radius %d\\n\", RADIUS);\n"
      "}\n"
      "\n";
  if (std::strcmp(blur, expected) != 0 || sizeof blur - 1 != 139) {
    std::printf("blur.cl came back as:\n%s", blur);
    return 1;
  }
  if (std::strstr(sky, "void main()") == nullptr) {
    std::printf("sky.frag came back as:\n%s", sky);
    return 1;
  }
  if (std::strstr(noise, "float hash(vec2 p)") == nullptr) {
    std::printf("noise.glsl came back as:\n%s", noise);
    return 1;
  }
  return 0;
}
