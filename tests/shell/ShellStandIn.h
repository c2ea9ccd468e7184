#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// Stands a shell in for the game (BRAKMOOR_EXE), run from a folder of the
// test's own in which each run is counted: the file "runs" is there before
// the first, as a test's own files are, and "echo run >> runs" counts one.
class ShellStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("brakmoor-stand-in-" + std::to_string(getpid()));
        emptyFolder();
        char const* exe = std::getenv("BRAKMOOR_EXE");
        game = exe ? exe : "";
        setenv("BRAKMOOR_EXE", "/bin/sh", 1);
    }
    void TearDown() override {
        setenv("BRAKMOOR_EXE", game.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    void emptyFolder() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "runs");
    }
    size_t runs() const {
        std::ifstream in(folder / "runs");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.size() / 4;
    }

    std::filesystem::path folder;
    std::string game;
};
