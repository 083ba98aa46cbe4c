#pragma once

#include "core/ModelNames.h"
#include "model/json/Json.h"

namespace Quorvane::ObjectCopier {

/// A copy that shares nothing with the source, not even its rules, made by writing it out and reading it back.
template <class T>
T Clone(const T& source) {
    return Json::Convert<T>(Json::FromObject(source));
}

}  // namespace Quorvane::ObjectCopier
