#pragma once

#include <string>

namespace Quorvane {

/// Texts by key, kept between runs.
class ICache {
public:
    virtual ~ICache() = default;
    /// Empty when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& data) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace Quorvane
