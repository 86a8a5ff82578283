// The state file that lets a program outside a windowed game play it with a real pointer: it holds, whole, what the
// driver answers to `state`, and a file that cannot be written stops the writes without troubling the game.
#include "app/drive/state_file.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

class StateFileTest : public WholeGameTest {
protected:
    StateFileTest() : WholeGameTest(3) {}
    ~StateFileTest() override { unsetenv("QUIBBO_STATE_FILE"); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(StateFileTest, HoldsTheDriversStateWholeWithTheRoundsSymbols) {
    const auto path = folder / "state.json";
    setenv("QUIBBO_STATE_FILE", path.c_str(), 1);
    StateFile file;
    file.Tick(driver.GetApp());
    const std::string expected = driver.Command("state") + "\n";
    EXPECT_EQ(Read(path), expected);
    // The first lesson's round is on the table: the shared symbol is there to be found.
    EXPECT_NE(expected.find("\"shared\":true"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "state.json.part"));
}

TEST_F(StateFileTest, AFileThatCannotBeWrittenIsLeftAndNothingIsWrittenWithNoneNamed) {
    const auto nowhere = folder / "no such folder" / "state.json";
    setenv("QUIBBO_STATE_FILE", nowhere.c_str(), 1);
    StateFile file;
    file.Tick(driver.GetApp());
    file.Tick(driver.GetApp());
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));

    // With no file named, the game writes none.
    unsetenv("QUIBBO_STATE_FILE");
    auto entries = [&] { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); };
    const auto before = entries();
    StateFile none;
    none.Tick(driver.GetApp());
    EXPECT_EQ(entries(), before);
}

}  // namespace
