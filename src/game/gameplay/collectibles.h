#pragma once
// The collectibles: what the notifications and the journal ask of them so far.

namespace collectibles {

inline constexpr int TOTAL_COLLECTIBLES = 10;
// The entries of the persisted table `takenCollectibles`; 0 when it does not read.
int getTakenCollectiblesCount();

}  // namespace collectibles
