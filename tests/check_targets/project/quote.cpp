// A file whose name holds a double quote, which only <...> can include.
#include <cstdio>

static const char kernel[] =
#include <kernels/q"uote.cl.inc>
    ;

int main() { return std::fputs(kernel, stdout) < 0 ? 1 : 0; }
