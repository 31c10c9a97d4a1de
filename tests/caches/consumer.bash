# Sourced by tests/caches/run and tests/farms/run: a project that embeds
# kernels with strlitgen_generate(... CHECK), each included by its own .cpp,
# as projects that outgrow one machine are laid out.

# write_consumer DIR COUNT: the project's sources in DIR, COUNT kernels.
write_consumer() {
  local dir=$1 count=$2 i name
  mkdir -p "$dir/kernels"
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(farm_consumer LANGUAGES CXX)'
    echo 'find_package(strlitgen 1 CONFIG REQUIRED)'
    echo 'include(CTest)'
    printf 'add_executable(kernels main.cpp'
    for ((i = 0; i < count; i++)); do printf ' k%02d.cpp' "$i"; done
    echo ')'
    printf 'strlitgen_generate(TARGET kernels CHECK FILES'
    for ((i = 0; i < count; i++)); do printf ' kernels/k%02d.cl' "$i"; done
    echo ')'
  } >"$dir/CMakeLists.txt"
  {
    echo '#include <cstdio>'
    echo '#include <cstring>'
    for ((i = 0; i < count; i++)); do printf 'extern const char k%02d[];\n' "$i"; done
    echo 'int main() {'
    echo '  unsigned long total = 0;'
    for ((i = 0; i < count; i++)); do printf '  total += std::strlen(k%02d);\n' "$i"; done
    printf '%s\n' '  std::printf("%lu\n", total);'
    echo '}'
  } >"$dir/main.cpp"
  for ((i = 0; i < count; i++)); do
    name=$(printf 'k%02d' "$i")
    # Quotes, an escape inside a string and a continuation line: what the
    # conversion has to get right, in every kernel.
    cat >"$dir/kernels/$name.cl" <<KERNEL
#define SCALE_$i $((i + 1))
#define CLAMP(x) \\
    min(max((x), 0), 255)
__kernel void $name(__global uchar* px) {
    printf("$name: \\"%d\\"\\n", SCALE_$i);
    px[get_global_id(0)] = CLAMP(px[get_global_id(0)] * SCALE_$i);
}
KERNEL
    printf 'extern const char %s[];\nconst char %s[] =\n#include "kernels/%s.cl.inc"\n    ;\n' \
      "$name" "$name" "$name" >"$dir/$name.cpp"
  done
}

# The number of compiles a configured build of the consumer runs.
consumer_compiles() {
  ninja -C "$1" -t commands | grep -c ' -c '
}
