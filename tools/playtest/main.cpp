// Plays the game by commands on standard input, answering each with a line of JSON. See docs/playtest.md.
#include <iostream>

#include "playtest/protocol.h"

int main(int count, char** arguments) {
    using namespace vellorin;
    try {
        const PlaytestOptions options = parseOptions(std::vector<std::string_view>(arguments + 1, arguments + count));
        Driver driver(options.data, options.launch);
        // Quitting is tested before the read, so the command that makes the game quit still gets
        // its answer and no further line is waited for.
        for (std::string line; !driver.engine().quitting() && std::getline(std::cin, line);) {
            // The flush lets a program at the other end of a pipe read each answer before it sends
            // the next command.
            std::cout << answer(driver, line) << std::endl;
        }
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << "\nusage: playtest --data DIR [--seed N] [--locale en|es|pt] "
                  << "[--now 2030-01-01T12:00:00] [--size 1280x720] [--debug-panel yes|no] [--int KEY=N]... [--text "
                     "KEY=S]...\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
