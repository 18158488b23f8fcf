#pragma once

#include "core/prelude.hpp"

namespace pimbella::drive {

class Driver;
struct BenchResult;
struct Journal;
struct Node;

// How the protocol writes what the driver knows.

Json stateOf(const Driver& driver);
Json toJson(const Node& node);
Json toJson(const Journal& journal);
Json toJson(const BenchResult& result);

/// To three decimals, which keeps answers short and free of float noise.
double rounded(double value);

} // namespace pimbella::drive
