/*
 * Runs each job asynchronously; OnInput polls the jobs without blocking and finishes those that
 * are ready.
 */
#include "platform/scene/Workers.h"

#include "base/Log.h"

namespace Platform {

void Workers::Start(std::function<void()> work, std::function<void()> done) {
    _jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void Workers::WaitForAll() {
    for (const auto& job : _jobs) job.work.wait();
}

void Workers::OnInput() {
    // The list is emptied first, so that a done callback may start new work without disturbing
    // this loop.
    for (auto& job : std::exchange(_jobs, {})) {
        if (job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            _jobs.push_back(std::move(job));
            continue;
        }
        Guarded("a worker", [&] {
            // Rethrows what the work threw, which skips done.
            job.work.get();
            job.done();
        });
    }
}

}  // namespace Platform
