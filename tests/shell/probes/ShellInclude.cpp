// Compiled only by the layering probes: a file that includes the screens' support. It compiles in a library that
// links the support and must not compile in one that may not use it.
#include "shell/Screen.h"
