// Loaded into a program with LD_PRELOAD by drawing-cost.sh: counts the frames
// it shows (its glXSwapBuffers calls, however it looks the function up) and,
// from frame FRAME_METER_SKIP on for FRAME_METER_FRAMES frames, the processor
// time of the whole process, all its threads, and the wall time. Then it
// writes "frames cpu_ms_per_frame wall_ms_per_frame width height" to the file
// FRAME_METER_OUT and ends the program.
#define _GNU_SOURCE
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(Display*, GLXDrawable);
typedef void* (*LookupFunction)(void*, char const*);
typedef void* (*ProcFunction)(GLubyte const*);

static SwapFunction realSwap;
static long frames;
static double cpuStart, wallStart;

static double cpuSeconds(void) {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (double)u.ru_utime.tv_sec + (double)u.ru_stime.tv_sec +
           1e-6 * (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

static double wallSeconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

static long setting(char const* name, long otherwise) {
    char const* value = getenv(name);
    return value && *value ? atol(value) : otherwise;
}

static LookupFunction realLookup(void) {
    static LookupFunction lookup;
    if (!lookup)
        lookup = (LookupFunction)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!lookup)
        lookup = (LookupFunction)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return lookup;
}

static void countedSwap(Display* display, GLXDrawable drawable) {
    if (!realSwap)
        realSwap = (SwapFunction)realLookup()(RTLD_NEXT, "glXSwapBuffers");
    realSwap(display, drawable);
    long const skip = setting("FRAME_METER_SKIP", 60), counted = setting("FRAME_METER_FRAMES", 300);
    if (++frames == skip) {
        cpuStart = cpuSeconds();
        wallStart = wallSeconds();
    }
    if (frames < skip + counted)
        return;
    double const cpu = cpuSeconds() - cpuStart, wall = wallSeconds() - wallStart;
    Window root;
    int x, y;
    unsigned width = 0, height = 0, border, depth;
    XGetGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth);
    char const* path = getenv("FRAME_METER_OUT");
    FILE* out = path ? fopen(path, "w") : stderr;
    if (out) {
        fprintf(out, "%ld %.3f %.3f %u %u\n", counted, 1e3 * cpu / (double)counted, 1e3 * wall / (double)counted,
                width, height);
        if (out != stderr)
            fclose(out);
    }
    _exit(0);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) { countedSwap(display, drawable); }

static ProcFunction realProc;

__GLXextFuncPtr glXGetProcAddressARB(GLubyte const* name);

// The swap, and the look-up that can hand out the swap, are handed out as ours.
static void* counted(char const* name, void* found) {
    if (!found)
        return found;
    if (strcmp(name, "glXSwapBuffers") == 0) {
        realSwap = (SwapFunction)found;
        return (void*)countedSwap;
    }
    if (strcmp(name, "glXGetProcAddressARB") == 0 || strcmp(name, "glXGetProcAddress") == 0) {
        if ((void*)found != (void*)glXGetProcAddressARB)
            realProc = (ProcFunction)found;
        return (void*)glXGetProcAddressARB;
    }
    return found;
}

void* dlsym(void* handle, char const* name) { return counted(name, realLookup()(handle, name)); }

__GLXextFuncPtr glXGetProcAddressARB(GLubyte const* name) {
    if (!realProc)
        realProc = (ProcFunction)realLookup()(RTLD_NEXT, "glXGetProcAddressARB");
    return (__GLXextFuncPtr)counted((char const*)name, realProc ? realProc(name) : NULL);
}

__GLXextFuncPtr glXGetProcAddress(GLubyte const* name) { return glXGetProcAddressARB(name); }
