// The staged loading of status 104, least form: a load starts and its steps
// are counted, but no step loads anything yet.
#include "canvas/Catdisp.h"
#include "engine/Log.h"

void Catdisp::runLoadStep() {
    if (nLoadStep == 0) eng::log("load type %d begins (the load steps are not built yet)", nLoadType);
}
