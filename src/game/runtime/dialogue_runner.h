#pragma once
// The dialogue runner `dlg`: what other components ask of it so far. The runner itself
// comes with its component.

namespace dlg {

// Whether a dialogue runs (Esc and focus loss then open the pause menu, the zoom limit is
// dropped, sparkles stay off, the profile is not saved).
bool isActive();

}  // namespace dlg
