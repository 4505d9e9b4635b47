/*
 * Checks and percent-encodes a web address, then hands it to a launcher, a replaceable function
 * that takes an argv. Open runs Encode first, so a refused address reaches no launcher.
 * SetLauncher and Open share the one launcher held by CurrentLauncher, which starts out as the one
 * chosen for the platform at compile time. EncodeComponent stands apart from that path: callers
 * use it on a single value while they build the address.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/BackgroundWork.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace Vorlund::Engine {

namespace {

#ifdef __EMSCRIPTEN__
// The page opens it in a new tab. The address reaches the script as data, never as script text.
bool OpenInPage(const std::vector<std::string>& argv) {
    if (argv.size() < 2) return false;
    // $0 is a pointer into the program's memory, so the script must turn it into a string first.
    // "noopener" leaves the new tab no handle on this page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, argv[1].c_str());
    return true;
}
constexpr bool (*PLATFORM_LAUNCHER)(const std::vector<std::string>&) = &OpenInPage;
#else
constexpr bool (*PLATFORM_LAUNCHER)(const std::vector<std::string>&) = &UrlOpener::Spawn;
#endif

// Created on first use, so it is ready whatever the order of static initialisation. It returns a
// reference because SetLauncher assigns through it.
UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher = PLATFORM_LAUNCHER;
    return launcher;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// RFC 3986 unreserved characters.
bool Unreserved(char c) { return IsAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~'; }

// Unreserved characters and reserved delimiters, as they stand in a well-formed address.
bool Kept(char c) { return Unreserved(c) || (std::strchr(":/?#[]@!$&'()*+,;=", c) != nullptr && c != '\0'); }

// A space (0x20) becomes "%20". The unsigned cast matters where char is signed: a byte such as
// 0xC3 would otherwise be negative and index outside HEX.
void AppendEscape(std::string& out, char c) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += HEX[byte >> 4];
    out += HEX[byte & 0xF];
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The host part of "scheme://host...": up to the first '/', '?' or '#'.
bool HasHost(std::string_view address) {
    std::size_t start = address.find("://") + 3;
    std::size_t end = address.find_first_of("/?#", start);
    std::string_view authority = address.substr(start, end == std::string_view::npos ? end : end - start);
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

}  // namespace

std::optional<std::string> UrlOpener::Encode(std::string_view address) {
    bool web = StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
    if (!web || !HasHost(address)) {
        Log::Warning("not opening '{}': only http and https addresses with a host are opened", address);
        return std::nullopt;
    }
    std::string out;
    out.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        char c = address[i];
        // A "%" stays only with two hex digits after it: "%41" is kept, while "100%" becomes
        // "100%25" and "%zz" becomes "%25zz".
        bool escape = c == '%' && i + 2 < address.size() && IsHex(address[i + 1]) && IsHex(address[i + 2]);
        if (Kept(c) || escape) out += c;
        else AppendEscape(out, c);
    }
    return out;
}

std::string UrlOpener::EncodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "a&b=50%" gives "a%26b%3D50%25".
        if (Unreserved(c)) out += c;
        else AppendEscape(out, c);
    }
    return out;
}

bool UrlOpener::Open(std::string_view address) {
    std::optional<std::string> encoded = Encode(address);
    if (!encoded) return false;
    // True means that the launcher reported a start, not that a page was shown.
    if (!CurrentLauncher()({OPENER, *encoded})) {
        Log::Warning("could not start {} for '{}'", OPENER, *encoded);
        return false;
    }
    return true;
}

void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = launcher ? std::move(launcher) : PLATFORM_LAUNCHER; }

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // posix_spawnp wants mutable char pointers and a null at the end. The pointers refer into
    // `copies`, which must stay unchanged until the call returns.
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (auto& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the result, not in errno, hence strerror(rc).
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        Log::Warning("{} did not start: {}", argv[0], std::strerror(rc));
        return false;
    }
    // The opener hands the address to the browser and exits; reap it so it leaves no zombie. It
    // may also stay as the browser itself until that closes, so nobody waits for the reaping.
    BackgroundWork::Start([pid] { waitpid(pid, nullptr, 0); });
    return true;
}

}  // namespace Vorlund::Engine
