// An animated map object. Least form until map buildings are built.
#pragma once

#include "objects/XObj.h"

class XBuilding : public XObj {};
