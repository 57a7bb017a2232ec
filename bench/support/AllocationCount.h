#pragma once
// Counts the allocations made through operator new, which a benchmark that
// uses this replaces for the whole program.

// How many allocations the program has made so far.
long AllocationCount();
