#pragma once

// Start-up and shutdown name each of their steps here. With BRAKMOOR_TRACE_STEPS=1
// every name goes to standard error as "step: NAME", so a test can record the
// order the program really ran them in.
void traceStep(char const* name);
