/*
 * Each line from standard input gets a reply, flushed at once for a waiting reader; one driver
 * lives through the session, so commands build on each other.
 */
#include "app/commandline.hpp"
#include "drive/protocol.hpp"

#include <iostream>

int main(int argc, char** argv) {
    const auto serve = [](const pimbella::LaunchOptions& options) {
        pimbella::drive::Driver driver(options);
        pimbella::drive::Protocol protocol(driver);
        for (std::string line; std::getline(std::cin, line);) std::cout << protocol.answer(line) << std::endl;
    };
    return pimbella::runProgram(
        argc, argv, "Plays Pimbella off screen: one command a line, one line of JSON in answer.", {}, serve);
}
