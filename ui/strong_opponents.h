// "Option" > "Strong opponents": every computer seat plays the strong way while it is on, the
// Parts' way while it is off (as at a first start), and the turn caption's tooltip says which.
#pragma once

namespace vistra {

class TForm1;

// Appends the item last to "Option".
void AttachStrongOpponents(TForm1& window);

}  // namespace vistra
