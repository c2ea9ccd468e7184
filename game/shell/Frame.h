#pragma once

struct Screen;

// Parts of the frame that start-up, the headless runs and the screens use.

// Fits the virtual screen to the window's drawable and resizes the back buffer.
void resizeScreen(Screen& screen);
// Draws the played world into the current (offscreen) pass.
void renderGame();
// Shows the back buffer in the window and ends the frame.
void present();
// A screen draws between these two: the offscreen pass is opened, and closed
// after the sprites and then each font's text are flushed.
void beginScreenPass();
void endScreenPass();
