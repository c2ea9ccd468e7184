#include "Common/Device.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Device, TracerPidTellsWhetherADebuggerIsAttached) {
    struct Case {
        char const* status;
        bool attached;
    };
    Case const cases[] = {
        {"Name:\tbrakmoor\nState:\tR (running)\nTracerPid:\t0\nUid:\t1000\n", false},
        {"Name:\tbrakmoor\nTracerPid:\t4242\nUid:\t1000\n", true},
        {"TracerPid:\t17", true},
        {"Name:\tbrakmoor\n", false},
        {"", false},
        {"TracerPid:\tgarbage\n", false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Device::tracerAttached(c.status), c.attached) << c.status;
}

namespace {

int const sawATracer = 7;
int const sawNone = 3;
int const traceRefused = 5;

// Runs Device::info() in a child process, traced by this one or not, and
// returns what the child saw. The answer is kept per process, so the parent
// must not have asked before it forks.
int childSees(bool traced) {
    pid_t const child = fork();
    if (child == 0) {
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(traceRefused);
        bool const first = Device::info().debuggerAttached;
        // Computed once and kept.
        if (&Device::info() != &Device::info())
            _exit(1);
        _exit(first ? sawATracer : sawNone);
    }
    int status = 0;
    // A traced child stops at every signal; let each one through until it exits.
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status))
        ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(intptr_t(WSTOPSIG(status))));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}

TEST(Device, InfoSeesATracerOnlyWhenOneIsAttached) {
    EXPECT_EQ(childSees(false), sawNone);
    int const traced = childSees(true);
    if (traced == traceRefused)
        GTEST_SKIP() << "this machine refuses to trace a child";
    EXPECT_EQ(traced, sawATracer);
}
