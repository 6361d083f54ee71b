#pragma once

// Processor time (user + system) used by this process so far, in milliseconds.
double ProcessCpuMs();
