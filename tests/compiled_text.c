/*
 * Builds the fixtures as C and exports their texts, with sizes that leave out the closing zero
 * byte.
 */
#include "compiled_text.h"

const char c_kernel[] =
#include "fixtures/kernel.cl.inc"
    ;
const size_t c_kernel_size = sizeof c_kernel - 1;

const char c_kernel_crlf[] =
#include "fixtures/kernel_crlf.cl.inc"
    ;
const size_t c_kernel_crlf_size = sizeof c_kernel_crlf - 1;
