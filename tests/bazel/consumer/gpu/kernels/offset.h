/* Included by add.cl: the runtime resolves the #include, from the header
   that the program hands it by name. */
#define OFFSET 7
#define SHIFTED(x) \
    ((x) + OFFSET)
