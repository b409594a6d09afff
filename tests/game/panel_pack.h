// A small art pack made on the fly with the three paint panels, for the panels' tests: each
// panel's painting area is a 100-unit square, its mask a smaller square inside it, and its
// swatches a row of small squares on the right.
#pragma once

#include <filesystem>
#include <string>

// Writes the pack into a fresh folder and returns it.
std::filesystem::path writePanelPack();
