#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/System.h"

namespace Platform {

/// Runs work off the main thread and hands the result back on it, at the start of a later frame.
class Workers : public System {
public:
    using System::System;

    /// `work` must not touch the scene or anything that `owner` may free. `done` gets what it returned, unless
    /// `owner` is gone by then or `work` threw, which is logged.
    template <class Work, class Done>
    void Run(const Lifetime& owner, Work work, Done done) {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            Start(std::move(work), owner.Guard(std::move(done)));
        } else {
            auto result = std::make_shared<std::optional<std::invoke_result_t<Work&>>>();
            Start([result, work = std::move(work)]() mutable { result->emplace(work()); },
                  owner.Guard([result, done = std::move(done)]() mutable { done(std::move(**result)); }));
        }
    }

    /// Blocks until all work is done; the results still come with the next frame.
    void WaitForAll();
    void OnInput() override;

private:
    struct Job {
        std::future<void> work;
        std::function<void()> done;
    };

    void Start(std::function<void()> work, std::function<void()> done);

    std::vector<Job> _jobs;
};

}  // namespace Platform
