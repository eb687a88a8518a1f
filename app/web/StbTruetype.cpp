// The font rasteriser's code. The desktop links Debian's libstb, which has it
// compiled; in the browser it is compiled here from the same header.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
