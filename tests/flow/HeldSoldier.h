#pragma once

class Recruit;

// The soldier the player holds in the played world, or null.
Recruit* heldSoldier();
