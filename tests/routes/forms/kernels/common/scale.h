/* Two macros whose whole text, quoted escape included, main.c compares once embedded. */
#define SCALE 3
#define SCALE_NAME "scale\n"
