/*
 * Prints the text that vend_kernel returns, and exits with 1 if the write fails.
 */
#include <cstdio>

const char* vend_kernel();

int main() { return std::fputs(vend_kernel(), stdout) < 0 ? 1 : 0; }
