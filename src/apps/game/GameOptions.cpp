/*
 * Declares the command line options that fill a GameOptions and checks two of them while the line
 * is parsed. A window size outside the limits and a backend address of the wrong form are turned
 * down with a message for the player, before anything is started. The other values are stored as
 * they come.
 */
#include "apps/game/GameOptions.h"

#include <CLI/CLI.hpp>

#include "base/Strings.h"

namespace Quorvane {
namespace {

void ReadSize(const std::string& text, Platform::DisplayOptions& display) {
    constexpr int Smallest = 240, Largest = 8192;
    // A side that is not a number becomes 0 and so fails the test for the smallest size. Text
    // without an x has one part, which is both front and back, hence the separate test of the
    // count.
    const auto sides = Strings::Split(text, 'x');
    display.width = Strings::Parse<int>(sides.front()).value_or(0);
    display.height = Strings::Parse<int>(sides.back()).value_or(0);
    // Sorting the sides lets two comparisons check both, so an upright window such as 720x1280
    // passes too.
    const auto [shorter, longer] = std::minmax(display.width, display.height);
    if (sides.size() != 2 || shorter < Smallest || longer > Largest)
        throw CLI::ValidationError("--size", "try 1280x720");
}

/// What is wrong with a backend's address, or nothing. The game could only ask such an address in vain, for ever.
std::string BackendAddressProblem(const std::string& url) {
    // The message repeats the whole address, so it is used only below the test for an @.
    const auto refused = [&url](std::string_view cause) {
        return fmt::format("\"{}\" is not a backend's address: {}", url, cause);
    };
    const auto scheme = url.find("://");
    const std::string_view rest = std::string_view(url).substr(scheme == std::string::npos ? 0 : scheme + 3);
    // Ends at the first slash, question mark or hash, so an @ or a colon further on in the path is
    // not taken for part of the host.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Not said back: what stands before the @ may be a password.
    if (authority.find('@') != std::string_view::npos)
        return "a backend's address must not hold a user name or password";
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return refused("it holds a space or a control character");
    const std::string_view kind =
        scheme == std::string::npos ? std::string_view() : std::string_view(url).substr(0, scheme);
    if (kind != "http" && kind != "https") return refused("it must begin with http:// or https://");
    // A literal IPv6 address is in brackets, and its colons are not the port's.
    size_t hostEnd = std::min(authority.find(':'), authority.size());
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return refused("its IPv6 address has no closing bracket");
        // For [::1]:8080 the bracket closes at 4, so the host ends at 5, where the colon of the
        // port stands.
        hostEnd = close + 1;
    }
    const std::string_view host = authority.substr(0, hostEnd);
    if (host.empty() || host == "[]") return refused("it names no host");
    if (hostEnd < authority.size()) {
        // Can fail only after a bracketed address, as in [::1]x: other hosts end at their first
        // colon or at the end.
        if (authority[hostEnd] != ':') return refused("only a port may follow its host");
        const auto port = Strings::Parse<int>(std::string(authority.substr(hostEnd + 1)));
        if (!port || *port < 1 || *port > 65535) return refused("its port must be a number from 1 to 65535");
    }
    return {};
}

}  // namespace

void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", GameVersion);
    // CLI11 takes an empty string from a validator as approval and any other as the error to show.
    commandLine.add_option("--backend", backend, "Play on a hosted backend instead of the built-in one")
        ->type_name("URL")
        ->check(CLI::Validator([](std::string& url) { return BackendAddressProblem(url); }, "URL"));
    commandLine.add_option("--rooms", rooms, "Use this room server instead of the backend's")->type_name("HOST:PORT");
    commandLine.add_option("--data-dir", dataDir, "Keep saves and settings here")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ReadSize(text, display); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", display.fullscreen, "Fill the screen");
}

}  // namespace Quorvane
