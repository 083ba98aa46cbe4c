#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "platform/scene/System.h"

namespace Platform {

/// The numbers are those under which a choice of language is stored.
enum class DeviceLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// What the game may know of the machine. Tests change these to act as another one.
struct DeviceFacts {
    DeviceLanguage language = DeviceLanguage::Unknown;
    int systemMemoryMb = 0;
    int videoMemoryMb = 0;  // A quarter of the system's memory when the graphics driver does not tell.
    std::string model;
    std::string operatingSystem;
    bool isNetworkReachable = true;  // Loopback counts, and the game brings its own server.
};

/// The machine the game runs on, and the desktop around it.
class Device : public System {
public:
    explicit Device(Engine& engine);

    /// Raised with every link that OpenUrl accepts.
    Event<const std::string&> UrlOpened;
    /// Raised with true when the window is back in front of the player, having been minimized or having lost the
    /// keyboard's focus, and with false when it goes. Neither pauses the game: a battle goes on without the player.
    Event<bool> ActiveChanged;
    DeviceFacts facts;

    DeviceLanguage Language() const { return facts.language; }
    int SystemMemoryMb() const { return facts.systemMemoryMb; }
    int VideoMemoryMb() const { return facts.videoMemoryMb; }
    const std::string& Model() const { return facts.model; }
    const std::string& OperatingSystem() const { return facts.operatingSystem; }
    bool IsNetworkReachable() const { return facts.isNetworkReachable; }

    /// 32 hex digits drawn once for the data folder. It logs the player in: keep it out of logs and analytics.
    const std::string& Id();

    /// Hands an http, https or mailto link to the desktop, when the game is shown on one. False for any other link.
    bool OpenUrl(const std::string& url);
    /// Hands a document that the game ships, such as its terms, to the desktop's viewer, as a file link. False when
    /// there is no such file.
    bool OpenDocument(const std::filesystem::path& file);
    /// Whether a link handed to the desktop reaches a program that shows it: false without a desktop or without
    /// xdg-open, which SDL hands links to. Even when true, that program may find nothing to show the link with, and
    /// the game never hears of it.
    bool HasLinkViewer() const;
    void SetClipboard(const std::string& text);
    std::string Clipboard() const;

    /// The window has the focus and is not minimized. A window that was never told otherwise is.
    bool IsActive() const { return _focused && !_minimized; }
    /// Nothing of the window is seen; the game runs on.
    bool IsMinimized() const { return _minimized; }
    /// From the window's events.
    void SetFocused(bool focused);
    void SetMinimized(bool minimized);

private:
    void SetState(bool& field, bool value);

    bool _focused = true;
    bool _minimized = false;
    std::string _id;
    std::string _clipboard;  // Stands in while there is no desktop.
};

}  // namespace Platform
