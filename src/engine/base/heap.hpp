#pragma once

// Left to itself, glibc soon serves even whole pictures from heaps that seldom shrink, and the app would stay as large
// as the largest screens it has shown. With another C library these do nothing.
namespace engine {

/// Gives each large picture a mapping of its own, and keeps what every frame allocates and frees in the heap.
void tuneHeap();

/// Hands the heaps' unused pages back to the system.
void trimHeap();

} // namespace engine
