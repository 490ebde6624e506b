#pragma once
// Installs the factories of all of Orvel's page windows into a walk.

namespace orvel {
class Walk;
void installOrvelWindows(Walk &walk);
} // namespace orvel
