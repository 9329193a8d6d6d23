// Floating-point set-up for the process, called once at start-up by every program and test
// runner. On 32-bit x86 the x87 unit computes with 64-bit mantissas by default; setting its
// precision control to 53 bits makes every operation round to double as the SSE2 code of the
// 64-bit build does, so both builds compute the same numbers. Elsewhere it does nothing.
#pragma once

void UseDoublePrecision();
