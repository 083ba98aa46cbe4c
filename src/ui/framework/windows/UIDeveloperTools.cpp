/*
 * Counts frames for a rate display and copies log lines into an on-screen list; both do their work
 * in OnFrame, which their Init prepares and enables.
 */
#include "ui/framework/windows/UIDeveloperTools.h"

#include "base/Format.h"

namespace Quorvane {

void UIFps::Init() {
    _frames = 0;
    _nextTime = Host().Time().realNow + fpsPeriod;
    Enable();
}

void UIFps::OnFrame() {
    ++_frames;
    if (Host().Time().realNow < _nextTime) return;
    // Taking the count also resets it: 30 frames in half a second show as 60.
    textFps->SetText(ToText(Math::TruncateToInt(std::exchange(_frames, 0) / fpsPeriod)));
    _nextTime += fpsPeriod;
}

void UILog::Init() {
    container->DestroyChildren();
    Hide();
    _taps = tap->OnClick.Subscribe([this] { Toggle(); });
    _feed.emplace();
    Enable();
}

void UILog::Set(bool val) {
    _state = val;
    box->SetActive(val);
}

void UILog::OnFrame() {
    // Before Init there is no feed to read.
    if (!_feed) return;
    for (const auto& line : _feed->Take()) AddLine(line);
}

void UILog::AddLine(const Log::Feed::Line& line) {
    const bool isError = line.level >= Log::Level::Error;
    const char* color = isError ? "red" : line.level == Log::Level::Warning ? "yellow" : "white";
    item.Instantiate(container.Get())
        .FindInChildren<Text>()
        ->SetText(Format("<color={0}>{1}</color>", color, line.text));
    if (isError) Show();
}

}  // namespace Quorvane
