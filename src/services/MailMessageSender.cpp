/*
 * Builds a support letter and hands it to the device as a mailto link. Send starts with the
 * player's text and a marker line, then adds account facts when a signed-in player is known, and
 * ends with the lines from MachineLines. Subject and body pass through Escape last, once they are
 * fully assembled, so the link's own separators stay unescaped.
 */
#include "services/MailMessageSender.h"

#include "backend/Backend.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "platform/device/Device.h"

namespace Quorvane::MailMessageSender {
namespace {

constexpr char SupportAddress[] = "support@quorvane.example";

/// An "&" or a "#" in the player's text would otherwise end the letter, or add recipients to it.
std::string Escape(std::string_view text) {
    std::string escaped;
    // Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "a&b" gives
    // "a%26b" and "é" gives "%C3%A9". The unsigned type matters, because std::isalnum is undefined
    // for negative values.
    for (const unsigned char byte : text) {
        // The 0x80 test comes first, so the current C locale cannot let a non-ASCII byte through
        // as a letter.
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::vector<std::string> MachineLines() {
    const Device& device = Host().Get<Device>();
    return {
        "Backend Server: " + CoreServices::BackendServer(),
        "Room Server: " + CoreServices::RealtimeServer(),
        "Operating System: " + device.OperatingSystem(),
        "Device Model: " + device.Model(),
        "Google Social Connected: " + ToText(Settings::Inst().IsGoogleAuth.Bool()),
        Format("System Language: {0}", device.Language()),
        Format("Application Version: {0}", CoreServices::Version().revnum),
        "Current Localization Language: " + EnumName(Boot::Localization().Language()),
    };
}

}  // namespace

void Send(const std::string& theme, const std::string& content, const std::string& source) {
    std::string subject = "[" + theme + "]";
    std::vector<std::string> lines{content, "", "__DO NOT REMOVE__"};
    const Backend* backend = CoreServices::Find<Backend>();
    // The service can be absent, or present before a user is loaded, and Player() is read only
    // once both are ruled out. The letter still opens without the account lines.
    if (backend && backend->PlayerData().HasUser()) {
        const Models::State::Player& player = backend->Player();
        subject += " [" + player.Id + "]";
        lines.insert(lines.end(), {player.Id, Format("Level: {0}", backend->PlayerLevel()),
                                   Format("Ships Count: {0}", player.Ships.size())});
    } else {
        lines.push_back("PlayerData not available!");
    }
    const std::string body = Strings::Join(lines, "\r\n") + "\r\n" + Strings::Join(MachineLines(), "\r\n");
    // With theme "Bug", player id "42" and source "Port" the subject is "[Bug] [42] Port" before
    // escaping. Line breaks travel as %0D%0A.
    Host().Get<Device>().OpenUrl(
        Format("mailto:{0}?subject={1}&body={2}", SupportAddress, Escape(subject + " " + source), Escape(body)));
}

}  // namespace Quorvane::MailMessageSender
