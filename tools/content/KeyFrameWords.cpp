// The encoders are inline (tests and the demo pack share them).
#include "content/KeyFrameWords.h"
