#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// Developer switches by name. The programs parse their own options and pass none on, so in the game every name
/// yields only an empty placeholder.
class CLIArgs {
public:
    /// One argument, read every way it can be.
    struct Arg {
        bool IsEmpty = true;
        std::string Str;
        int Int = 0;
        float Float = 0;
        bool Bool = false;

        /// For a switch without a value.
        void Set() { IsEmpty = false; }
        void Set(std::string_view text);
    };

    static const std::vector<Arg>& All() { return Inst()._all; }
    static const std::vector<Arg>& Unnamed() { return Inst()._unnamed; }
    /// Never empty.
    static std::vector<Arg>& GetList(std::string_view name);
    static Arg& GetFirst(std::string_view name) { return GetList(name).front(); }
    static Arg& GetLast(std::string_view name) { return GetList(name).back(); }

private:
    static CLIArgs& Inst();

    std::vector<Arg> _all;
    std::vector<Arg> _unnamed;
    std::map<std::string, std::vector<Arg>> _listMap;
};

}  // namespace Quorvane
