#pragma once

// Whether the machine can play sound: opens and closes the default OpenAL
// output device once. The sound library would otherwise try the same on its
// own, print a screen of errors and carry on without a device; the probe keeps
// those messages off standard error and lets the game choose silence instead.
bool audioDeviceAvailable();
