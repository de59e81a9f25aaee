#pragma once
// What the start-up probe (startup_probe.cpp) and the start-up benchmark agree on.

// The exit status of a program that the probe ended after its first window was shown; any
// other status means the program ended some other way.
inline constexpr int kStartupProbeShownStatus = 87;
