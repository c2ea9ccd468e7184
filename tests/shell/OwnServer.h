#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// An X server of the test's own on a display number nobody uses, started
// only when asked: until then the display is named but does not answer. It
// never resets, so the display stays as it is when a client leaves.
class OwnServer {
public:
    OwnServer() {
        for (int n = 400 + getpid() % 400; n < 1000 && !number; ++n)
            if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
                !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                number = n;
    }
    ~OwnServer() { stop(); }
    OwnServer(OwnServer const&) = delete;
    OwnServer& operator=(OwnServer const&) = delete;

    std::string display() const { return ":" + std::to_string(number); }

    void start() {
        std::string const name = display();
        pid = fork();
        if (pid == 0) {
            int const none = open("/dev/null", O_WRONLY);
            dup2(none, STDOUT_FILENO);
            dup2(none, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", name.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24",
                   nullptr);
            _exit(127);
        }
    }

    // Whether the server has made its socket, which it does once it takes
    // clients, before `deadline`.
    bool waitUntilListening(std::chrono::steady_clock::time_point deadline) const {
        std::string const socket = "/tmp/.X11-unix/X" + std::to_string(number);
        while (!std::filesystem::exists(socket)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Ends the server, as its owner would, and waits until it is gone.
    void stop() {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    int number = 0;
    pid_t pid = -1;
};
