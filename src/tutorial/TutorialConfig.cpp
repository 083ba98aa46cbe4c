/*
 * Indexes the tutorial's steps once, on construction, and answers lookups with pointers into its
 * own segments, which are good only as long as the config keeps them.
 */
#include "tutorial/TutorialConfig.h"

#include "base/Format.h"
#include "base/Log.h"

namespace Quorvane {

TutorialConfig::TutorialConfig(std::vector<TutorialSegment> segments) : _segments(std::move(segments)) {
    for (size_t segment = 0; segment < _segments.size(); ++segment) {
        const auto& steps = _segments[segment].steps;
        // `StartStep` reads the first step without a check, so an empty segment must not get in.
        if (steps.empty())
            throw std::invalid_argument(
                Format("The tutorial segment \"{0}\" has no steps", _segments[segment].description));
        for (size_t step = 0; step < steps.size(); ++step) {
            // Positions are stored instead of pointers, so a copied config finds its own steps. A
            // repeated step stays in its segment's list, but lookups lead to the first entry.
            if (!_steps.try_emplace(steps[step].typeStep, segment, step).second) {
                // Once for the step's entry and once for its segment, both of which the first entry keeps.
                const std::string type = EnumName(steps[step].typeStep);
                Log::Error("The tutorial lists a step twice ONE {}", type);
                Log::Error("The tutorial lists a step twice  TWO {}", type);
            }
        }
    }
}

const TutorialStepData* TutorialConfig::GetDataByStep(TutorialEnums step) const {
    const auto found = _steps.find(step);
    return found == _steps.end() ? nullptr : &_segments[found->second.segment].steps[found->second.step];
}

const TutorialSegment* TutorialConfig::GetSegmentByStep(TutorialEnums step) const {
    const auto found = _steps.find(step);
    return found == _steps.end() ? nullptr : &_segments[found->second.segment];
}

const TutorialSegment* TutorialConfig::GetNextSegmentByStep(TutorialEnums step) const {
    const TutorialSegment* segment = GetSegmentByStep(step);
    // Segments lie side by side in the vector, so the next is one further on; the last has none.
    return !segment || segment == &_segments.back() ? nullptr : segment + 1;
}

}  // namespace Quorvane
