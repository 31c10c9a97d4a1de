/* A target whose only work is to embed its texts. */
int made(void) { return 0; }
