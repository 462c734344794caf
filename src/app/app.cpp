// Replaced by the program's wiring.
