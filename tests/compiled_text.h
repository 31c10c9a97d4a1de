#ifndef STRLITGEN_TESTS_COMPILED_TEXT_H
#define STRLITGEN_TESTS_COMPILED_TEXT_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The fixtures as the C compiler built them from strlitgen's output. */
extern const char c_kernel[];
extern const size_t c_kernel_size;
extern const char c_kernel_crlf[];
extern const size_t c_kernel_crlf_size;

#ifdef __cplusplus
}
#endif

#endif
