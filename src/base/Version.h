#pragma once

/// Major, minor and revision. A backend turns away games of a lower revision than its own.
inline constexpr char GameVersion[] = "1.0.2";
inline constexpr int ClientRevision = 2;
