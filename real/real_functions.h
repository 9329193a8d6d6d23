// The suite's own real functions, behind the polar product and the elementary functions:
// every build computes the same bits with them (see real_trig.h).
#pragma once

#include "real/fpu.h"
#include "real/real_trig.h"
