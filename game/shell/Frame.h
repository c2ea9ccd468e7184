#pragma once

struct Screen;

// Parts of the frame that start-up and the headless runs also use.

// Fits the virtual screen to the window's drawable and resizes the back buffer.
void resizeScreen(Screen& screen);
// Draws the played world into the current (offscreen) pass.
void renderGame();
// Shows the back buffer in the window and ends the frame.
void present();
