// The game as a user starts it: `cedev init`, then `cedev run --headless`
// with a script that takes a picture of the title and releases the left key,
// which ends the game well before the script does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RunGame, TitleShowsAndTheLeftKeyQuits) {
    char tmpl[] = "/tmp/teel-shell-e2e-XXXXXX";
    const fs::path dir = ::mkdtemp(tmpl);
    const std::string cedev = std::string(TEEL_BINARY_DIR) + "/tools/cedev/cedev";
    const fs::path device = dir / "device";
    {
        std::ofstream script(dir / "play.txt");
        script << "at 500 shot " << (dir / "title.png").string() << "\n"
               << "at 900 key left down\n"
               << "at 950 key left up\n"
               << "at 60000 shot " << (dir / "late.png").string() << "\n";
    }

    ASSERT_EQ(RunCommand(cedev + " init --device " + device.string()), 0);
    EXPECT_EQ(RunCommand(cedev + " run --device " + device.string() + " --headless --script " + (dir / "play.txt").string() +
                  " --trace " + (dir / "trace.txt").string() + " teeline2"),
              0);

    ASSERT_TRUE(fs::exists(dir / "title.png"));
    EXPECT_GT(fs::file_size(dir / "title.png"), 0u);
    EXPECT_FALSE(fs::exists(dir / "late.png"));  // the game ended long before
    std::vector<std::string> screens;
    bool shutdown = false;
    for (const std::string& line : Lines(dir / "trace.txt")) {
        if (line.rfind("screen ", 0) == 0) screens.push_back(line);
        if (line == "shell shutdown") shutdown = true;
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 9 mode 0"}));
    EXPECT_TRUE(shutdown);
    fs::remove_all(dir);
}

}  // namespace
