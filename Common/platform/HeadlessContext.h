#pragma once

// A hidden window with a GL 3.3 core context, for tests and benchmarks that
// draw without the game's app loop. Needs a display (Xvfb under CI).
class HeadlessContext {
public:
    HeadlessContext() = default;
    HeadlessContext(HeadlessContext const&) = delete;
    HeadlessContext& operator=(HeadlessContext const&) = delete;
    ~HeadlessContext() { close(); }

    // Creates the window and context and makes it current; false when either fails.
    bool open(int width, int height);
    void close();
    void swap();

private:
    void* window = nullptr;
    void* context = nullptr;
};
