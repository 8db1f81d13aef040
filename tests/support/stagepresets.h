#pragma once

class FakeDevice;

// The preset block of a stage box whose slot 1 holds SCENE 1, locked or
// not; the other slots are free.
void scriptPresets(FakeDevice& dev, bool locked = false);
