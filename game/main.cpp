/*
 * Passes the command line to brakmoorMain() and its result through runApp(), which supplies the
 * exit code.
 */
#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"

int main(int argc, char** argv) { return runApp(brakmoorMain(argc, argv)); }
