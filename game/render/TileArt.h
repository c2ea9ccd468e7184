#pragma once

class Tileset;

// Gives the ground tile set its atlas pictures; start-up calls it once, after
// the world renderer's loading.
void loadTileArt(Tileset& tiles);
