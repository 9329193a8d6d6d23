// The suite's own real functions, behind the polar product and the elementary functions:
// every build computes the same bits with them (see real_trig.h).
#pragma once

#include "complex/fpu.h"
#include "complex/real_trig.h"
