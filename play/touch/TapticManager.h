#pragma once

// What the player feels. Both are silent while vibration is switched off in the settings.
namespace TapticManager {

// A light tick.
void Selection();
// A longer pulse.
void Success();

} // namespace TapticManager
