#pragma once

// Registers every resource set of the screens (QML, images, manifests) and
// the screens' own types. The application and every screen test call it
// once, before any QML loads.
void initUiResources();
