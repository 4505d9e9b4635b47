#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlund::Engine {

// Opens web addresses in the system's browser. The address is passed as one argument of
// the opener program (xdg-open) started directly, never through a shell, so nothing in
// it can change what runs. In the browser build the page opens it in a new tab.
class UrlOpener {
public:
    static constexpr const char* OPENER = "xdg-open";

    // Starts a program from its argv (argv[0] looked up on PATH); false when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // The address with every character outside the unreserved and the URL's structural
    // ones percent-encoded (existing %XX escapes kept); nothing, with a warning, unless it
    // is an http or https address with a host.
    static std::optional<std::string> Encode(std::string_view address);
    // `text` as one value inside an address (a query or fragment field): every byte but the
    // unreserved characters percent-encoded, delimiters and "%" included, so the text cannot
    // end its field or add one. Encode keeps these escapes as they are.
    static std::string EncodeComponent(std::string_view text);
    // False, with a warning, when the address is refused or the opener did not start.
    static bool Open(std::string_view address);

    // Replaces how the opener is started (tests); an empty one restores the platform's launcher.
    static void SetLauncher(Launcher launcher);
    // The real launcher: posix_spawnp with no shell; the child is reaped in the background.
    static bool Spawn(const std::vector<std::string>& argv);
};

}  // namespace Vorlund::Engine
