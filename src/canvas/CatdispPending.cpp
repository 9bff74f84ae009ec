// Least bodies of canvas operations that later work builds for real. Whoever
// builds one deletes its body here in the same change.
#include "canvas/Catdisp.h"

