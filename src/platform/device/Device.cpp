/*
 * Reports on the machine and passes links, documents and clipboard text to the desktop. The facts
 * are read once, at construction; the id is loaded or drawn on first use and then remembered.
 * Focus and minimizing share one setter, which raises ActiveChanged only when the answer of
 * IsActive changes. Without a desktop, links are announced through UrlOpened but not opened, and
 * the clipboard lives in memory.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>

#include "base/Files.h"
#include "base/Strings.h"
#include "platform/storage/DataFolder.h"

namespace Platform {
namespace {

// SDL's allocations must go back through SDL_free, not delete, so the pointer carries that
// deleter.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

// Gives an empty string when the file cannot be opened, which callers take as not known.
std::string FirstLine(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

DeviceLanguage ReadLanguage() {
    using enum DeviceLanguage;
    const std::map<std::string, DeviceLanguage> byCode{
        {"en", English},
        {"fr", French},
        {"de", German},
        {"ja", Japanese},
        {"ko", Korean},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
        {"zh", Chinese},
        {"zh_CN", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
    };
    // SDL lists the locales by preference and ends with an entry that has no language. Only the
    // first is looked at.
    const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return Unknown;
    const std::string language = locale->language;
    // The longer code is tried first: zh_TW gives ChineseTraditional, while pt_BR is not listed
    // and falls back to pt.
    for (const std::string& code : {language + "_" + (locale->country ? locale->country : ""), language}) {
        if (byCode.contains(code)) return byCode.at(code);
    }
    return Unknown;
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // The file holds bytes, and shifting right by 20 makes megabytes: 8589934592 becomes 8192.
    // When no number can be read, a quarter of the system memory is reported instead.
    const auto videoBytes = Strings::Parse<int64_t>(FirstLine("/sys/class/drm/card0/device/mem_info_vram_total"));
    return {
        .language = ReadLanguage(),
        .systemMemoryMb = SDL_GetSystemRAM(),
        .videoMemoryMb = videoBytes ? static_cast<int>(*videoBytes >> 20) : SDL_GetSystemRAM() / 4,
        .model = product.empty() ? system.machine : product,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
    };
}

std::string DrawId() {
    std::array<unsigned char, 16> bits{};
    if (RAND_bytes(bits.data(), bits.size()) != 1) throw std::runtime_error("No random numbers for the device id");
    // The format applies to each byte, so 16 bytes become 32 hex digits, with leading zeros kept.
    return fmt::format("{:02x}", fmt::join(bits, ""));
}

bool HasDesktop() {
    // Null until SDL's video is initialized, which counts as having no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

}  // namespace

Device::Device(Engine& engine) : System(engine), facts(ReadFacts()) {}

const std::string& Device::Id() {
    if (!_id.empty()) return _id;
    const auto file = DataFile(GetEngine(), "device-id");
    if (std::filesystem::exists(file)) _id = Strings::Trim(ReadFile(file));
    // A file with nothing but blanks counts as missing, so a new id is drawn and written over it.
    if (_id.empty()) {
        const std::string id = DrawId();
        // Without a file to keep it in, the id lasts only as long as this object.
        if (!file.empty()) {
            std::filesystem::create_directories(file.parent_path());
            WritePrivateFile(file, id);
        }
        // Set last: if making the folder throws, _id is still empty and the next call starts over.
        _id = id;
    }
    return _id;
}

bool Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(std::array{"http://", "https://", "mailto:"},
                             [&](const char* scheme) { return url.starts_with(scheme); })) {
        Log::Warning("Not opening a link that is neither web nor mail");
        return false;
    }
    UrlOpened.Raise(url);
    // Without a desktop, raising the event is all there is to do, and it counts as success.
    return !HasDesktop() || SDL_OpenURL(url.c_str()) == 0;
}

void Device::SetFocused(bool focused) {
    SetState(_focused, focused);
}

void Device::SetMinimized(bool minimized) {
    SetState(_minimized, minimized);
}

void Device::SetState(bool& field, bool value) {
    // IsActive is compared before and after, not the field, so a change that leaves its answer the
    // same raises nothing.
    const bool wasActive = IsActive();
    field = value;
    if (IsActive() == wasActive) return;
    Log::Info("The window is {}", IsActive() ? "back in front" : "minimized or out of focus");
    ActiveChanged.Raise(IsActive());
}

bool Device::OpenDocument(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no document instead of
    // throwing.
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, error)) {
        Log::Warning("No document {} to open", file.string());
        return false;
    }
    // Every byte but the plain ones is escaped, so that the path reads as one path whatever it holds.
    std::string url = "file://";
    for (const unsigned char byte : file.string()) {
        if (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos) {
            url += static_cast<char>(byte);
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    UrlOpened.Raise(url);
    return !HasDesktop() || SDL_OpenURL(url.c_str()) == 0;
}

bool Device::HasLinkViewer() const {
    if (!HasDesktop()) return false;
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Strings::Split(path ? path : "", ':')) {
        // An empty PATH entry would mean the current folder, and is passed over. The program must
        // also be executable for this process.
        if (!folder.empty() && access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
}

void Device::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Device::Clipboard() const {
    // SDL returns a fresh allocation; the string copies it before the temporary owner frees it at
    // the end of the statement.
    return HasDesktop() ? SdlMemory<char>(SDL_GetClipboardText(), SDL_free).get() : _clipboard;
}

}  // namespace Platform
