/* Escapes that the compiler reads, in the array form: compiled only. */
const char* escapes[] = {
#include "texts/escapes.cl.inc"
};
