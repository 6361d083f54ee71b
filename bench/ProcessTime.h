#pragma once

// Processor time (user + system) used by this process so far, in milliseconds.
double ProcessCpuMs();
// Processor time used by the calling thread so far, in milliseconds.
double ThreadCpuMs();
