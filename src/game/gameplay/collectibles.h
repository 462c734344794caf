#pragma once
// The collectibles: what the notifications, the journal and the tutorial ask of them so far.

#include <string>

namespace collectibles {

inline constexpr int TOTAL_COLLECTIBLES = 10;
// The entries of the persisted table `takenCollectibles`; 0 when it does not read.
int getTakenCollectiblesCount();
// Whether `takenCollectibles` holds a record with this id (exact comparison).
bool isCollectibleTaken(const std::string& id);

}  // namespace collectibles
