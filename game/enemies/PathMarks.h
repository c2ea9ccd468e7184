#pragma once

// How walking enemies read the chains of path marks a level lays out: any
// actor of kind Mark can be walked to; only a linked mark names a next one.

class Actor;
class Mark;

// The mark that `actor` is, or null when it is no mark.
Mark* asPathMark(Actor* actor);
// The next mark of a linked mark; null at the end of a chain or for a plain mark.
Mark* nextPathMark(Mark* mark);
