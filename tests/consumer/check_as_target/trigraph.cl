// a mark
#define MARK "??="
