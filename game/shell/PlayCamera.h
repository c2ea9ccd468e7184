#pragma once

// The played world's cameras, once per played frame: the tracking camera
// follows the player's target (settling on it at the first frame of a level),
// a scene's camera request takes the manual camera, and the world's shake
// request shakes the current one. The engine canvas then shows its view.
void updatePlayCamera();
