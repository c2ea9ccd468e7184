#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// A test that plays the whole game: skipped where no display is named for its
// window, and given a new empty save folder of its own, made the game's for
// the test and removed after it, so that tests run at the same time never
// share a save.
class PlayedGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Where the game keeps its saved state in the save folder.
    std::filesystem::path progressFile() const;

    std::filesystem::path saves;
};
