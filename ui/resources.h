// The game's compiled-in files: the pictures and the help text.
#pragma once

namespace vistra {

// Makes them readable under ":/": they live in a static library, which nothing would pull into
// the program unless someone asks for them by name. Cheap after the first call.
void InitResources();

}  // namespace vistra
