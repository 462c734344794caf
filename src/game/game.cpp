// Replaced by the game's state owner.
